/*
 * Runs script lines that compare what the map shows with what the script expects, and one line
 * that changes the game by handing a totem to another tribe. Run picks the handler by command
 * name; a handler first checks its words, then looks up the live state it needs, and on failure
 * writes the reason into `error` and returns false. The checks read singletons such as
 * BackgroundManager::Instance without creating them, so their answer depends on the moment the
 * line runs. RoadDump is separate and lists the shown roads as text.
 */
#include "app/DriverMapChecks.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "core/rules/Const.h"
#include "core/state/GameManager.h"
#include "core/state/IHealth.h"
#include "core/state/PlayerData.h"
#include "economy/actors/ActorFigures.h"
#include "economy/totem/TotemData.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapManager.h"
#include "map/background/BackgroundManager.h"
#include "map/background/EnvironmentMono.h"
#include "map/background/Road.h"
#include "map/background/WeaherController.h"
#include "map/minimap/MipMapCamera.h"
#include "map/minimap/MipMapUtil.h"

namespace drivermap {
namespace {

bool Int(std::string_view s, int& v) {
  // The whole word has to be a number: "12a" is refused because parsing stops before its end, as
  // are an empty word, "+5" and a value too large for int. "-3" is accepted, so a handler that
  // needs a count must test the sign itself.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

std::string TileName(int x, int y) { return "tile (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A raiding troop of a tribe, standing in for the fight that used up the totem's hit points.
class ScriptedRaider : public MapItemData, public IAttack {
 public:
  // The tribe id is the one thing this object brings. The overrides below answer with inert
  // values: no map item, zero attack, no config and an empty damage package.
  explicit ScriptedRaider(const std::string& party) : MapItemData("scriptedRaider", 0) { _partyId = party; }
  MapItem* Item() override { return nullptr; }
  int AttackValue() override { return 0; }
  int Range() override { return 1; }
  int FilterRange() override { return 1; }
  std::shared_ptr<const KivaConfigReader::AttackerConfig> Config() override { return nullptr; }
  DamagePackage DoAttack(Dot, IHealth*) override { return {}; }
};

// Reads GameManager::pdata without a test, so the caller must have made sure that a game is
// loaded.
bool KnownTribe(const std::string& party) {
  for (const auto& p : GameManager::pdata->Parties.View())
    if (p && std::string(p->PartyId) == party) return true;
  return false;
}

bool ExpectRoad(const std::vector<std::string_view>& w, std::string& error) {
  int x = 0, y = 0;
  if (w.size() != 3 || !Int(w[0], x) || !Int(w[1], y)) {
    error = "expected expect-road X Y PIECE (a piece name such as p1ud or sd_w, or none)";
    return false;
  }
  BackgroundManager* bg = BackgroundManager::Instance;
  if (!bg) {
    error = "no map is shown";
    return false;
  }
  Road* road = nullptr;
  // A pooled road that is switched off counts as no road, so a tile whose road object is inactive
  // shows "none", which a script can expect like any piece name.
  const bool isRoad = bg->IsRoad(Dot(x, y), road) && road && road->gameObject()->activeSelf();
  const std::string shown = isRoad ? road->Shape() : "none";
  if (shown == w[2]) return true;
  error = "the road on " + TileName(x, y) + " shows " + shown + ", not " + std::string(w[2]);
  return false;
}

bool ExpectProps(const std::vector<std::string_view>& w, std::string& error) {
  if (w.size() != 1 || (w[0] != "winter" && w[0] != "plain")) {
    error = "expected expect-props winter|plain";
    return false;
  }
  BackgroundManager* bg = BackgroundManager::Instance;
  // No props at all is a failure; otherwise the loop below would have nothing to disagree with and
  // either season would pass.
  if (!bg || bg->Props().empty()) {
    error = "the map shows no scenery props";
    return false;
  }
  const bool winter = w[0] == "winter";
  for (EnvironmentMono* prop : bg->Props()) {
    const std::string pic = prop->Picture();
    // The picture name tells the season: it ends in "_w" in winter. The size test keeps size() - 2
    // from wrapping around on short names and demands at least one character before the suffix.
    const bool isWinter = pic.size() > 2 && pic.compare(pic.size() - 2, 2, "_w") == 0;
    if (isWinter != winter) {
      error = "the prop " + prop->gameObject()->name + " shows " + pic;
      return false;
    }
  }
  return true;
}

bool ExpectWeather(const std::vector<std::string_view>& w, std::string& error) {
  if (w.size() != 1) {
    error = "expected expect-weather NAME (greenLeaf, rain, sunshine, yellowLeaf, slowSnow, bigSnow or none)";
    return false;
  }
  WeaherController* weather = WeaherController::Instance;
  if (!weather) {
    error = "the map shows no weather";
    return false;
  }
  // A controller without an effect is a valid state that matches "none", unlike a missing
  // controller, which fails above.
  engine::GameObject* e = weather->ShownEffect();
  const std::string shown = e ? e->name : "none";
  if (shown == w[0]) return true;
  error = "the weather shows " + shown + ", not " + std::string(w[0]);
  return false;
}

// Needs a live MipMapCamera; ExpectMinimap tests for it before calling.
std::vector<engine::GameObject*> IconsAt(Dot d) {
  std::vector<engine::GameObject*> out;
  const engine::Vec3 at = d.WorldPosition();
  for (engine::GameObject* icon : MipMapCamera::Instance->Icons()) {
    const engine::Vec3 p = icon->position();
    // The comparison is exact, so an icon counts only when it stands at precisely the position
    // WorldPosition gives for the tile. Depth is ignored.
    if (p.x == at.x && p.y == at.y) out.push_back(icon);
  }
  return out;
}

bool ExpectMinimap(const std::vector<std::string_view>& w, std::string& error) {
  int x = 0, y = 0;
  if (w.size() != 3 || !Int(w[0], x) || !Int(w[1], y)) {
    error = "expected expect-minimap X Y TRIBE (the tribe id whose colour the icon shows; Wild: untinted)";
    return false;
  }
  if (!MipMapCamera::Instance) {
    error = "the map has no minimap";
    return false;
  }
  const auto icons = IconsAt(Dot(x, y));
  // Two icons fail just as none does, so an old icon left behind under a new one is noticed.
  if (icons.size() != 1) {
    error = std::to_string(icons.size()) + " minimap icons stand on " + TileName(x, y) + ", not one";
    return false;
  }
  const std::string tribe(w[2]);
  // Being in Pools is what marks an icon as tinted. A wild icon is recognised by its absence from
  // there, not by its colour.
  const bool tinted = std::find_if(MipMapCamera::Instance->Pools.begin(), MipMapCamera::Instance->Pools.end(),
                                   [&](const engine::ObjectRef& r) { return r.get() == icons[0]; }) !=
                      MipMapCamera::Instance->Pools.end();
  if (tribe == Const::WildTotemParyt) {
    if (!tinted) return true;
    error = "the minimap icon on " + TileName(x, y) + " is tinted, not a wild one";
    return false;
  }
  auto* sprite = icons[0]->GetComponentInChildren<engine::SpriteRenderer>(true);
  // All three must hold: the icon comes from the pool, it has a sprite, and its colour equals the
  // tribe's exactly. An icon without a sprite gives the same message as a wrong colour.
  if (tinted && sprite && sprite->color == MapManager::MipUtil()->GetColor(tribe)) return true;
  error = "the minimap icon on " + TileName(x, y) + " is not in the colour of " + tribe;
  return false;
}

bool ExpectMinimapIcons(const std::vector<std::string_view>& w, std::string& error) {
  int n = 0;
  if (w.size() != 1 || !Int(w[0], n)) {
    error = "expected expect-minimap-icons N";
    return false;
  }
  // A map without a minimap counts as zero icons here, so expecting 0 passes, while ExpectMinimap
  // treats the same state as a failure.
  const int shown = MipMapCamera::Instance ? static_cast<int>(MipMapCamera::Instance->Icons().size()) : 0;
  if (shown == n) return true;
  error = "the minimap shows " + std::to_string(shown) + " icons, not " + std::to_string(n);
  return false;
}

bool CaptureTotem(const std::vector<std::string_view>& w, std::string& error) {
  int x = 0, y = 0;
  if (w.size() != 3 || !Int(w[0], x) || !Int(w[1], y)) {
    error = "expected capture-totem X Y TRIBE";
    return false;
  }
  // Must come before the lookups below, as KnownTribe reads pdata directly.
  if (!GameManager::pdata) {
    error = "no game is being played";
    return false;
  }
  // `totem` is a raw pointer taken from `item`, so `item` is declared out here to stay in scope
  // until the capture is done.
  GameManager::ItemPtr item;
  auto* totem = GameManager::TryGetItemData(Dot(x, y), item) ? dynamic_cast<TotemData*>(item.get()) : nullptr;
  if (!totem) {
    error = "no totem stands on " + TileName(x, y);
    return false;
  }
  const std::string tribe(w[2]);
  if (!KnownTribe(tribe)) {
    error = tribe + " is no tribe of this game";
    return false;
  }
  // Capturing for the present owner is refused, so the script can't mistake a line that changes
  // nothing for a capture.
  if (totem->PartyId() == tribe) {
    error = "the totem on " + TileName(x, y) + " is " + tribe + "'s already";
    return false;
  }
  // The raider lives on the stack, so the pointer given to Dead is valid only during that call and
  // must not be kept.
  ScriptedRaider raider(tribe);
  totem->Dead(&raider);
  // The new owner is not read back; a script that cares has to check the outcome with a later
  // line, such as expect-minimap.
  return true;
}

// The figures of one class (or all of them, "all") that stand shown on the map now.
int ShownFigures(std::string_view kind) {
  int n = 0;
  for (engine::GameObject* root : engine::World::Roots()) {
    // Roots may be null, destroyed or switched off; figures under them are not on show and must
    // not be counted.
    if (!root || root->destroyed() || !root->activeInHierarchy()) continue;
    for (ActorAnimator* f : root->GetComponentsInChildren<ActorAnimator>()) {
      // dynamic_cast also accepts derived classes, so a figure counts under its base class's name
      // too. A new ActorAnimator class is covered by "all" at once but needs its own term here to
      // be counted by name.
      const bool match = kind == "all" || (kind == "HouseMan" && dynamic_cast<HouseMan*>(f)) ||
                         (kind == "FieldMan" && dynamic_cast<FieldMan*>(f)) || (kind == "MarketMan" && dynamic_cast<MarketMan*>(f)) ||
                         (kind == "AnimalActor" && dynamic_cast<AnimalActor*>(f)) || (kind == "TotemMan" && dynamic_cast<TotemMan*>(f)) ||
                         (kind == "TreeMan" && dynamic_cast<TreeMan*>(f)) || (kind == "StoneMan" && dynamic_cast<StoneMan*>(f)) ||
                         (kind == "WalkMan" && dynamic_cast<WalkMan*>(f));
      if (match) ++n;
    }
  }
  return n;
}

bool ExpectFigures(const std::vector<std::string_view>& w, std::string& error) {
  int n = 0;
  // Int lets negative numbers through, so the sign is tested here: a count below zero could never
  // match.
  if (w.size() != 2 || !Int(w[1], n) || n < 0) {
    error = "expected expect-figures KIND N (HouseMan, FieldMan, MarketMan, AnimalActor, TotemMan, TreeMan, StoneMan, WalkMan or all)";
    return false;
  }
  const int shown = ShownFigures(w[0]);
  if (shown == n) return true;
  error = "the map shows " + std::to_string(shown) + " " + std::string(w[0]) + " figures, not " + std::to_string(n);
  return false;
}

}  // namespace

// An empty result means that the command is none of these, so the caller can look elsewhere. False
// means that it was recognised but failed, with the reason in `error`.
std::optional<bool> Run(std::string_view cmd, const std::vector<std::string_view>& w, std::string& error) {
  if (cmd == "expect-road") return ExpectRoad(w, error);
  if (cmd == "expect-weather") return ExpectWeather(w, error);
  if (cmd == "expect-props") return ExpectProps(w, error);
  if (cmd == "expect-minimap") return ExpectMinimap(w, error);
  if (cmd == "expect-minimap-icons") return ExpectMinimapIcons(w, error);
  if (cmd == "capture-totem") return CaptureTotem(w, error);
  if (cmd == "expect-figures") return ExpectFigures(w, error);
  return std::nullopt;
}

// Gives one line per shown road, such as "road tile (3, 4) p1ud", in pool order and not sorted by
// tile. Without a map the text is empty.
std::string RoadDump() {
  BackgroundManager* bg = BackgroundManager::Instance;
  if (!bg) return {};
  std::string out;
  for (const engine::ObjectRef& r : bg->_roadPool) {
    engine::GameObject* go = r.get();
    Road* road = go ? go->GetComponent<Road>() : nullptr;
    // The pool may hold empty references, objects without a Road and roads that are switched off;
    // none of them is listed.
    if (!road || !go->activeSelf()) continue;
    out += "road " + TileName(road->data.x, road->data.y) + " " + road->Shape() + "\n";
  }
  return out;
}

}  // namespace drivermap
