/*
 * Plays a text script against the running game: lines become pointer, key and text input or direct
 * changes of the game state, frames are stepped so the game can react, and checks look at what
 * came of it. RunHeadlessScript builds a driver whose Run waits for a first scene and feeds
 * RunLine, which picks a helper by the line's first word. Helpers answer false with the reason in
 * `error`, and those that act on the game step at least one frame before they succeed, so the next
 * line sees the effect. The first failing line ends the script. stopped_ and mouse_ carry over
 * between lines.
 */
#include "app/HeadlessDriver.h"

#include "app/DriverMapChecks.h"
#include "app/DriverBarracks.h"
#include "app/TroopCommands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <istream>
#include <ostream>
#include <thread>
#include <vector>

#include "app/EffectCommands.h"
#include "core/services/DevTools.h"
#include "app/RelationCommands.h"
#include "core/services/EventCenter.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HealthData.h"
#include "core/state/HeroData.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/rules/MarketGoodsConfig.h"
#include "economy/market/MarketShopGoodsData.h"
#include "economy/totem/TotemData.h"
#include "economy/totem/TotemOffers.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiQuery.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"

using engine::Vec2;

namespace {

// One hook for the whole process, made at the first call, so setting it does not depend on the
// order in which globals are built. It is empty until SetTileToScreen fills it, which is why
// tileOnScreen tests it before calling.
HeadlessDriver::TileToScreen& tileHook() {
  static HeadlessDriver::TileToScreen hook;
  return hook;
}

// Frames given to the first scene to show, and to any single waiting line.
constexpr long kSceneWaitFrames = 600;
// The largest count `frames` takes, and also the bound on the loops that wait for the clock, so
// they end even if the clock never gets to its mark.
constexpr long kMaxFrames = 10'000'000;
// How long a check in the window waits for what it looks for (see settle).
constexpr double kSettleSeconds = 5.0;

// The result is a view into `s` and lives no longer than the text behind it. Text of nothing but
// blanks has to leave early, because substr throws when it starts at npos.
std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Splits at runs of spaces and tabs without any quoting, so a name with a blank in it always
// counts as two words. The words are views into `s` and must not outlive the line.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    // Blanks at the end of the text leave j equal to i; the test keeps them from adding an empty
    // word.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word has to be a number: "12a" stops at the "a" and fails, and so do a leading "+", an
// empty word and a number too large for long. `v` may already hold 12 by then, so it counts only
// when the answer is true.
bool parseLong(std::string_view s, long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// from_chars also reads "inf" and "nan". A nan would slip through range checks written as `v < lo
// || v > hi`, since both comparisons are false, so only finite numbers pass here.
bool parseFloat(std::string_view s, float& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// Numbers after the command word, exactly `n` of them.
bool numbers(std::string_view args, size_t n, std::vector<float>& out, std::string& error, const char* usage) {
  const auto w = words(args);
  out.clear();
  for (std::string_view x : w) {
    float v = 0;
    // Stopping at the first bad word leaves `out` shorter than the word list. For "3 x 5" with n =
    // 3 there are three words but one number, and the test on both sizes below refuses it.
    if (!parseFloat(x, v)) break;
    out.push_back(v);
  }
  if (w.size() != n || out.size() != n) {
    error = std::string("expected ") + usage;
    return false;
  }
  return true;
}

std::string quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The object path ends with `end`, in whole names ("head/activeTxt" matches ".../head/activeTxt").
bool PathEndsWith(std::string_view path, std::string_view end) {
  // The length test has to come before the substr, as the unsigned difference of the sizes would
  // wrap around for a path shorter than `end`. An empty `end` matches nothing.
  if (end.empty() || path.size() < end.size() || path.substr(path.size() - end.size()) != end) return false;
  return path.size() == end.size() || path[path.size() - end.size() - 1] == '/';
}

std::string listPaths(const std::vector<engine::UiControlInfo>& cs) {
  std::string out;
  for (const auto& c : cs) out += (out.empty() ? "" : ", ") + c.path;
  return out;
}

std::string tileName(long x, long y) { return "tile (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The item standing on tile (x, y) of the game being played, or none with the error saying so.
GameManager::ItemPtr itemOnTile(long x, long y, std::string& error) {
  GameManager::ItemPtr item;
  // The game is tested before the lookup, so nothing is looked up while no game is loaded; both
  // cases give the same message.
  if (!GameManager::pdata || !GameManager::TryGetItemData(Dot(static_cast<int>(x), static_cast<int>(y)), item)) {
    error = "no item stands on " + tileName(x, y);
    return nullptr;
  }
  return item;
}

// The totem on the tile; none (with the reason) when the tile holds no item or another one.
TotemData* totemOnTile(long x, long y, std::string& error) {
  GameManager::ItemPtr item = itemOnTile(x, y, error);
  if (!item) return nullptr;
  // The plain pointer handed back owns nothing. The callers finish with the totem before they step
  // a frame, in which the game could remove it.
  auto* totem = dynamic_cast<TotemData*>(item.get());
  if (!totem) error = "the item on " + tileName(x, y) + " is no totem";
  return totem;
}

}  // namespace

// Replaces the hook for every driver, not just one. After an empty hook is set, the lines that
// need a tile's place on screen fail with the "no map is shown" reason.
void HeadlessDriver::SetTileToScreen(TileToScreen hook) { tileHook() = std::move(hook); }

HeadlessDriver::HeadlessDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

bool HeadlessDriver::step() {
  // Once set, stopped_ is never cleared: later steps fail at once without calling the host again.
  if (stopped_) return false;
  if (!engine::Host::Step()) stopped_ = true;
  // A script counts frames, so the disk's speed must not change what a frame reaches: a slot
  // file on its way to the disk is in place before the next frame (its tip and summary still
  // come in the round's own frame).
  while (Util::SaveWriting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return !stopped_;
}

// A count of 0 steps nothing and succeeds. If the game stops on the way, the remaining frames are
// dropped and the line that asked for them fails.
bool HeadlessDriver::frames(long count, std::string& error) {
  for (long i = 0; i < count; ++i)
    if (!step()) {
      error = "the game stopped";
      return false;
    }
  return true;
}

void HeadlessDriver::pointer(engine::Backend::PointerAction action, Vec2 p) {
  // In the window the press goes through the window's mouse events, as the player's would.
  if (engine::Backend* b = engine::Host::backend())
    b->Pointer(action, p);
  else
    engine::Backend::PointerIntoInput(action, p);
}

bool HeadlessDriver::tap(Vec2 p, std::string& error) {
  // Pressed in one frame and released in the next, well inside the map's short-tap time.
  pointer(engine::Backend::PointerAction::Down, p);
  if (!frames(1, error)) return false;
  pointer(engine::Backend::PointerAction::Up, p);
  return frames(1, error);
}

// The move is spread evenly over `count` frames: from x = 0 to 100 in 4 frames the pointer goes to
// 25, 50, 75 and 100. With the press and the release that makes count + 2 frames. The last move
// lands on `to`, so the release adds no jump; this needs a count of at least 1, which RunLine
// checks.
bool HeadlessDriver::drag(Vec2 from, Vec2 to, int count, std::string& error) {
  pointer(engine::Backend::PointerAction::Down, from);
  if (!frames(1, error)) return false;
  for (int i = 1; i <= count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    pointer(engine::Backend::PointerAction::Move, {engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)});
    if (!frames(1, error)) return false;
  }
  pointer(engine::Backend::PointerAction::Up, to);
  return frames(1, error);
}

bool HeadlessDriver::settle(const std::function<bool()>& ready) {
  // Headless frames are of fixed length, so a script's frame counts say exactly what is on
  // screen. In the window they take real time and a loaded machine shows a panel that is still
  // opening or closing: there a check waits, up to a few seconds, for what it looks for.
  if (!engine::Host::backend()) return ready();
  // The limit is on the engine's clock and not on a number of frames, because in the window a
  // frame's length varies with the machine's load.
  const double end = engine::World::RealClock() + kSettleSeconds;
  // When time is up or the game stops, `ready` is asked once more, so that what the last frame
  // brought still counts. Callers may ignore the answer and look again themselves, which lets them
  // say in the error what they found instead.
  for (long i = 0; !ready(); ++i)
    if (engine::World::RealClock() >= end || i > kMaxFrames || !step()) return ready();
  return true;
}

// Finds the one control that a player could press under this name and taps its centre. The search
// runs in stages so that each way of failing gets its own reason: not there, there but not
// interactable, covered by something, or more than one match. Both `click` and `click-path` come
// through here and differ only in how `key` is compared.
bool HeadlessDriver::press(bool byPath, std::string_view key, std::string& error) {
  using engine::UiQuery;
  const char* how = byPath ? "whose path ends with " : "with the text or name ";
  if (key.empty()) {
    error = byPath ? "click-path needs a path" : "click needs a text";
    return false;
  }
  // Waits for exactly one match in reach, not just for some match: while one panel closes and
  // another opens, there may be none or two for a few frames. The result is not used, since the
  // search below is made afresh and explains what is wrong.
  settle([&] {
    std::size_t inReach = 0;
    for (const auto& c : byPath ? UiQuery::FindPressableByPath(key) : UiQuery::FindPressable(key))
      if (UiQuery::Reachable(c, nullptr)) ++inReach;
    return inReach == 1;
  });
  std::vector<engine::UiControlInfo> found = byPath ? UiQuery::FindPressableByPath(key) : UiQuery::FindPressable(key);
  if (found.empty()) {
    // Say why when the control is there but cannot be pressed.
    for (const auto& c : UiQuery::VisibleControls()) {
      // The object behind a listed control may be gone, so its name is compared only when there is
      // one; the path and the text come from the info itself.
      const engine::GameObject* o = c.object.get();
      const bool match = byPath ? (c.path == key || c.path.ends_with("/" + std::string(key)))
                                : (c.text == key || (o && o->name == key));
      if (c.pressable && match) {
        error = c.kind + " " + c.path + " is not interactable";
        return false;
      }
    }
    error = std::string("no visible, interactable button or toggle ") + how + quote(key);
    return false;
  }
  // Controls under a dialog are out of reach; when several match, the one in reach counts.
  std::vector<engine::UiControlInfo> reachable;
  engine::GameObject* cover = nullptr;
  for (const auto& c : found) {
    engine::GameObject* instead = nullptr;
    if (UiQuery::Reachable(c, &instead)) {
      reachable.push_back(c);
    } else if (!cover) {
      // Only the first cover found is kept. It serves the error message alone and has no part in
      // choosing the control.
      cover = instead;
    }
  }
  if (reachable.empty()) {
    error = found.size() == 1 ? found[0].kind + " " + found[0].path + " is covered" : "every match is covered";
    if (cover) error += " by " + cover->Path();
    return false;
  }
  // Two matches in reach are refused and not settled by taking the first, as the script would then
  // depend on the order of the search. The listed paths give the writer something to tell them
  // apart with in `click-path`.
  if (reachable.size() > 1) {
    error = std::to_string(reachable.size()) + " controls " + how + quote(key) + ": " + listPaths(reachable);
    return false;
  }
  return tap(reachable[0].center(), error);
}

// Enters `text` into one input field and confirms it with Return. With `pathEnd` the field must be
// the only visible one whose path ends that way. Without it, the focused field is used, or the
// only visible field when none has the focus.
bool HeadlessDriver::type(const std::string& text, std::string& error, std::string_view pathEnd) {
  using engine::UiQuery;
  auto fields = UiQuery::FindInputFields();
  if (!pathEnd.empty()) {
    std::erase_if(fields, [&](const engine::UiControlInfo& f) {
      return f.path != pathEnd && !f.path.ends_with("/" + std::string(pathEnd));
    });
    if (fields.size() != 1) {
      error = fields.empty() ? "no visible input field whose path ends with " + quote(pathEnd)
                             : std::to_string(fields.size()) + " input fields whose path ends with " + quote(pathEnd) +
                                   ": " + listPaths(fields);
      return false;
    }
  }
  // The focus is looked for only among the fields left after the path filter. When another field
  // has the focus, `focused` stays empty and the tap below moves the focus to the field asked for.
  std::vector<engine::UiControlInfo> focused;
  for (const auto& f : fields) {
    const engine::GameObject* o = f.object.get();
    const auto* ipf = o ? o->GetComponent<engine::InputField>() : nullptr;
    if (ipf && ipf->isFocused()) focused.push_back(f);
  }
  const engine::UiControlInfo* target = nullptr;
  // Two fields with one focused give the focused one; a single field without the focus is chosen
  // and tapped first; two fields with no focus leave the target null, and the line fails instead
  // of guessing.
  if (focused.size() == 1) {
    target = &focused[0];
  } else if (focused.empty() && fields.size() == 1) {
    target = &fields[0];
  }
  if (!target) {
    error = fields.empty() ? "no visible input field"
                           : std::to_string(fields.size()) + " input fields and none focused: " + listPaths(fields);
    return false;
  }
  const engine::GameObject* obj = target->object.get();
  if (focused.empty()) {
    // Focus it the way a player does, with a tap (which also marks its text for replacing).
    if (!target->interactable) {
      error = "InputField " + target->path + " is not interactable";
      return false;
    }
    engine::GameObject* instead = nullptr;
    if (!UiQuery::Reachable(*target, &instead)) {
      error = "InputField " + target->path + " is covered" + (instead ? " by " + instead->Path() : "");
      return false;
    }
    if (!tap(target->center(), error)) return false;
    // The tap is no proof of focus. Input::Text below names no field, so without this check the
    // text could end up somewhere else and the line would still pass.
    const auto* ipf = obj ? obj->GetComponent<engine::InputField>() : nullptr;
    if (!ipf || !ipf->isFocused()) {
      error = "InputField " + target->path + " did not take the focus";
      return false;
    }
  }
  // The text gets a frame of its own before Return, so the field has taken it in by the time the
  // entry is confirmed.
  engine::Input::Text(text);
  if (!frames(1, error)) return false;
  engine::Input::KeyDown("return");
  engine::Input::KeyUp("return");
  return frames(1, error);
}

// Steps until some scene is active. A stopped game leaves the loop early but goes through the same
// test after it, so a scene that came up in the very last frame still counts.
bool HeadlessDriver::waitForScene(std::string& error) {
  for (long i = 0; i < kSceneWaitFrames && engine::World::ActiveScene().empty(); ++i)
    if (!step()) break;
  if (engine::World::ActiveScene().empty()) {
    error = "no scene came up (is the start scene registered and loading?)";
    return false;
  }
  return true;
}

// None comes back both when no hook is set and when the hook itself finds no place for the tile.
// `error` is written only then, so callers can return it as it stands.
std::optional<Vec2> HeadlessDriver::tileOnScreen(long x, long y, std::string& error) {
  std::optional<Vec2> p;
  if (tileHook()) p = tileHook()(static_cast<int>(x), static_cast<int>(y));
  if (!p) error = "no map is shown, so tile (" + std::to_string(x) + ", " + std::to_string(y) + ") has no place on screen";
  return p;
}

bool HeadlessDriver::expectBuilding(std::string_view args, std::string& error) {
  // The words a script may use for a state, spelled exactly as the enumerators are. A state
  // missing here cannot be asked for, and `name` then shows it as its number. The table is static,
  // so `wanted` may keep pointing into it.
  static constexpr std::pair<BuildingState, std::string_view> kStates[] = {
      {BuildingState::Idle, "Idle"},         {BuildingState::Building, "Building"},
      {BuildingState::FilishBuilding, "FilishBuilding"}, {BuildingState::Uping, "Uping"},
      {BuildingState::FilishUping, "FilishUping"}, {BuildingState::Working, "Working"},
      {BuildingState::FilishSth, "FilishSth"}, {BuildingState::Crashing, "Crashing"},
      {BuildingState::FinishCrash, "FinishCrash"}, {BuildingState::Broken, "Broken"}};
  const auto name = [](BuildingState s) {
    for (const auto& [state, text] : kStates)
      if (state == s) return std::string(text);
    return std::to_string(static_cast<int>(s));
  };
  const auto w = words(args);
  long x = 0, y = 0, lv = 0;
  const BuildingState* wanted = nullptr;
  // The size is tested before w[2] is read. An unknown state word leaves `wanted` null, which the
  // next check treats like any other wrong argument.
  if (w.size() >= 3)
    for (const auto& [state, text] : kStates)
      if (text == w[2]) wanted = &state;
  if ((w.size() != 3 && w.size() != 4) || !parseLong(w[0], x) || !parseLong(w[1], y) || !wanted ||
      (w.size() == 4 && !parseLong(w[3], lv))) {
    error = "expected expect-building X Y STATE [LV] with STATE one of Idle, Building, FilishBuilding, Uping, "
            "FilishUping, Working, FilishSth, Crashing, FinishCrash, Broken";
    return false;
  }
  const std::string where = tileName(x, y);
  GameManager::ItemPtr item = itemOnTile(x, y, error);
  if (!item) return false;
  const auto* b = dynamic_cast<const MapBuildingData*>(item.get());
  if (!b) {
    error = "the item on " + where + " is no building";
    return false;
  }
  // The level counts only when a fourth word gave one: "3 4 Idle" accepts any level, while "3 4
  // Idle 2" wants level 2 as well. The error tells the building's real state and level.
  if (b->State != *wanted || (w.size() == 4 && b->Lv != lv)) {
    error = "the building " + b->PrefabId + " on " + where + " is " + name(b->State) + " at level " + std::to_string(b->Lv);
    return false;
  }
  return true;
}

// Passes in more cases than an empty tile: with no game loaded, with an item that is no building,
// and with a building marked as garbage. A line that must tell these apart needs another check
// beside this one.
bool HeadlessDriver::expectNoBuilding(std::string_view args, std::string& error) {
  const auto w = words(args);
  long x = 0, y = 0;
  if (w.size() != 2 || !parseLong(w[0], x) || !parseLong(w[1], y)) {
    error = "expected expect-no-building X Y with whole tile numbers";
    return false;
  }
  GameManager::ItemPtr item;
  if (!GameManager::pdata || !GameManager::TryGetItemData(Dot(static_cast<int>(x), static_cast<int>(y)), item)) return true;
  const auto* b = dynamic_cast<const MapBuildingData*>(item.get());
  if (!b || b->IsGarbage) return true;
  error = "the building " + b->PrefabId + " stands on tile (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return false;
}

bool HeadlessDriver::expectHero(std::string_view args, std::string& error) {
  const auto w = words(args);
  long lv = 0, exp = 0;
  if (w.size() != 3 || !parseLong(w[1], lv) || !parseLong(w[2], exp)) {
    error = "expected expect-hero NAME LV EXP with whole numbers for the level and the experience";
    return false;
  }
  if (!GameManager::pdata) {
    error = "no game is being played";
    return false;
  }
  const std::string me = GameManager::PlayerPartyId();
  // Only heroes of the player's own party count, and the first one with the name decides; a second
  // hero of the same name is not looked at. As NAME is one word, a hero whose name holds a blank
  // cannot be asked for.
  for (const auto& h : GameManager::pdata->heros) {
    if (!h || h->LocalParty != me || h->HeroName() != w[0]) continue;
    if (h->Lv == lv && h->Exp == exp) return true;
    error = "the hero " + std::string(w[0]) + " is at level " + std::to_string(h->Lv) + " with " +
            std::to_string(h->Exp) + " experience";
    return false;
  }
  error = "the player has no hero named " + std::string(w[0]);
  return false;
}

bool HeadlessDriver::damageTile(std::string_view args, std::string& error) {
  const auto w = words(args);
  long x = 0, y = 0, hp = 0;
  if (w.size() != 3 || !parseLong(w[0], x) || !parseLong(w[1], y) || !parseLong(w[2], hp) || hp < 1) {
    error = "expected damage-tile X Y HP with HP a whole number of hit points, at least 1";
    return false;
  }
  const std::string where = tileName(x, y);
  GameManager::ItemPtr item = itemOnTile(x, y, error);
  if (!item) return false;
  auto* b = dynamic_cast<MapBuildingData*>(item.get());
  // Something that is no building and a building without a health record end in the same null and
  // the same message.
  auto health = b ? b->Health() : nullptr;
  if (!health) {
    error = "the item on " + where + " is no building with hit points";
    return false;
  }
  // A hit that would bring it down is a siege, not a look at a damaged building.
  if (hp >= health->Hp()) {
    error = "the building on " + where + " has only " + std::to_string(health->Hp()) + " hit points";
    return false;
  }
  health->Damage(static_cast<int>(hp));
  // The hit changes the saved data directly, so the view has to be bound to it again to show the
  // damage. A building without a view at the moment just keeps its new hit points.
  if (MapItem* view = StateHooks::findView(b->Mid)) StateHooks::rebindView(*view, *b);
  return frames(1, error);
}

bool HeadlessDriver::totemAura(std::string_view args, std::string& error) {
  const auto w = words(args);
  long x = 0, y = 0, aura = 0;
  // The number of words is tested first, so no w[i] is read past the end; the other argument
  // checks in this class are ordered the same way.
  if (w.size() != 3 || !parseLong(w[0], x) || !parseLong(w[1], y) || !parseLong(w[2], aura) || aura < 1 ||
      aura > 1000000) {
    error = "expected totem-aura X Y AURA with AURA a whole number from 1 to 1000000";
    return false;
  }
  TotemData* totem = totemOnTile(x, y, error);
  if (!totem) return false;
  // As from its sacrifices: a full aura raises the level by the totem's own rule.
  const long long sum = static_cast<long long>(totem->CurrentExp()) + aura;
  // Added up as long long and capped before the cast, so the sum cannot leave int: 999999500 +
  // 1000 gives 1000000500 and is stored as 1000000000.
  totem->CurrentExp(static_cast<int>(std::min<long long>(sum, 1000000000)));
  if (MapItem* view = StateHooks::findView(totem->Mid)) StateHooks::rebindView(*view, *totem);
  StateHooks::refreshHud();
  return frames(1, error);
}

bool HeadlessDriver::shopOffer(std::string_view args, std::string& error) {
  const auto w = words(args);
  long x = 0, y = 0, id = 0;
  // Find takes an int, and long may be wider. Without the range test a huge ID could be cut down
  // by the cast to that of a real row.
  if (w.size() != 3 || !parseLong(w[0], x) || !parseLong(w[1], y) || !parseLong(w[2], id) || id < INT_MIN || id > INT_MAX) {
    error = "expected shop-offer X Y ID with ID a row of the shop offer table";
    return false;
  }
  TotemData* totem = totemOnTile(x, y, error);
  if (!totem) return false;
  auto row = KivaConfigReader::MarketGoodsConfig::Find(static_cast<int>(id));
  if (!row) {
    error = "the shop offer table has no row " + std::to_string(id);
    return false;
  }
  // Before the offers the weekly draw put there, so a script finds it as the first cell of
  // its tab whatever the draw was.
  totem->ShopGoods().Add(TotemOffers::NewOffer(*row, totem->Mid));
  auto& offers = totem->ShopGoods().Items();
  // Takes the last offer to the front and keeps the order of the others: A, B, N becomes N, A, B.
  std::rotate(offers.begin(), offers.end() - 1, offers.end());
  StateHooks::refreshHud();
  return frames(1, error);
}

// Sets the calendar outright and plays no rounds in between, so nothing that would have happened
// in the skipped weeks takes place. Only the season's switch, the map views and the HUD are
// brought in line with the new date.
bool HeadlessDriver::setDate(std::string_view args, std::string& error) {
  const auto w = words(args);
  long y = 0, m = 0, wk = 0;
  if (w.size() != 3 || !parseLong(w[0], y) || !parseLong(w[1], m) || !parseLong(w[2], wk) || y < 1 || y > 9999 ||
      m < 1 || m > 12 || wk < 1 || wk > 4) {
    error = "expected set-date YEAR MONTH WEEK with a month 1 to 12 and a week 1 to 4";
    return false;
  }
  if (!GameManager::pdata) {
    error = "no game is being played";
    return false;
  }
  // Has to be read before gameTime is replaced. The event goes out only when the old and the new
  // date lie on different sides of winter's edge; a jump from one winter date to another sends
  // none.
  const bool wasWinter = GameManager::CurrentWeather() == Weather::winter;
  GameManager::pdata->gameTime = GameTime(static_cast<int>(y), static_cast<int>(m), static_cast<int>(wk), 1);
  const bool winter = GameManager::CurrentWeather() == Weather::winter;
  // The season's pictures switch as the calendar step of a round switches them.
  if (winter != wasWinter) EventCenter::CallEvent(winter ? TopEventType::ToWinter : TopEventType::WinterEnd);
  // The views are gathered before any of them is spawned again, so the walk over ItemByMid is over
  // by the time OnSpwan runs, and a change it might make to the map cannot upset the loop. Views
  // without data are left out, since there is nothing to spawn them with.
  std::vector<MapItem*> views;
  for (const auto& [mid, view] : MapManager::ItemByMid)
    if (view && view->data) views.push_back(view);
  for (MapItem* view : views) view->OnSpwan(view->data);
  StateHooks::refreshHud();
  return frames(1, error);
}

// Gives the one visible slider that has `key` as its object's name or at the end of its path, and
// only if a player could take hold of it: interactable and not covered. `info` is filled on
// success alone, so callers test the pointer before they use it. The slider belongs to its object
// in the scene, not to the caller.
engine::Slider* HeadlessDriver::findSlider(std::string_view key, engine::UiControlInfo& info, std::string& error) {
  std::vector<engine::UiControlInfo> found;
  for (const engine::UiControlInfo& c : engine::UiQuery::VisibleControls()) {
    const engine::GameObject* o = c.object.get();
    if (c.kind == "Slider" && o && (o->name == key || PathEndsWith(c.path, key))) found.push_back(c);
  }
  if (found.size() != 1) {
    error = found.empty() ? "no visible slider " + quote(key) : std::to_string(found.size()) + " sliders " + quote(key) + ": " + listPaths(found);
    return nullptr;
  }
  const engine::UiControlInfo& c = found[0];
  engine::GameObject* instead = nullptr;
  if (!c.interactable) {
    error = "Slider " + c.path + " is not interactable";
    return nullptr;
  }
  if (!engine::UiQuery::Reachable(c, &instead)) {
    error = "Slider " + c.path + " is covered" + (instead ? " by " + instead->Path() : "");
    return nullptr;
  }
  auto* slider = c.object.get()->GetComponent<engine::Slider>();
  info = c;
  return slider;
}

bool HeadlessDriver::sliderValue(engine::Slider& slider, const engine::UiControlInfo& c, float value, std::string& error) {
  // Both ends of the range are allowed. A value outside is refused instead of being moved to the
  // nearest end, so that a script written for another range is noticed.
  if (value < slider.minValue() || value > slider.maxValue()) {
    error = "Slider " + c.path + " runs from " + quote(std::to_string(slider.minValue())) + " to " +
            quote(std::to_string(slider.maxValue()));
    return false;
  }
  return true;
}

// Sets the value in one go without any pointer input, whereas `slide` drags the handle. The slider
// must still be one a player could reach, as findSlider sees to that.
bool HeadlessDriver::setSlider(std::string_view args, std::string& error) {
  const auto w = words(args);
  float value = 0;
  if (w.size() != 2 || !parseFloat(w[1], value)) {
    error = "expected set-slider NAME VALUE with NAME the slider's name or the end of its path";
    return false;
  }
  engine::UiControlInfo c;
  engine::Slider* slider = findSlider(w[0], c, error);
  // The null test stands first because sliderValue is given the slider by reference.
  if (!slider || !sliderValue(*slider, c, value, error)) return false;
  // As a drag to that value: the slider's listeners hear of the change.
  slider->SetValue(value);
  return frames(1, error);
}

namespace {

// The mouse buttons by name, as Input counts them.
std::optional<int> buttonNamed(std::string_view name) {
  if (name == "left") return 0;
  if (name == "right") return 1;
  if (name == "middle") return 2;
  return std::nullopt;
}

}  // namespace

void HeadlessDriver::moveMouse(Vec2 p) {
  // Remembered because `mouse-up` names no place: it lets go wherever the mouse was last put by
  // `mouse-down` or `hover-tile`.
  mouse_ = p;
  if (engine::Backend* b = engine::Host::backend()) {
    b->MouseMove(p);
  } else {
    // Without a window Input is told twice, once as the move of pointer 0 and once as the move of
    // the mouse, so that code listening to either one follows along.
    engine::Input::PointerMove(0, p);
    engine::Input::MouseMove(p);
  }
}

// Pressing and releasing are separate lines, so a script can hold a button over several others.
// After "mouse-down right 3 4", "hover-tile 5 4" and "mouse-up right" the button is let go over
// tile (5, 4).
bool HeadlessDriver::mouseButton(bool down, std::string_view args, std::string& error) {
  const auto w = words(args);
  const char* usage = down ? "expected mouse-down BUTTON X Y with BUTTON left, right or middle and whole tile numbers"
                           : "expected mouse-up BUTTON with BUTTON left, right or middle";
  const std::optional<int> button = w.empty() ? std::nullopt : buttonNamed(w[0]);
  long x = 0, y = 0;
  // The test of the word count guards the reads of w[1] and w[2], which exist only for a press.
  if (!button || w.size() != (down ? 3u : 1u) || (down && (!parseLong(w[1], x) || !parseLong(w[2], y)))) {
    error = usage;
    return false;
  }
  if (down) {
    const std::optional<Vec2> p = tileOnScreen(x, y, error);
    if (!p) return false;
    // The mouse goes there first, so the press happens over the tile.
    moveMouse(*p);
  }
  // The left button takes the same way as taps and drags; the other two have calls of their own,
  // in the window and without it.
  if (*button == 0) {
    pointer(down ? engine::Backend::PointerAction::Down : engine::Backend::PointerAction::Up, mouse_);
  } else if (engine::Backend* b = engine::Host::backend()) {
    b->MouseButton(*button, down, mouse_);
  } else {
    down ? engine::Input::MouseButtonDown(*button, mouse_) : engine::Input::MouseButtonUp(*button, mouse_);
  }
  return frames(1, error);
}

bool HeadlessDriver::hoverTile(std::string_view args, std::string& error) {
  const auto w = words(args);
  long x = 0, y = 0;
  if (w.size() != 2 || !parseLong(w[0], x) || !parseLong(w[1], y)) {
    error = "expected hover-tile X Y (whole tile numbers)";
    return false;
  }
  const std::optional<Vec2> p = tileOnScreen(x, y, error);
  if (!p) return false;
  moveMouse(*p);
  return frames(1, error);
}

bool HeadlessDriver::slide(std::string_view args, std::string& error) {
  const auto w = words(args);
  float value = 0;
  if (w.size() != 2 || !parseFloat(w[1], value)) {
    error = "expected slide PATH VALUE with PATH the end of the slider's path";
    return false;
  }
  engine::UiControlInfo c;
  engine::Slider* slider = findSlider(w[0], c, error);
  if (!slider || !sliderValue(*slider, c, value, error)) return false;
  // `at` below places larger values further to the right, which fits this direction alone.
  if (slider->direction != engine::Slider::Direction::LeftToRight) {
    error = "Slider " + c.path + " does not run from left to right";
    return false;
  }
  // The finger takes the handle where it stands and drags it along the bar to the value, as a
  // player does; the slider and its listeners see every step of the drag.
  const float span = slider->maxValue() - slider->minValue();
  auto at = [&](float v) {
    // The value's share of the range becomes the same share of the bar's width: with a range of 0
    // to 10 and a bar starting at x = 100 and 200 wide, the value 4 gives t = 0.4 and x = 180. A
    // slider whose ends are equal has no span to divide by and uses the left end.
    const float t = span > 0 ? (v - slider->minValue()) / span : 0.0f;
    return engine::Vec2{c.rect.x + t * c.rect.w, c.rect.y + c.rect.h / 2};
  };
  const engine::Vec2 from = at(slider->value());
  const engine::Vec2 to = at(value);
  pointer(engine::Backend::PointerAction::Down, from);
  if (!frames(1, error)) return false;
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    pointer(engine::Backend::PointerAction::Move, {engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)});
    if (!frames(1, error)) return false;
  }
  // A window's pixels may land a hair beside the value: the finger moves on until it shows.
  if (!frames(2, error)) return false;
  // A window's whole pixels may skip the value by less than one pixel's worth of the bar: the
  // finger is taken to land exactly on it, as a player's would with a little care.
  const float pixelWorth = c.rect.w > 0 ? span / c.rect.w : span;
  // With a range of 100 on a bar 200 wide a pixel is worth 0.5, so a miss of up to 1.5 is put
  // right: 41 becomes 42 when 42 is wanted, but 40 stays and the line fails below. This happens
  // before the release, so letting go already finds the final value.
  if (slider->value() != value && std::fabs(slider->value() - value) <= pixelWorth + 1) slider->SetValue(value);
  pointer(engine::Backend::PointerAction::Up, to);
  if (!frames(1, error)) return false;
  // Checked again after the release, since letting go, or a listener hearing of it, may have moved
  // the value once more.
  if (slider->value() != value) {
    error = "Slider " + c.path + " shows " + quote(std::to_string(slider->value())) + " after the drag";
    return false;
  }
  return true;
}

// Runs one line: the first word picks the command and the rest goes to its helper. Blank lines and
// lines starting with "#" pass without doing anything. The first branch that knows the word
// returns the result, so the order of the branches matters only if two of them know the same word.
bool HeadlessDriver::RunLine(std::string_view raw, std::string& error) {
  while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
  const std::string_view line = trim(raw);
  if (line.empty() || line.front() == '#') return true;
  // Cannot be npos, since the trimmed line was found not to be empty.
  const size_t start = raw.find_first_not_of(" \t");
  const size_t cmdEnd = raw.find_first_of(" \t", start);
  const std::string_view cmd = raw.substr(start, cmdEnd == std::string_view::npos ? std::string_view::npos : cmdEnd - start);
  // What follows the command word and one separator, kept as typed for `type`.
  const std::string_view rest = cmdEnd == std::string_view::npos ? std::string_view() : raw.substr(cmdEnd + 1);
  // `rest` keeps the blanks around the text and `args` does not: after "type", two blanks and
  // "hi", `rest` is " hi" and `args` is "hi". Only `type` uses `rest`.
  const std::string_view args = trim(rest);
  std::vector<float> n;

  if (cmd == "frames") {
    long count = 0;
    if (!parseLong(args, count) || count < 0 || count > kMaxFrames) {
      error = "expected frames N (a whole number of frames)";
      return false;
    }
    return frames(count, error);
  }
  if (cmd == "seconds") {
    float s = 0;
    if (!parseFloat(args, s) || s < 0 || s > 1e5f) {
      error = "expected seconds S (a number of seconds)";
      return false;
    }
    const double end = engine::World::RealClock() + s;
    // Steps until the clock has moved on by S, however many frames that takes. The small margin
    // absorbs rounding in the summed frame times: a clock that is 1e-10 short of the end counts as
    // there and costs no extra frame.
    for (long i = 0; engine::World::RealClock() + 1e-9 < end; ++i)
      if (i > kMaxFrames || !step()) {
        error = "the game stopped";
        return false;
      }
    return true;
  }
  if (cmd == "click") return press(false, args, error);
  if (cmd == "click-path") return press(true, args, error);
  if (cmd == "type") return type(std::string(rest), error);
  if (cmd == "type-into") {
    // The first space ends the path and everything after it is the text, so "type-into a/b Tom
    // Lee" enters "Tom Lee" into a/b. A path with a space in it cannot be given.
    const std::size_t gap = args.find(' ');
    if (gap == std::string_view::npos || gap == 0) {
      error = "expected type-into PATH TEXT";
      return false;
    }
    return type(std::string(args.substr(gap + 1)), error, args.substr(0, gap));
  }
  if (cmd == "tap-screen") {
    if (!numbers(args, 2, n, error, "tap-screen SX SY")) return false;
    return tap({n[0], n[1]}, error);
  }
  if (cmd == "tap-tile") {
    const auto w = words(args);
    long x = 0, y = 0;
    if (w.size() != 2 || !parseLong(w[0], x) || !parseLong(w[1], y)) {
      error = "expected tap-tile X Y (whole tile numbers)";
      return false;
    }
    const std::optional<Vec2> p = tileOnScreen(x, y, error);
    return p && tap(*p, error);
  }
  if (cmd == "drag-tile") {
    const auto w = words(args);
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0, count = 0;
    if (w.size() != 5 || !parseLong(w[0], x1) || !parseLong(w[1], y1) || !parseLong(w[2], x2) ||
        !parseLong(w[3], y2) || !parseLong(w[4], count) || count < 1 || count > 100000) {
      error = "expected drag-tile X1 Y1 X2 Y2 FRAMES (whole tile numbers, at least one frame)";
      return false;
    }
    // Both ends are turned into screen points before the press. If the map scrolls during the
    // drag, the pointer still goes to the point where the second tile was at the start.
    const std::optional<Vec2> from = tileOnScreen(x1, y1, error);
    if (!from) return false;
    const std::optional<Vec2> to = tileOnScreen(x2, y2, error);
    return to && drag(*from, *to, static_cast<int>(count), error);
  }
  // Starts at a plain screen point instead of a tile, so something that lies outside the map's
  // tiles can be dragged onto one.
  if (cmd == "drag-to-tile") {
    const auto w = words(args);
    float sx = 0, sy = 0;
    long x = 0, y = 0, count = 0;
    if (w.size() != 5 || !parseFloat(w[0], sx) || !parseFloat(w[1], sy) || !parseLong(w[2], x) ||
        !parseLong(w[3], y) || !parseLong(w[4], count) || count < 1 || count > 100000) {
      error = "expected drag-to-tile SX SY X Y FRAMES (a screen point, whole tile numbers, at least one frame)";
      return false;
    }
    const std::optional<Vec2> to = tileOnScreen(x, y, error);
    return to && drag({sx, sy}, *to, static_cast<int>(count), error);
  }
  if (cmd == "expect-building") return expectBuilding(args, error);
  if (cmd == "expect-no-building") return expectNoBuilding(args, error);
  if (cmd == "expect-hero") return expectHero(args, error);
  if (cmd == "damage-tile") return damageTile(args, error);
  if (cmd == "set-date") return setDate(args, error);
  if (cmd == "totem-aura") return totemAura(args, error);
  if (cmd == "shop-offer") return shopOffer(args, error);
  if (cmd == "set-slider") return setSlider(args, error);
  if (cmd == "slide") return slide(args, error);
  // The `if` asks whether the command was known there, not whether it passed: a known command that
  // failed holds false and is returned as that, and only an empty result lets the search go on.
  if (auto checked = drivermap::Run(cmd, words(args), error)) return *checked;
  if (auto checked = driverbarracks::Run(cmd, words(args), error)) return *checked;
  if (cmd == "dev-panel") {
    // A dialog no game path opens, in a developer run only: dev-panel NAME [TRIBE].
    const auto w = words(args);
    if (w.empty() || w.size() > 2) {
      error = "expected dev-panel NAME [TRIBE]";
      return false;
    }
    // The frame is stepped only if the panel could be opened, which gives it a chance to come up
    // before the next line looks for it.
    return devtools::OpenPanel(std::string(w[0]), w.size() == 2 ? std::string(w[1]) : std::string(), error) &&
           frames(1, error);
  }
  if (effectcommands::Handles(cmd)) return effectcommands::Run(cmd, words(args), error) && frames(1, error);
  if (relationcommands::Handles(cmd)) return relationcommands::Run(cmd, words(args), error) && frames(1, error);
  if (troopcommands::Handles(cmd)) return troopcommands::Run(cmd, words(args), error) && frames(1, error);
  if (cmd == "drag") {
    if (!numbers(args, 5, n, error, "drag SX1 SY1 SX2 SY2 FRAMES")) return false;
    // All five numbers were read as floats so that screen points may have fractions; the frame
    // count must be whole all the same, so 12.5 is refused here instead of being cut to 12.
    if (n[4] < 1 || n[4] > 100000 || n[4] != std::floor(n[4])) {
      error = "drag takes at least one whole frame";
      return false;
    }
    return drag({n[0], n[1]}, {n[2], n[3]}, static_cast<int>(n[4]), error);
  }
  if (cmd == "wheel") {
    // The mouse over a screen point turns its wheel: up (positive) zooms in, down zooms out.
    if (!numbers(args, 3, n, error, "wheel SX SY NOTCHES")) return false;
    if (n[2] == 0 || std::fabs(n[2]) > 100) {
      error = "wheel turns by 1 to 100 notches, up (positive) or down (negative)";
      return false;
    }
    // The mouse is moved before the wheel turns, so the turn applies to the given point and not to
    // where the mouse was before.
    engine::Input::MouseMove({n[0], n[1]});
    engine::Input::Wheel(static_cast<float>(n[2]));
    return frames(1, error);
  }
  if (cmd == "mouse-down" || cmd == "mouse-up") return mouseButton(cmd == "mouse-down", args, error);
  if (cmd == "hover-tile") return hoverTile(args, error);
  if (cmd == "key-down" || cmd == "key-up") {
    if (args.empty() || words(args).size() != 1) {
      error = std::string("expected ") + std::string(cmd) + " NAME";
      return false;
    }
    // The key stays down after the line is done, so it can be held over any number of frames until
    // a `key-up` with the same name.
    cmd == "key-down" ? engine::Input::KeyDown(args) : engine::Input::KeyUp(args);
    return frames(1, error);
  }
  if (cmd == "key") {
    if (args.empty() || words(args).size() != 1) {
      error = "expected key NAME";
      return false;
    }
    // Down and up fall into the same frame: a single stroke. Whatever has to see the key held
    // needs `key-down` and `key-up` with frames between them.
    engine::Input::KeyDown(args);
    engine::Input::KeyUp(args);
    return frames(1, error);
  }
  // Checks of the screen, the dump and the screenshot look at a drawn frame: headless frames
  // are drawn only for them.
  if (cmd == "expect" || cmd == "expect-not" || cmd == "expect-text" || cmd == "dump" || cmd == "screenshot")
    engine::Host::DrawNow();
  if (cmd == "expect" || cmd == "expect-not") {
    if (args.empty()) {
      error = std::string(cmd) + " needs a text";
      return false;
    }
    const bool want = cmd == "expect";
    // One wait serves both commands: `expect` waits for the text to come and `expect-not` for it
    // to go. The text is then looked for once more, because the outcome decides which error is
    // written.
    settle([&] { return engine::UiQuery::AnyTextContains(args) == want; });
    const bool seen = engine::UiQuery::AnyTextContains(args);
    if (cmd == "expect" && !seen) {
      error = "no visible text contains " + quote(args);
      return false;
    }
    if (cmd == "expect-not" && seen) {
      for (const std::string& t : engine::UiQuery::VisibleTexts())
        if (t.find(args) != std::string::npos) {
          error = "a visible text contains " + quote(args) + ": " + quote(t);
          break;
        }
      return false;
    }
    return true;
  }
  if (cmd == "expect-text") {
    // The text control at the end of PATH shows exactly TEXT (the rest of the line, as typed).
    const size_t cut = args.find_first_of(" \t");
    // With no blank in `args` the cut is npos: the whole of it becomes the path, the wanted text
    // stays empty, and the line is refused as incomplete.
    const std::string_view path = args.substr(0, cut);
    const std::string_view want = cut == std::string_view::npos ? std::string_view() : trim(args.substr(cut + 1));
    if (path.empty() || want.empty()) {
      error = "expected expect-text PATH TEXT";
      return false;
    }
    std::vector<std::string> shown;
    for (const engine::UiControlInfo& c : engine::UiQuery::VisibleControls()) {
      if (c.kind != "Text" || !PathEndsWith(c.path, path)) continue;
      // When several texts share the path's end, one that fits is enough. If none does, the error
      // shows the first of them. Unlike `expect`, this looks only at the current frame and does
      // not wait.
      if (c.text == want) return true;
      shown.push_back(quote(c.text));
    }
    if (shown.empty()) {
      error = "no visible text at " + quote(path);
    } else {
      error = quote(path) + " shows " + shown.front() + ", not " + quote(want);
    }
    return false;
  }
  if (cmd == "dump") {
    out_ << engine::UiQuery::Dump();
    if (const std::string roads = drivermap::RoadDump(); !roads.empty()) out_ << "--- roads\n" << roads;
    // Flushed at once, so the dump is complete in the output even if the run ends abruptly
    // afterwards.
    out_ << std::flush;
    return true;
  }
  if (cmd == "screenshot") {
    if (args.empty()) {
      error = "expected screenshot FILE";
      return false;
    }
    engine::Backend* b = engine::Host::backend();
    if (!b) {
      error = "no backend to take a screenshot";
      return false;
    }
    // The file name is all that follows the command, blanks inside it included.
    return b->Screenshot(std::string(args), error);
  }
  if (cmd == "quit") {
    if (!args.empty()) {
      error = "quit takes nothing after it";
      return false;
    }
    engine::Host::Quit();
    // No frame is stepped here, so step() would not notice the end by itself. Setting the flag
    // makes Run leave its loop, with the remaining lines unread and the script counted as passed.
    stopped_ = true;
    return true;
  }
  error = "unknown command " + quote(cmd);
  return false;
}

// Gives 0 when the script got through or ended with `quit`, and 1 at the first line that fails or
// when no scene came up. Nothing after a failed line is run, since it would build on a state that
// was never reached.
int HeadlessDriver::Run(std::istream& script) {
  std::string error;
  if (!waitForScene(error)) {
    err_ << "before line 1: " << error << "\n";
    return 1;
  }
  std::string line;
  int number = 0;
  while (!stopped_ && std::getline(script, line)) {
    // Blank lines and comments are counted too, so the number in a message is that of the line in
    // the script file.
    ++number;
    error.clear();
    if (RunLine(line, error)) continue;
    // Frames without a window are not drawn on their own, so one is drawn now to let the dump show
    // the screen as it was at the failure.
    engine::Host::DrawNow();
    err_ << "line " << number << ": " << std::string(trim(line)) << "\n  " << error << "\n--- visible UI\n"
         << engine::UiQuery::Dump() << std::flush;
    return 1;
  }
  return 0;
}

// The driver, with its stopped_ and mouse_, lasts for this one script; the tile hook is shared and
// stays set afterwards.
int RunHeadlessScript(std::istream& script, std::ostream& out, std::ostream& err) {
  HeadlessDriver driver(out, err);
  return driver.Run(script);
}
