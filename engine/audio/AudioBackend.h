#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A loaded sound: its resource path ("Audio/" + name), its length in seconds, and the file
// behind it (what a mixer opens).
struct AudioClip {
  std::string path;
  float length = 0;
  std::string file;
  int channels = 0;
  int sampleRate = 0;
};

// What plays sound. The window build installs a mixer-backed one; tests and headless runs use
// the recording backend, which plays nothing and remembers every call.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A voice id for one audio source; voices are never shared between sources.
  virtual int CreateVoice() = 0;
  virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Volume 0..1 of a voice while it plays.
  virtual void SetVolume(int voice, float volume) { (void)voice, (void)volume; }
  // The source owning the voice is gone; the voice may be reused.
  virtual void ReleaseVoice(int voice) { Stop(voice); }
  // Called once a frame with the frame's unscaled duration.
  virtual void Update(float dt) { (void)dt; }
};

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Call {
    std::string what;  // "play", "stop" or "volume"
    int voice = 0;
    std::string clip;
    bool loop = false;
    float volume = 1;
  };
  int CreateVoice() override;
  void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void ReleaseVoice(int voice) override;
  // Playing voices end when their clip's length has passed (looping ones never).
  void Update(float dt) override;
  std::vector<Call> calls;

 private:
  struct Voice {
    bool playing = false;
    bool loop = false;
    double left = 0;
    bool released = false;
  };
  std::vector<Voice> voices_;
};

// The backend in use (the recording one unless a window build installed another).
AudioBackend& Audio();
void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
// Counts backend changes, so that a source knows its voice belongs to an older backend.
unsigned AudioBackendGeneration();

}  // namespace engine
