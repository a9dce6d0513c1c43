/*
 * Puts troops on the map for a script and checks them afterwards. Run makes sure that a game and a
 * map exist, then hands the words to SpawnTroop or ExpectTroop. A troop has two halves, the record
 * in GameManager and the view in MapManager, tied together by a mid. Spawning makes both, and
 * expecting looks each up on its own so that a mismatch between them shows.
 */
#include "app/TroopCommands.h"

#include <cmath>
#include <memory>

#include "app/EffectCommands.h"
#include "core/rules/BuildingType.h"
#include "core/rules/HeroType.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "engine/ui/Text.h"
#include "map/MapManager.h"
#include "military/troop/MapSoilderBase.h"
#include "military/troop/SoilderItemData.h"
#include "military/troop/SoilderItemHealth.h"
#include "military/troop/SoilderItemUI.h"

namespace troopcommands {
namespace {

constexpr long kMaxTile = 100000;

using effectcommands::Whole;

std::shared_ptr<HeroData> FreeHero(const std::string& party) {
  for (const auto& h : GameManager::pdata->heros)
    if (h && h->LocalParty == party && h->IsFree()) return h;
  return nullptr;
}

// A tribe is known only through its heroes, so one without a single hero counts as unknown.
bool PartyKnown(const std::string& party) {
  for (const auto& h : GameManager::pdata->heros)
    if (h && h->LocalParty == party) return true;
  return false;
}

// Null both for an empty tile and for one that holds an item of another kind.
std::shared_ptr<SoilderItemData> TroopOn(Dot d) {
  GameManager::ItemPtr item;
  if (!GameManager::TryGetItemData(d, item)) return nullptr;
  return std::dynamic_pointer_cast<SoilderItemData>(item);
}

// A troop view, bound or not, standing still on the tile.
MapSoilderBase* ViewStandingOn(Dot d) {
  const engine::Vec3 at = d.WorldPosition();
  for (const auto& [mid, view] : MapManager::ItemByMid) {
    auto* troop = dynamic_cast<MapSoilderBase*>(view);
    if (!troop || !troop->gameObject()->activeInHierarchy()) continue;
    // Positions are compared with a tolerance of 0.01 in x and y, so a troop still walking between
    // two tiles matches neither. Depth is ignored.
    const engine::Vec3 p = troop->gameObject()->position();
    if (std::fabs(p.x - at.x) < 0.01f && std::fabs(p.y - at.y) < 0.01f) return troop;
  }
  return nullptr;
}

bool SpawnTroop(const std::vector<std::string_view>& w, std::string& error) {
  long x = 0, y = 0, soldiers = 0;
  // The word count is tested before w[0] is read, and again first in the condition below, so a
  // short line never reaches a missing word.
  const auto type = w.size() == 5 ? HeroTypeFromName(w[0]) : std::nullopt;
  if (w.size() != 5 || !type || *type == HeroType::Null || !Whole(w[1], x, -kMaxTile, kMaxTile) ||
      !Whole(w[2], y, -kMaxTile, kMaxTile) || !Whole(w[3], soldiers, 1, 1000000)) {
    error = "expected spawn-troop TYPE X Y SOLDIERS PARTY with a troop type (infantry, bowman, ...) and at least one soldier";
    return false;
  }
  const std::string party(w[4]);
  const Dot at(static_cast<int>(x), static_cast<int>(y));
  if (!PartyKnown(party)) {
    error = "no tribe " + party + " with heroes in this game";
    return false;
  }
  if (GameManager::pdata->BanDots.Contains(at) || !at.CanGo()) {
    error = "tile " + at.ToString() + " is blocked or taken";
    return false;
  }
  // Looked up before a mid is asked for, so a tribe without a free hero uses none up.
  auto hero = FreeHero(party);
  if (!hero) {
    error = "tribe " + party + " has no free hero to lead a troop";
    return false;
  }
  const int mid = GameManager::GetMid(BuildingType::Movement);
  auto troop = std::make_shared<SoilderItemData>(HeroTypeName(*type), mid, at, static_cast<int>(soldiers),
                                                 std::string(hero->OnlyId), *type, party, 0, SoilderMissionType::Defence);
  // The hero is tied to the troop before the view exists, so the failure branch below has to
  // release him and drop the movement again; otherwise he would stay bound to a troop that was
  // never shown.
  hero->LocalMid = mid;
  if (!MapManager::Instance->SetItemIn(troop, true)) {
    GameManager::CrashMovement(mid);
    hero->Release();
    error = "the troop on " + at.ToString() + " got no view (no template for " + HeroTypeName(*type) + ")";
    return false;
  }
  return true;
}

bool ExpectTroop(const std::vector<std::string_view>& w, std::string& error) {
  long x = 0, y = 0, soldiers = 0;
  // Recognised first, so that "none" is not parsed as a number. Unlike spawning, a count of 0 is
  // accepted here.
  const bool none = w.size() == 3 && w[2] == "none";
  if (w.size() != 3 || !Whole(w[0], x, -kMaxTile, kMaxTile) || !Whole(w[1], y, -kMaxTile, kMaxTile) ||
      (!none && !Whole(w[2], soldiers, 0, 1000000))) {
    error = "expected expect-troop X Y SOLDIERS|none";
    return false;
  }
  const Dot at(static_cast<int>(x), static_cast<int>(y));
  auto troop = TroopOn(at);
  MapSoilderBase* view = ViewStandingOn(at);
  if (none) {
    if (troop) error = "a troop of " + std::to_string(troop->CurrentHp()) + " soldiers stands on " + at.ToString();
    else if (view) error = "a troop view still stands on " + at.ToString();
    return !troop && !view;
  }
  if (!troop) {
    error = std::string("no troop stands on ") + at.ToString() + (view ? " (only a view of one)" : "");
    return false;
  }
  if (troop->CurrentHp() != soldiers) {
    error = "the troop on " + at.ToString() + " has " + std::to_string(troop->CurrentHp()) + " soldiers";
    return false;
  }
  // A view that stands on the tile but belongs to another troop fails as well.
  if (!view || view->data != troop) {
    error = "the troop on " + at.ToString() + " has no view standing there (still walking?)";
    return false;
  }
  SoilderItemUI* bar = view->Health ? view->Health->TroopBar() : nullptr;
  // "(no bar)" can't equal a number, so a missing bar or label fails the comparison below and is
  // named in the message.
  const std::string shown = bar && bar->numTxt ? bar->numTxt->text : std::string("(no bar)");
  if (shown != std::to_string(soldiers)) {
    error = "the bar of the troop on " + at.ToString() + " shows " + shown;
    return false;
  }
  return true;
}

}  // namespace

bool Handles(std::string_view cmd) { return cmd == "spawn-troop" || cmd == "expect-troop"; }

bool Run(std::string_view cmd, const std::vector<std::string_view>& w, std::string& error) {
  // The functions above use both pointers without testing them again.
  if (!GameManager::pdata || !MapManager::Instance) {
    error = "no map is shown";
    return false;
  }
  // Whatever is not spawn-troop is run as expect-troop, so ask Handles before calling this.
  return cmd == "spawn-troop" ? SpawnTroop(w, error) : ExpectTroop(w, error);
}

}  // namespace troopcommands
