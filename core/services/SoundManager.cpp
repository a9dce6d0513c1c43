/*
 * Plays music from a coroutine that walks through bgms, and effects on one shared source or on a
 * growing set of parallel ones. Configure supplies the clips and child names that Awake then uses
 * to find or make the sources. The switches are read whenever a sound is requested and between two
 * clips, so turning music off doesn't cut the clip already playing.
 */
#include "core/services/SoundManager.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "engine/World.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"

engine::Hook<bool()> SoundSwitches::bgmSwitch{"SoundSwitches.bgmSwitch"};
engine::Hook<bool()> SoundSwitches::efmSwitch{"SoundSwitches.efmSwitch"};
SoundManager* SoundManager::Instance = nullptr;

namespace {
constexpr const char* kClipFolder = "Audio/";
}

const char* EfmTypeName(EfmType type) {
  switch (type) {
    case EfmType::OpenPanel: return "OpenPanel";
    case EfmType::ClosePanel: return "ClosePanel";
    case EfmType::Click: return "Click";
    case EfmType::Boo: return "Boo";
    case EfmType::gapover: return "gapover";
  }
  return "";
}

void SoundManager::Configure(const nlohmann::json& s) {
  if (auto it = s.find("bgms"); it != s.end() && it->is_array()) {
    bgms.clear();
    for (const auto& name : *it) {
      if (!name.is_string()) continue;
      if (auto clip = engine::LoadClip(kClipFolder + name.get<std::string>())) bgms.push_back(*clip);
    }
  }
  if (auto it = s.find("bgm"); it != s.end() && it->is_string()) bgmName_ = it->get<std::string>();
  if (auto it = s.find("efm"); it != s.end() && it->is_string()) efmName_ = it->get<std::string>();
}

// Reuses the named child and its source when present and creates whichever is lacking, so a
// template may define both, one or neither.
engine::AudioSource* SoundManager::SourceOn(const std::string& child) {
  engine::GameObject* go = gameObject()->Find(child);
  if (!go) go = engine::GameObject::Create(child, gameObject());
  if (auto* source = go->GetComponent<engine::AudioSource>()) return source;
  return go->AddComponent<engine::AudioSource>();
}

void SoundManager::Awake() {
  if (Instance && Instance != this) {
    // The first player stays. This one returns before it touches Instance or makes any sources.
    engine::World::Destroy(gameObject());
    return;
  }
  Instance = this;
  if (!gameObject()->parent()) engine::World::DontDestroyOnLoad(gameObject());
  if (!bgm) bgm = SourceOn(bgmName_);
  if (!efm) efm = SourceOn(efmName_);
}

void SoundManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving player.
  if (Instance == this) Instance = nullptr;
}

void SoundManager::PlayBgm() {
  if (!SoundSwitches::Music()) return;
  // Two playlist routines at once would both advance bgmIndex and cut each other's clips. The
  // index moves only after a clip's time is up, so an interrupted clip starts again from its
  // beginning.
  if (playlist_) StopRoutine(playlist_);
  playlist_ = StartRoutine(Playlist());
}

void SoundManager::StopBgm() {
  if (bgm) bgm->Stop();
}

engine::Routine SoundManager::Playlist() {
  for (;;) {
    // No clips shipped: nothing to play (and nothing to index).
    if (bgms.empty() || !bgm) co_return;
    // Wraps round after the last clip: with 3 clips, index 3 becomes 0.
    if (bgmIndex >= static_cast<int>(bgms.size()) || bgmIndex < 0) bgmIndex = 0;
    const engine::AudioClip& clip = bgms[static_cast<size_t>(bgmIndex)];
    bgm->Play(clip);
    // Copied before the wait, so nothing after the suspension depends on the reference into bgms.
    const float length = clip.length;
    co_await engine::WaitSeconds{length};
    // Advanced before the switch is read, so music turned on again later goes on with the next
    // clip.
    bgmIndex += 1;
    if (!SoundSwitches::Music()) co_return;
  }
}

void SoundManager::PlayEfm(const std::string& name) {
  if (!SoundSwitches::Effects() || !efm) return;
  efm->Stop();
  efm->SetClip(name);
  efm->Play();
}

void SoundManager::PlayEfmMult(const std::string& name) {
  if (!SoundSwitches::Effects()) return;
  for (engine::AudioSource* source : multefm) {
    if (source->isPlaying()) continue;
    source->SetClip(name);
    source->Play();
    return;
  }
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  // A looping source would never become idle, and the search above could not reuse it.
  source->loop = false;
  multefm.push_back(source);
  source->SetClip(name);
  source->Play();
}

void SoundManager::Efm(EfmType type) {
  if (Instance) Instance->PlayEfm(EfmTypeName(type));
}

void SoundManager::EfmMult(EfmType type) {
  if (Instance) Instance->PlayEfmMult(EfmTypeName(type));
}

void SoundManager::EfmMult(const std::string& name) {
  if (Instance) Instance->PlayEfmMult(name);
}
