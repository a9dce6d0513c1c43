/*
 * Checks and runs the one scripted effect line: Run makes sure a map is up, then Damage parses the
 * words and shows the number at the tile's world position.
 */
#include "app/EffectCommands.h"

#include <charconv>
#include <vector>

#include "core/grid/Dot.h"
#include "core/state/GameManager.h"
#include "map/MapManager.h"
#include "map/fbx/FbxManager.h"

namespace effectcommands {
namespace {

// Keeps tile numbers well within int, so the casts to int below lose nothing.
constexpr long kMaxTile = 100000;

bool Damage(const std::vector<std::string_view>& w, std::string& error) {
  long x = 0, y = 0, num = 0;
  if (w.size() != 3 || !Whole(w[0], x, -kMaxTile, kMaxTile) || !Whole(w[1], y, -kMaxTile, kMaxTile) ||
      !Whole(w[2], num, 0, 1000000000)) {
    error = "expected fbx-damage X Y NUM with whole numbers, NUM at least 0";
    return false;
  }
  if (!FbxManager::Instance) {
    error = "no map is shown";
    return false;
  }
  FbxManager::Instance->ShowDamage(static_cast<int>(num), Dot(static_cast<int>(x), static_cast<int>(y)).WorldPosition());
  return true;
}

}  // namespace

bool Whole(std::string_view s, long& v, long lo, long hi) {
  // from_chars stops at the first character it cannot use, so "12a" fails the end test; v may be
  // changed even when the answer is false.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && v >= lo && v <= hi;
}

bool Handles(std::string_view cmd) { return cmd == "fbx-damage"; }

bool Run(std::string_view cmd, const std::vector<std::string_view>& w, std::string& error) {
  if (!GameManager::pdata || !MapManager::Instance) {
    error = "no map is shown";
    return false;
  }
  (void)cmd;
  return Damage(w, error);
}

}  // namespace effectcommands
