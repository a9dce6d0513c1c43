#include "app/DriverBarracks.h"

#include <charconv>
#include <memory>

#include "core/state/GameManager.h"
#include "flow/user/UserManager.h"
#include "military/barracks/SoilderHouseData.h"

namespace driverbarracks {
namespace {

bool Int(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string Tile(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// expect-slot X Y INDEX SOLDIERS [hiring|idle]: slot INDEX of the barracks on X,Y holds that
// many soldiers (and recruits or not).
bool ExpectSlot(const std::vector<std::string_view>& w, std::string& error) {
  int x = 0, y = 0, index = 0, soldiers = 0;
  if (w.size() < 4 || w.size() > 5 || !Int(w[0], x) || !Int(w[1], y) || !Int(w[2], index) || !Int(w[3], soldiers) ||
      (w.size() == 5 && w[4] != "hiring" && w[4] != "idle")) {
    error = "expected expect-slot X Y INDEX SOLDIERS [hiring|idle]";
    return false;
  }
  GameManager::ItemPtr item;
  auto* house = GameManager::pdata && GameManager::TryGetItemData(Dot(x, y), item)
                    ? dynamic_cast<SoilderHouseData*>(item.get())
                    : nullptr;
  SoilderHouseDotData* slot = house ? house->GetDot(index) : nullptr;
  if (!slot) {
    error = "no barracks slot " + std::to_string(index) + " on " + Tile(x, y);
    return false;
  }
  if (slot->CurrentSoilderCount != soldiers) {
    error = "the slot holds " + std::to_string(slot->CurrentSoilderCount) + " soldiers, not " + std::to_string(soldiers);
    return false;
  }
  if (w.size() == 5 && slot->IsOnHiring != (w[4] == "hiring")) {
    error = std::string("the slot is ") + (slot->IsOnHiring ? "recruiting" : "not recruiting");
    return false;
  }
  return true;
}

// finish-scenario ID: the user file records the scenario as finished, as the end of a game
// does, which opens the scenario that needs it.
bool FinishScenario(const std::vector<std::string_view>& w, std::string& error) {
  if (w.size() != 1 || w[0].empty()) {
    error = "expected finish-scenario ID";
    return false;
  }
  UserManager::UnlockDrama(std::string(w[0]));
  if (!UserManager::IsFinishedDrama(std::string(w[0]))) {
    error = "the user file did not take " + std::string(w[0]);
    return false;
  }
  return true;
}

}  // namespace

std::optional<bool> Run(std::string_view cmd, const std::vector<std::string_view>& w, std::string& error) {
  if (cmd == "expect-slot") return ExpectSlot(w, error);
  if (cmd == "finish-scenario") return FinishScenario(w, error);
  return std::nullopt;
}

}  // namespace driverbarracks
