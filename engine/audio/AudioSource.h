#pragma once
// Plays one sound at a time on its own voice. Several sounds at once take several sources (the
// parallel effects add sources as they need them).
//
// Template settings ({"type": "AudioSource", ...}):
//   "clip":        sound name under "Audio/" (loaded at once; a missing one leaves no clip)
//   "loop":        start again at the end (default false)
//   "volume":      0..1 (default 1)
//   "playOnAwake": play as soon as the object is shown (default false)
#include <optional>
#include <string_view>

#include "engine/Object.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::optional<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  // Loads "Audio/" + name as the clip; false (and no clip) when it is missing or unreadable.
  bool SetClip(std::string_view name);
  // Starts the clip from its beginning (cutting what this source played); nothing without a
  // clip or while the object is hidden.
  void Play();
  // Plays `c` on this source, making it the clip.
  void Play(const AudioClip& c);
  void Stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float v);

  void Configure(const nlohmann::json& settings) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice();
  int voice_ = -1;
  unsigned backend_ = 0;  // generation of the backend that made voice_
  float volume_ = 1;
};

}  // namespace engine
