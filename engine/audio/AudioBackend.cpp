#include "engine/audio/AudioBackend.h"

namespace engine {

int RecordingAudioBackend::CreateVoice() {
  voices_.push_back({});
  return static_cast<int>(voices_.size()) - 1;
}

void RecordingAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float) {
  calls.push_back({"play", voice, clip.path, loop});
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  voices_[static_cast<size_t>(voice)] = {clip.length > 0 || loop, loop, clip.length};
}

void RecordingAudioBackend::Stop(int voice) {
  calls.push_back({"stop", voice, {}, false});
  if (voice >= 0 && voice < static_cast<int>(voices_.size()))
    voices_[static_cast<size_t>(voice)].playing = false;
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
  return voice >= 0 && voice < static_cast<int>(voices_.size()) &&
         voices_[static_cast<size_t>(voice)].playing;
}

void RecordingAudioBackend::Update(float dt) {
  for (Voice& v : voices_) {
    if (!v.playing || v.loop) continue;
    v.left -= dt;
    if (v.left <= 0) v.playing = false;
  }
}

namespace {
std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudioBackend>();
  return b;
}
}  // namespace

AudioBackend& Audio() { return *current(); }
void SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  if (backend) current() = std::move(backend);
}

}  // namespace engine
