/*
 * Runs one barracks slot: its soldiers eat, recruits are paid for, construction timers run down,
 * and the whole slot can march out as a troop. The slot stores ids of its barracks and hero, so
 * both are looked up through GameManager. A pass wraps the barracks in an Owner shared by UseFood,
 * Hire and SoilderAdd, then JudgeState advances the timer set by StartBuilding or StartUp and ends
 * the work. The three commands meet in SendOut, which moves the soldier count into a
 * SoilderItemData and leaves the slot empty.
 */
#include "military/barracks/SoilderHouseDotData.h"

#include <algorithm>

#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/rules/SoilderHouseDotConfig.h"
#include "core/services/GameAnalysisHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "engine/DevLog.h"
#include "engine/Random.h"
#include "flow/report/GameEventManager.h"
#include "map/MapManager.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"

// ---- Reads

std::shared_ptr<SoilderHouseData> SoilderHouseDotData::BelongHouseData() const {
  return GameManager::GetItemData<SoilderHouseData>(SoilderHouseMid);
}

// The barracks must not be null, as the initializers read through it. They use the member `house`,
// not the moved-from `h`, which works because `house` is declared before the other two.
SoilderHouseDotData::Owner::Owner(std::shared_ptr<SoilderHouseData> h)
    : house(std::move(h)), totemMid(house->BelongTotemMid()), isPlayer(house->PartyId() == GameManager::PlayerPartyId()) {}

// A negative value means not read yet. The first call stores the totem's value, or 0 without a
// totem, and later calls on the same Owner reuse it.
int SoilderHouseDotData::Owner::BuildingValue() {
  if (totemBuildingValue < 0) totemBuildingValue = totemMid >= 0 ? GameManager::GetTotemBuildingValue(totemMid) : 0;
  return totemBuildingValue;
}

std::shared_ptr<const KivaConfigReader::SoilderHouseDotConfig> SoilderHouseDotData::Config() const {
  return KivaConfigReader::SoilderHouseDotConfig::Find(Lv);
}

int SoilderHouseDotData::MaxSoilder() const {
  auto row = Config();
  return row ? row->MaxSoilder : 0;
}

int SoilderHouseDotData::DotMilitartPower() const { return GameAnalysisHelper::GetMilitartPower(CurrentSoilderCount, Type); }

int SoilderHouseDotData::SoilderAdd() {
  auto house = BelongHouseData();
  if (!house) return 0;
  Owner owner(house);
  return SoilderAdd(owner);
}

// With a building value of 120 the last term is 2, so a round brings 2 to 6 soldiers. With 97
// soldiers and room for 100, a draw of 5 is cut to 3.
int SoilderHouseDotData::SoilderAdd(Owner& owner) {
  int n = engine::Random::Range(0, 3) + engine::Random::Range(0, 3) + owner.BuildingValue() / 50;
  const int max = MaxSoilder();
  if (n + CurrentSoilderCount > max) n = max - CurrentSoilderCount;
  // A slot already over its capacity (its level lowered under it) recruits nobody and pays
  // nothing back.
  return std::max(n, 0);
}

std::shared_ptr<HeroData> SoilderHouseDotData::Hero() const {
  return HeroOnlyId.empty() ? nullptr : GameManager::GetHero(HeroOnlyId);
}

// The inner division drops the remainder first: 95 food missing counts as 9, and r = 50 gives 4.5,
// cut to 4 dead. Less than 10 missing kills nobody.
int SoilderHouseDotData::HungerLoss(float r, int missingFood) {
  return static_cast<int>(r / 100.0f * static_cast<float>(missingFood / 10));
}

// ---- The weekly pass

void SoilderHouseDotData::PassOneRound() {
  auto house = BelongHouseData();
  // Without its barracks the slot has no totem to feed or pay from, but a running construction
  // still advances.
  if (!house) {
    JudgeState();
    return;
  }
  Owner owner(house);
  PassOneRound(owner);
}

// Feeding comes first, so this round's recruits do not eat yet, and places freed by hunger can be
// filled in the same round.
void SoilderHouseDotData::PassOneRound(Owner& owner) {
  UseFood(owner);
  if (IsOnHiring) Hire(owner);
  JudgeState();
}

void SoilderHouseDotData::ExecuteUseFood() {
  if (auto house = BelongHouseData()) {
    Owner owner(house);
    UseFood(owner);
  }
}

void SoilderHouseDotData::ExecuteHire() {
  if (auto house = BelongHouseData()) {
    Owner owner(house);
    Hire(owner);
  }
}

void SoilderHouseDotData::UseFood(Owner& owner) {
  if (CurrentSoilderCount <= 0) return;
  const bool mine = owner.isPlayer;
  // The player's soldiers eat a ration for two, the other tribes' one for twenty.
  const int ration = CurrentSoilderCount / (mine ? 2 : 20);
  // Integer division lets small groups eat nothing: one soldier of the player, or up to 19 of
  // another tribe.
  if (ration <= 0) return;
  const int totem = owner.totemMid;
  SingleReward missing(Const::FoodStr, 0, 0);
  if (GameTribeAssetManager::TryUseAsset(totem, SingleReward(Const::FoodStr, ration, 0), missing)) {
    if (mine) GameEventManager::PeopleUseFoodInfo(totem, ration);
    return;
  }
  if (mine) GameEventManager::PeopleUseFoodInfo(totem, ration - missing.count);
  // Nobody starves in the tutorial.
  if (GameManager::IsFreshDrama()) return;
  // 100 soldiers of the player need 50 food. With 30 missing and a draw of 60, 0.6 * 3 is cut to 1
  // dead. The cap keeps the count from going below 0.
  const int loss = std::min(HungerLoss(engine::Random::Range(20.0f, 100.0f), missing.count), CurrentSoilderCount);
  CurrentSoilderCount -= loss;
  if (mine) GameEventManager::DeadSoilderInfo(totem, loss);
}

// A round is paid in full or not at all. When the totem can't pay, recruiting stays on and the
// next round tries again with a new draw.
void SoilderHouseDotData::Hire(Owner& owner) {
  auto pay = DataConstructor::GetHeroPay(Type);
  if (!pay) {
    engine::DevLog::Error("barracks " + std::to_string(SoilderHouseMid) + " slot " + std::to_string(Index) +
                          ": no hiring cost for its troop type, nobody recruited");
    return;
  }
  const bool mine = owner.isPlayer;
  const int totem = owner.totemMid;
  // Drawn once and kept, because every call draws anew: the price, the added soldiers and the
  // report must agree on one number.
  const int n = SoilderAdd(owner);
  const std::vector<SingleReward> cost = SingleReward::TimeList(pay->HirePayment, static_cast<float>(n));
  std::vector<SingleReward> more;
  if (!GameTribeAssetManager::EnoughGoodsListInTotem(totem, cost, more)) {
    if (mine) GameEventManager::HireLackInfo(totem);
    return;
  }
  GameTribeAssetManager::UseTribeAssetsIncludeKillPeople(totem, owner.house, cost);
  const int max = MaxSoilder();
  // SoilderAdd has already cut n to the free room, so 48 soldiers plus 2 in a slot for 50 counts
  // as full. A missing capacity row gives a maximum of 0, which also counts as full and ends
  // recruiting.
  const bool full = n + CurrentSoilderCount >= max;
  if (!full) {
    CurrentSoilderCount += n;
  } else {
    // Taking the larger value keeps the soldiers of a slot that was already over its capacity.
    CurrentSoilderCount = std::max(CurrentSoilderCount, max);
  }
  if (mine) {
    GameEventManager::AddSoilderInfo(totem, SoilderHireDailyInfoData{n, cost});
    StateHooks::addPlayerEvent("hiresoilder", n, HeroTypeName(Type));
  }
  if (full) StopHire();
}

// A negative LastTime stands still. A slot without work goes from 0 to -1 and is set back to 0
// below, so it does not slip into that frozen state. Work started with 1 ends at the next call.
void SoilderHouseDotData::JudgeState() {
  if (LastTime < 0) return;
  LastTime -= 1;
  if (LastTime > 0) return;
  LastTime = 0;
  if (State == SoilderHosueDotState::Uping) {
    FinishUp();
  } else if (State == SoilderHosueDotState::Building) {
    FinishBuilding(Type);
  }
}

// ---- Construction and recruiting

void SoilderHouseDotData::StartBuilding(HeroType tp) {
  // The type is stored at the start, so the pages can show what is being built, and JudgeState
  // passes it back to FinishBuilding.
  Type = tp;
  State = SoilderHosueDotState::Building;
  LastTime = TargetTime = 1;
}

void SoilderHouseDotData::FinishBuilding(HeroType tp) {
  Type = tp;
  IsBuilt = true;
  State = SoilderHosueDotState::Idle;
  Lv = 1;
  TargetTime = 0;
}

void SoilderHouseDotData::StartUp() {
  State = SoilderHosueDotState::Uping;
  LastTime = TargetTime = 1;
}

void SoilderHouseDotData::FinishUp() {
  TargetTime = 0;
  State = SoilderHosueDotState::Idle;
  Lv += 1;
}

// The soldier count and the recruiting hero are left alone. The detail page therefore refuses to
// tear down a slot that recruits or still holds soldiers.
void SoilderHouseDotData::Crash() {
  TargetTime = 0;
  IsBuilt = false;
  State = SoilderHosueDotState::Idle;
  Lv = 0;
  Type = HeroType::Null;
}

// The id must belong to an existing hero, since the lookup is used unchecked. Pointing LocalMid at
// the barracks records where the hero is.
void SoilderHouseDotData::OpenHire(const std::string& honlyid) {
  IsOnHiring = true;
  GameManager::GetHero(honlyid)->LocalMid = SoilderHouseMid;
  HeroOnlyId = honlyid;
}

void SoilderHouseDotData::StopHire() {
  IsOnHiring = false;
  // The hero is released before the id is cleared, because the id is the way to find him. A second
  // call finds it empty and releases nobody.
  if (!HeroOnlyId.empty()) GameManager::GetHero(HeroOnlyId)->Release();
  HeroOnlyId = "";
}

// ---- Sending out

bool SoilderHouseDotData::AttackCommand(Dot originPos, const std::string& partyId, const std::string& heroOnlyId,
                                        int soilderHouseMid, int targetTotemMid) {
  return SendOut(SoilderMissionType::Attack, originPos, partyId, heroOnlyId, soilderHouseMid, targetTotemMid);
}

bool SoilderHouseDotData::DefenceCommand(Dot originPos, const std::string& partyId, const std::string& heroOnlyId,
                                         int soilderHouseMid, int totemMid) {
  return SendOut(SoilderMissionType::Defence, originPos, partyId, heroOnlyId, soilderHouseMid, totemMid);
}

bool SoilderHouseDotData::PlunderCommand(Dot originPos, const std::string& partyId, const std::string& heroOnlyId,
                                         int soilderHouseMid, int targetTotemMid) {
  return SendOut(SoilderMissionType::Plunder, originPos, partyId, heroOnlyId, soilderHouseMid, targetTotemMid);
}

bool SoilderHouseDotData::SendOut(SoilderMissionType mission, Dot originPos, const std::string& partyId,
                                  const std::string& heroOnlyId, int soilderHouseMid, int targetTotemMid) {
  // The moving-unit index holds one unit a tile: a second one there would hide the first.
  if (auto* standing = GameManager::AllMovementDataByDotCache.Find(originPos); standing && *standing && !(*standing)->IsGarbage)
    return false;
  // Recruiting ends before the leader gets his new place below. If the recruiting hero himself
  // leads, a later release would come after he had joined the troop.
  if (IsOnHiring) StopHire();
  const int mid = GameManager::GetMid(BuildingType::Movement);
  auto troop = std::make_shared<SoilderItemData>(HeroTypeName(Type), mid, originPos, CurrentSoilderCount, heroOnlyId, Type,
                                                 partyId, soilderHouseMid, mission);
  if (auto party = EnemyManager::GetParty(partyId))
    party->AddOutsideSoilder(PartyOutsideSoilder(mid, troop->BelongTotemMid(), targetTotemMid));
  // With a map the troop is placed through it, otherwise it is registered in the game state alone.
  // Either way this precedes ExecuteDelegate, which needs a troop that is already in the world.
  if (MapManager::Instance) {
    MapManager::Instance->SetItemIn(troop, true);
  } else {
    GameManager::SetBuilding(troop, true);
  }
  GameManager::GetHero(heroOnlyId)->LocalMid = mid;
  switch (mission) {
    case SoilderMissionType::Attack:
      troop->DelegateType = SoilderDelegateType::KillItem;
      troop->DelegateMid = targetTotemMid;
      break;
    case SoilderMissionType::Defence:
      // A defence sets the defended totem as both origin and target, and keeps the delegate type
      // the troop was constructed with.
      troop->OriginTotemMid = troop->DelegateMid = targetTotemMid;
      break;
    case SoilderMissionType::Plunder:
      troop->DelegateType = SoilderDelegateType::Null;
      troop->DelegateMid = targetTotemMid;
      break;
  }
  // The slot is empty before the troop acts: a troop whose order sends it straight home
  // (a defence with no enemy about, a target already its tribe's) refills the slot instead of
  // losing its soldiers to a slot that still counts them.
  CurrentSoilderCount = 0;
  OutSidleSoilderMid = mid;
  troop->ExecuteDelegate();
  // The barracks is looked up after the troop has acted. If it is gone, just the redraw is
  // skipped: the troop has left, so the result is still true.
  if (auto house = GameManager::GetItemData<SoilderHouseData>(soilderHouseMid)) house->RebindView();
  return true;
}
