#include "economy/house/HouseData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/Const.h"
#include "core/rules/HouseConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "economy/house/HouseHooks.h"
#include "engine/Random.h"

namespace {

// Hunger starts to cost inhabitants after this many short rounds in a row...
constexpr int kHungerGraceRounds = 8;
// ...and only in totems whose houses hold at least this many inhabitants.
constexpr int kHungerLossPopulation = 100;
// One unit of food feeds ten inhabitants a round.
constexpr int kPeoplePerFood = 10;

void CountPlayerEvent(const std::string& id, int num, const std::string& subId) {
  StateHooks::addPlayerEvent(id, num, subId);
}

void RefreshHud() {
  StateHooks::refreshHud();
}

// A figure for the weekly report, or a developer-log line while no report is installed.
void Report(const std::function<void(int, int)>& hook, const char* what, int totemMid, int count) {
  if (hook) {
    hook(totemMid, count);
  } else {
    DevelopHelper::Log(std::string("house report not installed: ") + what + " " + std::to_string(count) + " at totem " +
                       std::to_string(totemMid));
  }
}

// The houses of a known totem; none outside every area or for an unknown id.
engine::serial::List<std::shared_ptr<HouseData>> TotemHouses(int totemMid) {
  if (totemMid < 0 || !GameManager::TotemItems.count(totemMid)) return nullptr;
  return GameManager::GetTotemHouses<HouseData>(totemMid);
}

int TotemPopulation(int totemMid) {
  int sum = 0;
  for (const auto& house : TotemHouses(totemMid)) sum += house->currentPopulation;
  return sum;
}

// part / whole for a fill bar: in float, 0 without a whole, clamped to 0..1.
float Fill(int part, int whole) {
  if (whole <= 0) return 0.0f;
  float f = static_cast<float>(part) / static_cast<float>(whole);
  return std::clamp(f, 0.0f, 1.0f);
}

// A uniform 0, 1 or 2.
int SmallDraw() { return engine::Random::Range(0, 3); }

}  // namespace

int HouseData::MaxPopulation() const {
  auto row = KivaConfigReader::HouseConfig::Find(PrefabId, Lv);
  if (!row) {
    DevelopHelper::LogError("cant find houseconfig:" + std::string(PrefabId) + ":" + std::to_string(Lv));
    return 0;
  }
  return row->MaxPopulation;
}

void HouseData::PassOneRound() {
  roundHavePeopleOut = false;
  UseFood();
  if (isOn && currentPopulation < MaxPopulation() && State == BuildingState::Idle) AddPeople();
  MapBuildingData::PassOneRound();
}

void HouseData::UseFood() {
  if (currentPopulation < 1) {
    hungryRound = 0;
    return;
  }
  const int totem = BelongTotemMid();
  const bool mine = IsPlayerItem();
  const int need = currentPopulation / kPeoplePerFood;
  // Nothing to eat is always a full meal, whatever the warehouses hold.
  SingleReward missing(Const::FoodStr, 0, 0);
  bool fed = need <= 0 || GameTribeAssetManager::TryUseAsset(totem, SingleReward(Const::FoodStr, need, 0), missing);
  if (fed) {
    if (mine) Report(HouseHooks::peopleUseFoodInfo, "food eaten", totem, need);
    hungryRound = 0;
    return;
  }
  if (mine) Report(HouseHooks::peopleUseFoodInfo, "food eaten", totem, need - missing.count);
  roundHavePeopleOut = true;
  hungryRound += 1;
  if (hungryRound >= kHungerGraceRounds && !GameManager::IsFreshDrama() && TotemPopulation(totem) >= kHungerLossPopulation) {
    // 10 % of the inhabitants in the ninth short round, 10 points more each round, all from the
    // eighteenth on; workers are never lost.
    float share = std::min(static_cast<float>(hungryRound - kHungerGraceRounds) / 10.0f, 1.0f);
    int byShare = static_cast<int>(share * static_cast<float>(currentPopulation));
    int loss = std::max(0, std::min(FreePeople(), byShare));
    currentPopulation -= loss;
    if (mine) Report(HouseHooks::deadPeopleInfo, "people lost", totem, loss);
  }
  // Each missing unit of food left ten inhabitants hungry.
  if (mine) Report(HouseHooks::addHungryPeopleInfo, "hungry people", totem, missing.count * kPeoplePerFood);
}

void HouseData::AddPeople() {
  if (roundHavePeopleOut) return;
  int n = OutPeople();
  const int max = MaxPopulation();
  if (currentPopulation + n > max) n = max - currentPopulation;
  // A house already above its capacity keeps its people; growth never takes any away.
  n = std::max(n, 0);
  currentPopulation += n;
  RebindView();
  if (IsPlayerItem()) {
    CountPlayerEvent("hirepeople", n, "0");
    Report(HouseHooks::addPeopleInfo, "newcomers", BelongTotemMid(), n);
  }
}

int HouseData::OutPeople() {
  const int totem = BelongTotemMid();
  const int population = TotemPopulation(totem);
  int base = 0;
  if (population < 50) {
    base = 50;
  } else if (population < 150) {
    base = 30 + SmallDraw();
  } else {
    int draw = SmallDraw();
    base = draw + (totem >= 0 ? GameManager::GetTotemBuildingValue(totem) : 0) / 50;
  }
  return base + SmallDraw();
}

bool HouseData::HirePeople(int number, int& last) {
  if (number <= 0) {
    last = 0;
    return true;
  }
  const int free = FreePeople();
  if (free < number) {
    workPeople = currentPopulation;
    last = number - free;
    return false;
  }
  workPeople += number;
  last = 0;
  return true;
}

void HouseData::ExecuteFilishBuilding() {
  MapBuildingData::ExecuteFilishBuilding();
  if (IsPlayerItem()) CountPlayerEvent("buildhousefinish", 1, std::to_string(BelongTotemMid()));
}

void HouseData::SetRecruiting(bool on) {
  isOn = on;
  StartIdle(9999);
  JudgeIsFilished();
  if (on && IsPlayerItem()) CountPlayerEvent("buildwork", 1, PrefabId);
  RefreshHud();
}

void HouseData::FastMoveIn() {
  currentPopulation = MaxPopulation();
  RebindView();
  RefreshHud();
}

float HouseData::PopulationFill() const { return Fill(currentPopulation, MaxPopulation()); }

float HouseData::WorkFill() const { return Fill(workPeople, MaxPopulation()); }
