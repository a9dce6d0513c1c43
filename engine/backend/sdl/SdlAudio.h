#pragma once
// Music and effects through SDL_mixer. This header carries no SDL types.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudio : public AudioBackend {
 public:
  // Opens the audio device. Null, with the reason, when there is none (as on a build server):
  // the caller keeps the silent backend then.
  static std::unique_ptr<SdlAudio> Create(std::string* error = nullptr);
  ~SdlAudio() override;

  int CreateVoice() override;
  // Plays a clip on a voice, cutting what the voice played: the clip's file when the loader
  // found one, else its resource path ("Audio/x", .ogg or .wav). A missing or unreadable clip
  // is silent.
  void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void ReleaseVoice(int voice) override;
  // Seconds of sound the mixer decoded from a clip (0 when missing): what it really plays.
  float DecodedLength(const AudioClip& clip);

  size_t cachedClips() const { return clips_.size(); }

 private:
  struct Clip;
  SdlAudio() = default;
  Clip* load(const AudioClip& clip);
  void trim();

  int frequency_ = 0, channels_ = 0, bytesPerFrame_ = 0;
  int voices_ = 0;
  std::unordered_map<std::string, std::unique_ptr<Clip>> clips_;
  std::list<std::string> order_;  // most recently used first
  size_t bytes_ = 0;
  std::vector<Clip*> playing_;    // per voice: the clip it was last given
  std::vector<int> freeVoices_;   // released voices, reused before new ones
};

}  // namespace engine
