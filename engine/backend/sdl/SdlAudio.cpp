/*
 * Plays clips through SDL_mixer, with a voice number serving both as mixer channel and as index
 * into playing_. Play and DecodedLength fetch their clip through load, which decodes a file once
 * and keeps it in a cache ordered by last use. After each new clip, trim evicts old ones above a
 * byte limit, sparing those still sounding. Voices come from CreateVoice and return through
 * ReleaseVoice; calls with an unknown number do nothing.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/DevLog.h"
#include "engine/Resources.h"

namespace engine {

namespace {
// Decoded clips kept in memory; music tracks are the big ones.
constexpr size_t kMaxClipBytes = 192u << 20;
}  // namespace

struct SdlAudio::Clip {
  std::string path;
  Mix_Chunk* chunk = nullptr;  // null: missing
  // This clip's own node in order_, so a cache hit can move it to the front without searching the
  // list.
  std::list<std::string>::iterator lru;
};

std::unique_ptr<SdlAudio> SdlAudio::Create(std::string* error) {
  // A compressed WAV's "fact" chunk gives its true sample count, which is the length the clip
  // loader reports; SDL would otherwise play the padding of the last block too.
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  // Each failure undoes what was started before it, because no object exists yet whose destructor
  // could.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("no audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudio> self(new SdlAudio());
  Uint16 format = 0;
  Mix_QuerySpec(&self->frequency_, &format, &self->channels_);
  // One frame is a sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
  self->bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * self->channels_;
  // Passing -1 changes nothing and returns the current channel count.
  self->voices_ = Mix_AllocateChannels(-1);
  return self;
}

SdlAudio::~SdlAudio() {
  // Channels stop before their chunks are freed, and chunks are freed before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [path, clip] : clips_)
    if (clip->chunk) Mix_FreeChunk(clip->chunk);
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::CreateVoice() {
  if (!freeVoices_.empty()) {
    int id = freeVoices_.back();
    freeVoices_.pop_back();
    return id;
  }
  const int id = static_cast<int>(playing_.size());
  playing_.push_back(nullptr);
  // Growth at least doubles: with 8 channels, voice 8 asks for max(9, 16) = 16.
  if (id >= voices_) voices_ = Mix_AllocateChannels(std::max(id + 1, voices_ * 2));
  return id;
}

SdlAudio::Clip* SdlAudio::load(const AudioClip& source) {
  std::string path = source.file;
  if (path.empty()) {
    auto file = Resources::Find(source.path, {".ogg", ".wav"});
    // The "resource:" prefix marks a clip with no file; it gets a cache entry too, so repeated
    // plays do not search the cache in vain.
    path = file ? file->string() : "resource:" + source.path;
  }
  auto it = clips_.find(path);
  if (it != clips_.end()) {
    // splice relinks the node without invalidating the stored iterator.
    order_.splice(order_.begin(), order_, it->second->lru);
    return it->second.get();
  }
  auto clip = std::make_unique<Clip>();
  clip->path = path;
  std::string tooBig;
  if (path.rfind("resource:", 0) != 0 && !CheckFileSize(path, kMaxMediaFileBytes, &tooBig)) {
    DevLog::Error("sound refused: " + tooBig);
  } else if (path.rfind("resource:", 0) != 0) {
    clip->chunk = Mix_LoadWAV(path.c_str());
    // A failed load stays cached with a null chunk, so the error is logged once and later plays
    // are silent.
    if (!clip->chunk) DevLog::Error("sound " + path + " unreadable: " + Mix_GetError());
  }
  if (clip->chunk) bytes_ += clip->chunk->alen;
  order_.push_front(path);
  clip->lru = order_.begin();
  Clip* raw = clip.get();
  clips_.emplace(path, std::move(clip));
  // Runs after the clip went to the front of order_, which trim does not evict, so raw stays
  // valid.
  trim();
  return raw;
}

void SdlAudio::trim() {
  // Drop the least recently used clips that no voice is playing.
  auto it = order_.end();
  while (bytes_ > kMaxClipBytes && it != order_.begin()) {
    --it;
    auto found = clips_.find(*it);
    if (found == clips_.end()) continue;
    Clip* clip = found->second.get();
    // Missing clips hold no bytes, and the front entry is the one load is about to return.
    if (!clip->chunk || it == order_.begin()) continue;
    bool inUse = false;
    for (size_t v = 0; v < playing_.size(); ++v)
      if (playing_[v] == clip && Mix_Playing(static_cast<int>(v))) inUse = true;
    // If everything left is in use, the cache simply stays above its limit until a later load.
    if (inUse) continue;
    // Idle voices may still point at this clip from an earlier play; clear them before it is
    // destroyed.
    for (Clip*& p : playing_)
      if (p == clip) p = nullptr;
    bytes_ -= clip->chunk->alen;
    Mix_FreeChunk(clip->chunk);
    // erase returns the entry behind the removed one, so the next --it reaches the next older
    // candidate towards the front.
    it = order_.erase(it);
    clips_.erase(found);
  }
}

void SdlAudio::Play(int voice, const AudioClip& clip, bool loop, float volume) {
  if (voice < 0 || voice >= static_cast<int>(playing_.size())) return;
  // Halting first lets trim, called inside load, evict the clip this voice was playing.
  Mix_HaltChannel(voice);
  Clip* c = load(clip);
  playing_[static_cast<size_t>(voice)] = c;
  if (!c->chunk) return;
  // Rounds to the mixer's 0..128 scale: 0.3 * 128 + 0.5 = 38.9 becomes 38.
  Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  if (Mix_PlayChannel(voice, c->chunk, loop ? -1 : 0) < 0)
    DevLog::Error("cannot play " + clip.path + ": " + Mix_GetError());
}

void SdlAudio::Stop(int voice) {
  if (voice < 0 || voice >= static_cast<int>(playing_.size())) return;
  // playing_ keeps its pointer; trim asks Mix_Playing as well, so a stopped clip can still be
  // evicted.
  Mix_HaltChannel(voice);
}

bool SdlAudio::IsPlaying(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(playing_.size())) return false;
  return Mix_Playing(voice) != 0;
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (voice < 0 || voice >= static_cast<int>(playing_.size())) return;
  Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudio::ReleaseVoice(int voice) {
  if (voice < 0 || voice >= static_cast<int>(playing_.size())) return;
  // Without this a voice released twice would be handed to two owners by CreateVoice.
  if (std::find(freeVoices_.begin(), freeVoices_.end(), voice) != freeVoices_.end()) return;
  Mix_HaltChannel(voice);
  playing_[static_cast<size_t>(voice)] = nullptr;
  freeVoices_.push_back(voice);
}

float SdlAudio::DecodedLength(const AudioClip& clip) {
  Clip* c = load(clip);
  if (!c->chunk || bytesPerFrame_ <= 0 || frequency_ <= 0) return 0;
  // Whole frames divided by the rate: 176400 bytes at 4 bytes a frame and 44100 Hz is 1 second.
  return static_cast<float>(c->chunk->alen / static_cast<Uint32>(bytesPerFrame_)) /
         static_cast<float>(frequency_);
}

}  // namespace engine
