/*
 * Ties a component's clip, loop flag and volume to a voice of the current audio backend. The voice
 * is made on the first Play and remembered with the backend's generation, which is compared before
 * the voice is used again. Hiding the object stops the sound, and destroying it gives the voice
 * back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/DevLog.h"
#include "engine/Time.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/render/JsonSettings.h"
#include "engine/tween/FrameDriver.h"

namespace engine {
namespace {

// Unscaled time keeps clip timing independent of the game's time scale.
void stepAudio() { Audio().Update(Time::unscaledDeltaTime); }

}  // namespace

void AudioSource::Configure(const nlohmann::json& s) {
  if (auto it = s.find("clip"); it != s.end() && it->is_string()) SetClip(it->get<std::string>());
  loop = settings::Bool(s, "loop", loop);
  volume_ = std::clamp(settings::Float(s, "volume", volume_), 0.0f, 1.0f);
  playOnAwake = settings::Bool(s, "playOnAwake", playOnAwake);
}

bool AudioSource::SetClip(std::string_view name) {
  clip = LoadClip("Audio/" + std::string(name));
  return clip.has_value();
}

int AudioSource::voice() {
  // An id from a replaced backend could name another source's voice in the new one, so a fresh
  // voice is made.
  if (voice_ < 0 || backend_ != AudioBackendGeneration()) {
    backend_ = AudioBackendGeneration();
    voice_ = Audio().CreateVoice();
  }
  return voice_;
}

void AudioSource::Play() {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    DevLog::Error("a hidden audio source cannot play: " + gameObject()->Path());
    return;
  }
  // The step added here passes frame time to the backend, which the recording one needs to end its
  // clips.
  FrameDriver::Add(&stepAudio);
  FrameDriver::Ensure();
  Audio().Play(voice(), *clip, loop, volume_);
}

void AudioSource::Play(const AudioClip& c) {
  clip = c;
  Play();
}

void AudioSource::Stop() {
  if (voice_ >= 0 && backend_ == AudioBackendGeneration() && Audio().IsPlaying(voice_)) Audio().Stop(voice_);
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && backend_ == AudioBackendGeneration() && !destroyed() && Audio().IsPlaying(voice_);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // While silent, the volume is just stored, and the next Play passes it on.
  if (isPlaying()) Audio().SetVolume(voice_, volume_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // A voice of an older backend is not released, since its id means nothing to the current one.
  if (voice_ >= 0 && backend_ == AudioBackendGeneration()) Audio().ReleaseVoice(voice_);
  voice_ = -1;
}

}  // namespace engine
