#pragma once
// The one sound player: the music playlist and the interface effects. It wakes in the start
// scene and outlives every scene change; a second player made later removes itself.
//
// Template settings ({"type": "SoundManager", ...}):
//   "bgms": ["clip", ...]  the music playlist, clip names under "Audio/" (missing ones skipped)
//   "bgm", "efm":          names of the children carrying the music and effect sources
//                          (default "bgm" and "efm"; made when absent)
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Hook.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioBackend.h"

namespace engine {
class AudioSource;
}

// The interface clips; the member's name is the clip's name.
enum class EfmType : int {
  OpenPanel = 0,
  ClosePanel = 1,
  Click = 2,
  Boo = 3,
  gapover = 4,
};
// "OpenPanel", "ClosePanel", ...; "" for a value that names no member.
const char* EfmTypeName(EfmType type);

// The user file's music and effects switches. The user-file layer installs readers; until it
// does, both are on (as in a new user file).
struct SoundSwitches {
  static engine::Hook<bool()> bgmSwitch;
  static engine::Hook<bool()> efmSwitch;
  static bool Music() { return Read(bgmSwitch); }
  static bool Effects() { return Read(efmSwitch); }

 private:
  static bool Read(const engine::Hook<bool()>& sw) {
    if (sw) return sw();
    sw.NoteMissing();
    return true;
  }
};

class SoundManager : public engine::Behaviour {
 public:
  static SoundManager* Instance;

  // The music playlist.
  std::vector<engine::AudioClip> bgms;
  engine::AudioSource* bgm = nullptr;
  engine::AudioSource* efm = nullptr;
  // Extra sources for parallel effects, added as needed, never removed.
  std::vector<engine::AudioSource*> multefm;
  // The next clip of the playlist.
  int bgmIndex = 0;

  // When music is on: stops the playlist and starts it again at bgmIndex.
  void PlayBgm();
  // Stops the music source (the playlist goes on after the clip's time while music is on).
  void StopBgm();
  // When effects are on: plays "Audio/" + name on the effect source, cutting the one playing.
  void PlayEfm(const std::string& name);
  // When effects are on: plays it on the first idle extra source, or on a new one.
  void PlayEfmMult(const std::string& name);

  // The same through the player when there is one (nothing before the start scene made it).
  static void Efm(EfmType type);
  static void EfmMult(EfmType type);
  // A clip of the game's own by name ("damage", "boom", ...) on a parallel source.
  static void EfmMult(const std::string& name);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Playlist();
  engine::AudioSource* SourceOn(const std::string& child);
  std::string bgmName_ = "bgm";
  std::string efmName_ = "efm";
  engine::RoutineId playlist_ = 0;
};
