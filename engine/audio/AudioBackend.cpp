/*
 * Simulates playback without sound and holds the one backend that sources reach through Audio(). A
 * voice id is an index into voices_, so slots are marked released and reused, not erased. Play
 * sets a voice's remaining time, Update counts it down, and calls logs the requests for tests to
 * read.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

int RecordingAudioBackend::CreateVoice() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].released) {
      // Resetting the slot clears its released mark, so the next caller can't be given the same
      // id.
      voices_[i] = {};
      return static_cast<int>(i);
    }
  voices_.push_back({});
  return static_cast<int>(voices_.size()) - 1;
}

void RecordingAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume) {
  calls.push_back({"play", voice, clip.path, loop, volume});
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  // A clip of length 0 counts as playing only if it loops.
  voices_[static_cast<size_t>(voice)] = {clip.length > 0 || loop, loop, clip.length, false};
}

void RecordingAudioBackend::Stop(int voice) {
  calls.push_back({"stop", voice, {}, false, 0});
  if (voice >= 0 && voice < static_cast<int>(voices_.size()))
    voices_[static_cast<size_t>(voice)].playing = false;
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
  return voice >= 0 && voice < static_cast<int>(voices_.size()) &&
         voices_[static_cast<size_t>(voice)].playing;
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
  calls.push_back({"volume", voice, {}, false, volume});
}

void RecordingAudioBackend::ReleaseVoice(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  // A voice that already ended is released without a "stop" entry in calls.
  if (voices_[static_cast<size_t>(voice)].playing) Stop(voice);
  voices_[static_cast<size_t>(voice)].released = true;
}

void RecordingAudioBackend::Update(float dt) {
  for (Voice& v : voices_) {
    if (!v.playing || v.loop) continue;
    v.left -= dt;
    // A little slack so that a clip of 0.5 s ends after exactly 30 frames of 1/60 s.
    if (v.left <= 1e-5) v.playing = false;
  }
}

namespace {
std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudioBackend>();
  return b;
}
// Starts at 1, so a source's initial 0 matches no backend.
unsigned generation = 1;
}  // namespace

AudioBackend& Audio() { return *current(); }
void SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  // The old backend is destroyed here, so references taken from Audio() earlier must not be kept.
  current() = std::move(backend);
  ++generation;
}
unsigned AudioBackendGeneration() { return generation; }

}  // namespace engine
