/*
 * Picks sprites for building parts by season and, for one kind of part, by tribe colour as well.
 * Picture paths arrive through Configure, and Refresh writes one of them onto a renderer that is
 * kept once found. Nothing here listens for season changes, so a part keeps its old picture until
 * Refresh is called again.
 */
#include "map/background/ColoredItem.h"

#include "core/rules/DataConstructor.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A search that finds nothing is not remembered, so the next call searches again.
engine::SpriteRenderer* FindRenderer(engine::Behaviour& part, engine::SpriteRenderer*& cached) {
  if (!cached) cached = part.gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  return cached;
}

}  // namespace

// pdata is tested first, so the season is not asked for while there is no game state.
bool WinterPicturesApply() { return GameManager::pdata && GameManager::CurrentWeather() == Weather::winter; }

engine::SpriteRenderer* ColoredItemBase::PartRenderer() { return FindRenderer(*this, render_); }

void ColoredItemPerformance::Configure(const nlohmann::json& s) {
  uibind::Read(s, "organge", organge);
  uibind::Read(s, "purper", purper);
  uibind::Read(s, "blue", blue);
  uibind::Read(s, "green", green);
  uibind::Read(s, "organgeWinter", organgeWinter);
  uibind::Read(s, "purperWinter", purperWinter);
  uibind::Read(s, "blueWinter", blueWinter);
  uibind::Read(s, "greenWinter", greenWinter);
}

// Activation comes before the choice, so colour 7 still shows the part, with its earlier picture.
// Colour 2 in winter takes blueWinter; if that is empty, there is no fallback to blue.
void ColoredItemPerformance::Refresh(PartyColor c) {
  gameObject()->SetActive(true);
  const bool w = WinterPicturesApply();
  const std::string* pic = nullptr;
  switch (static_cast<int>(c)) {
    case 0: pic = w ? &organgeWinter : &organge; break;
    case 1: pic = w ? &purperWinter : &purper; break;
    case 2: pic = w ? &blueWinter : &blue; break;
    case 3: pic = w ? &greenWinter : &green; break;
    default: return;
  }
  engine::SpriteRenderer* sprite = PartRenderer();
  if (!sprite || pic->empty()) return;
  sprite->sprite = *pic;
}

void SpriteWeather::Configure(const nlohmann::json& s) {
  uibind::Read(s, "idle", idle);
  uibind::Read(s, "winter", winter);
}

void SpriteWeather::Refresh(const std::string& _idle, const std::string& _winter) {
  if (!render) render = PartRenderer();
  if (!render) return;
  render->sprite = GameManager::CurrentWeather() == Weather::winter ? _winter : _idle;
}

void SpriteWeather::Refresh() { Refresh(idle, winter); }

void SpriteWeather::Refresh(PartyColor) { Refresh(); }

void ItemIdleWinterPicturePair::Configure(const nlohmann::json& s) {
  uibind::Read(s, "IdlePic", IdlePic);
  uibind::Read(s, "WinterPic", WinterPic);
}

void ItemIdleWinterPicturePair::Refresh() {
  engine::SpriteRenderer* sprite = FindRenderer(*this, render_);
  if (sprite) sprite->sprite = WinterPicturesApply() ? WinterPic : IdlePic;
}
