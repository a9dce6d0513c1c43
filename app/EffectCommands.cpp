#include "app/EffectCommands.h"

#include <charconv>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/grid/Dot.h"
#include "core/state/GameManager.h"
#include "core/state/HealthData.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/MapManager.h"
#include "map/fbx/FbxManager.h"
#include "military/troop/SoilderHealthData.h"
#include "military/troop/SoilderItemHealth.h"

namespace effectcommands {
namespace {

constexpr const char* kBarTemplate = "building2d/soilderHpBar";
constexpr long kMaxTile = 100000;

bool Whole(std::string_view s, long& v, long lo, long hi) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && v >= lo && v <= hi;
}

// The player's first hero, or none.
std::string FirstHero() {
  const std::string me = GameManager::PlayerPartyId();
  for (const auto& h : GameManager::pdata->heros)
    if (h && h->LocalParty == me) return std::string(h->OnlyId);
  return {};
}

bool TroopBar(const std::vector<std::string_view>& w, std::string& error) {
  long x = 0, y = 0, soldiers = 0, max = 0;
  int state = 0;
  if (w.size() >= 5) {
    if (w[4] == "idle") state = SoilderItemHealth::kMayAct;
    if (w[4] == "acted") state = SoilderItemHealth::kActed;
    if (w[4] == "enemy") state = SoilderItemHealth::kEnemy;
  }
  if (w.size() < 5 || !Whole(w[0], x, -kMaxTile, kMaxTile) || !Whole(w[1], y, -kMaxTile, kMaxTile) ||
      !Whole(w[3], max, 1, 1000000) || !Whole(w[2], soldiers, 0, max) || state == 0) {
    error = "expected troop-bar X Y SOLDIERS MAX STATE [+BUFF|-DEBUFF ...] with 0 <= SOLDIERS <= MAX and STATE "
            "idle, acted or enemy";
    return false;
  }
  auto health = std::make_shared<SoilderHealthData>(static_cast<int>(max), FirstHero(), 15);
  health->Hp(static_cast<int>(soldiers));
  for (std::size_t i = 5; i < w.size(); ++i) {
    if (w[i].size() < 2 || (w[i][0] != '+' && w[i][0] != '-')) {
      error = "a buff is written +ID and a debuff -ID, not " + std::string(w[i]);
      return false;
    }
    auto b = std::make_shared<BuffData>(std::string(w[i].substr(1)), 1);
    w[i][0] == '+' ? health->AddBuff(std::move(b)) : health->AddDeBuff(std::move(b));
  }
  engine::GameObject* holder = engine::GameObject::Create("troopBar " + std::to_string(x) + "," + std::to_string(y));
  holder->SetPosition(Dot(static_cast<int>(x), static_cast<int>(y)).WorldPosition());
  engine::GameObject* bar = engine::Templates::Instantiate(kBarTemplate, holder);
  if (!bar) {
    engine::World::Destroy(holder);
    error = std::string("the troop bar template ") + kBarTemplate + " is missing";
    return false;
  }
  const nlohmann::json settings = {{"barUI", bar->name}};
  auto* view = dynamic_cast<SoilderItemHealth*>(holder->AddComponent(std::make_unique<SoilderItemHealth>(), &settings));
  view->Refresh(health, state);
  return true;
}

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

bool Handles(std::string_view cmd) { return cmd == "troop-bar" || cmd == "fbx-damage"; }

bool Run(std::string_view cmd, const std::vector<std::string_view>& w, std::string& error) {
  if (!GameManager::pdata || !MapManager::Instance) {
    error = "no map is shown";
    return false;
  }
  return cmd == "troop-bar" ? TroopBar(w, error) : Damage(w, error);
}

}  // namespace effectcommands
