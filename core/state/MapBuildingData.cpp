/*
 * Moves a building through its states: a Start method sets the timers and state, PassOneRound
 * counts FinishTime down, and JudgeIsFilished picks the finish handler once it reaches zero. Most
 * handlers then park the record in a finished state until an Execute method accepts the result.
 * Damage feeds the same weekly step, because the flags it sets make PassOneRound hold back the
 * countdown and healing. A hero and locked workers stay tied to the building from PutHeroIn and
 * HirePeople until Release lets them go.
 */
#include "core/state/MapBuildingData.h"

#include <limits>

#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "core/rules/HealthConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/IntMath.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "engine/DevLog.h"

namespace {

// This is an ordinary timer value that counts down like any other. Idle renews it through
// FilishIdle when it runs out, while the finished states fall to the default branch of
// JudgeIsFilished and stay as they are.
constexpr int kWaitForPlayer = 9999;

// The hero of the state with that id; none (logged) when the state has no such hero, which
// stands for the null hero: nothing done to it is kept.
std::shared_ptr<HeroData> FindHero(const std::string& onlyId) {
  if (!GameManager::pdata) return nullptr;
  for (const auto& hero : GameManager::pdata->heros) {
    if (hero && hero->OnlyId == onlyId) return hero;
  }
  engine::DevLog::Log("hero not in the game: " + onlyId);
  return nullptr;
}

void CountPlayerEvent(const std::string& id, const std::string& subId) {
  StateHooks::addPlayerEvent(id, 1, subId);
}

// Products that cannot exceed the int range.
int Times(int value, int factor) {
  // The product is formed in 64 bits and then clamped: 1000000000 times 3 gives 2147483647 instead
  // of overflowing.
  long long p = static_cast<long long>(value) * factor;
  if (p > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (p < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(p);
}

}  // namespace

MapItem* MapBuildingData::Item() { return MapItemData::Item(); }

std::string MapBuildingData::PartyId() {
  // This branch also ends the lookup below, which calls PartyId on the totem it found; without it
  // a totem would search for its own totem.
  if (RecordKinds::IsTotem(*this)) return MapItemData::PartyId();
  auto totem = GameManager::GetBelongTotemRecord(TilePosition);
  if (!totem) return Const::WildTotemParyt;
  std::string owner = totem->PartyId();
  _partyId = owner;
  return owner;
}

void MapBuildingData::PassOneRound() {
  // With notInDamageRound at 2, the first step neither counts nor heals, the second heals and
  // clears the flag, and the third counts down again.
  bool countDown = true;
  bool heal = true;
  if (wasDamage) {
    // A hit pauses the timers; the round in which the pause ends counts no time either.
    notInDamageRound = intmath::WrapSub(notInDamageRound, 1);
    countDown = false;
    if (notInDamageRound > 0) {
      heal = false;
    } else {
      wasDamage = false;
    }
  }
  // The timer comes from the save and may be anything: it wraps as the game's ints do.
  if (countDown) FinishTime = intmath::WrapSub(FinishTime, 1);
  if (heal && State != BuildingState::Building) {
    // The raw pointer stays valid because Health() stores the object in _health before returning
    // it.
    HealthData* health = _health && _health->MaxHp() != 0 ? _health.get() : Health().get();
    // Healing is a tenth of the maximum in whole points, so a maximum of 95 gives 9.
    if (health && health->Hp() < health->MaxHp()) OnCured(health->MaxHp() / 10);
  }
  // The check runs even during a damage pause, so a timer already at zero still finishes.
  JudgeIsFilished();
  if (StateHooks::seasonChangedThisRound()) RebindView();
}

int MapBuildingData::CurrentHp() {
  auto health = Health();
  return health ? health->Hp() : 0;
}

bool MapBuildingData::IsDead() {
  auto health = Health();
  // Without a health row CurrentHp gives 0, yet the building does not count as dead, so a hit does
  // not go on to Dead.
  return health ? health->IsDead() : false;
}

DamagePackage MapBuildingData::Damage(IAttack* attacker, engine::serial::List<SkillData> attackerSkills) {
  wasDamage = true;
  // Each hit starts the pause at its full length again rather than adding to it.
  notInDamageRound = Const::damageRecoverRound;
  int dmg = StateHooks::normalDamage(attacker, this, attackerSkills, engine::serial::List<SkillData>());
  // The two factors multiply: a hit of 7 on a Party1 building under construction becomes 21, then
  // 210 in the fresh drama.
  if (State == BuildingState::Building) dmg = Times(dmg, 3);
  if (GameManager::IsFreshDrama() && PartyId() == "Party1") dmg = Times(dmg, 10);
  if (auto health = Health()) health->Damage(dmg);
  // The steps after Dead still read Mid and PartyId, so the record must outlive its removal from
  // the map.
  if (IsDead()) Dead(attacker);
  // The cast goes sideways from IAttack to the record class of the same object, and gives null
  // when the attacker has no such base.
  if (auto* record = dynamic_cast<MapItemData*>(attacker)) {
    // A tribe tearing down its own building moves no relation.
    if (record->PartyId() != PartyId()) StateHooks::onBuildingDamage(record->PartyId(), PartyId(), dmg);
  } else {
    engine::DevLog::Log("building " + std::to_string(Mid) + " hit by an attacker that is no map item");
  }
  return DamagePackage(dmg, 0, std::move(attackerSkills), engine::serial::List<SkillData>());
}

void MapBuildingData::OnCured(int value) {
  if (auto health = Health()) health->Cure(value);
  RebindView();
}

void MapBuildingData::JudgeIsFilished() {
  // Handlers must set a new state or timer, or they would run again at the next check. Finished
  // and broken states have no case, so their results are not applied twice.
  if (FinishTime <= 0) {
    switch (State) {
      case BuildingState::Idle: FilishIdle(); break;
      case BuildingState::Building: FilishBuilding(); break;
      case BuildingState::Uping: FilishUping(); break;
      case BuildingState::Working: FilishWorking(); break;
      case BuildingState::Crashing: FilishCrash(); break;
      default: break;
    }
    return;
  }
  if (State == BuildingState::Building || State == BuildingState::Uping || State == BuildingState::Working) RebindView();
}

namespace {

// "[totem]的[building]" + what finished, for the weekly report.
std::string BuildLine(MapBuildingData& b, const char* what) {
  // This name stands for a building outside every totem area, and also for one whose totem record
  // is not found.
  std::string totemName = "野区";
  if (b.BelongTotemMid() >= 0) {
    if (auto totem = GameManager::FindTotemRecord(b.BelongTotemMid())) totemName = RecordKinds::TotemName(*totem);
  }
  // The caller's text must begin with the bracket that closes the building name, as in "]已建造完成".
  return "[" + totemName + "]的[" + b.Name() + what;
}

void ReportBuildLine(MapBuildingData& b, const char* what) {
  StateHooks::addBuildInfo(BuildLine(b, what));
}

}  // namespace

void MapBuildingData::FilishBuilding() {
  // Experience is paid before Release, which empties heroOnlyId and would leave nobody to reward.
  if (ContainHero()) {
    auto row = BuildConfig();
    if (auto hero = FindHero(heroOnlyId); hero && row) hero->AddExp(row->HeroExp);
  }
  State = BuildingState::FilishBuilding;
  FinishTime = kWaitForPlayer;
  Release();
  RebindView();
  if (IsPlayerItem()) {
    CountPlayerEvent("buildprefinish", PrefabId);
    ReportBuildLine(*this, "]已建造完成");
  }
}

void MapBuildingData::FilishUping() {
  if (ContainHero()) {
    auto row = BuildConfig();
    if (auto hero = FindHero(heroOnlyId); hero && row) hero->AddExp(row->HeroExp);
  }
  State = BuildingState::FilishUping;
  FinishTime = kWaitForPlayer;
  Release();
  RebindView();
  if (IsPlayerItem()) {
    // Lv rises only when the player accepts in ExecuteFilishUping, so the event names the coming
    // level: 4 for a building still at 3.
    CountPlayerEvent("buildup", std::to_string(Lv + 1));
    ReportBuildLine(*this, "]已升级完成");
  }
}

void MapBuildingData::FilishWorking() {
  if (ContainHero()) {
    auto row = BuildConfig();
    if (auto hero = FindHero(heroOnlyId); hero && row) hero->AddExp(row->HeroExp);
  }
  State = BuildingState::FilishSth;
  FinishTime = kWaitForPlayer;
  Release();
  RebindView();
  if (IsPlayerItem()) ReportBuildLine(*this, "]已生产完成");
}

void MapBuildingData::FilishIdle() { StartIdle(kWaitForPlayer); }

// The view shows the finished demolition only at its next refresh (intended).
void MapBuildingData::FilishCrash() {
  // Unlike the other finish handlers, this one does not call Release; the hero and workers stay
  // until ExecuteFinishCrash.
  State = BuildingState::FinishCrash;
  FinishTime = kWaitForPlayer;
}

void MapBuildingData::StartBuilding() {
  State = BuildingState::Building;
  // A missing row gives a time of 0, so the next finish check completes the building.
  FinishTime = TargetTime = BuildingTime();
  if (GameManager::pdata && IsPlayerItem()) {
    CountPlayerEvent("build", PrefabId);
    // Only times above 1 are cut, so the tip appears only when something was really shortened.
    if (GameManager::IsFreshDrama() && TargetTime > 1) {
      FinishTime = TargetTime = 1;
      Util::ShowTipHook("在新手教程中，建造时间已为您缩短了");
    }
  }
  if (GameManager::pdata) RebindView();
}

void MapBuildingData::StartIdle(int time) {
  FinishTime = TargetTime = time;
  State = BuildingState::Idle;
  RebindView();
}

void MapBuildingData::StartUping(int time) {
  FinishTime = TargetTime = time;
  State = BuildingState::Uping;
  if (IsPlayerItem()) CountPlayerEvent("upbuild", PrefabId);
  RebindView();
}

void MapBuildingData::StartCrash(int time) {
  FinishTime = TargetTime = time;
  State = BuildingState::Crashing;
  RebindView();
}

void MapBuildingData::StartWorking(int time) {
  FinishTime = TargetTime = time;
  State = BuildingState::Working;
  RebindView();
}

void MapBuildingData::ExecuteFilishBuilding() {
  StartIdle(kWaitForPlayer);
  if (!IsPlayerItem()) return;
  if (auto info = Information()) {
    // StartBuilding sends the same event id with the template id; here the sub id is the type
    // name, so listeners must tell them apart by it.
    CountPlayerEvent("build", BuildingTypeName(info->Type));
  }
  CountPlayerEvent("buildfinish", PrefabId);
}

void MapBuildingData::ExecuteFilishUping() {
  StartIdle(kWaitForPlayer);
  Lv = Lv + 1 < kTopLevel ? Lv + 1 : kTopLevel;
  // StartIdle has already bound the view with the old level, so it is bound again after Lv
  // changes.
  RebindView();
  if (IsPlayerItem()) CountPlayerEvent("upbuildfinish", PrefabId);
}

bool MapBuildingData::ExecuteGetWorkBack(std::vector<SingleReward>& rewards) {
  rewards.clear();
  return false;
}

void MapBuildingData::ExecuteFinishCrash() {
  Release();
  State = BuildingState::Broken;
  GameManager::CrashBuilding(Mid);
}

void MapBuildingData::Dead(IAttack* /*attacker*/) {
  GameManager::CrashBuilding(Mid);
  if (MapItem* view = Item()) StateHooks::clearView(*view);
}

void MapBuildingData::HirePeople(const std::vector<PeopleLockData>& locks) {
  // New locks are added to those already held. The houses' worker counts are not touched here, so
  // the caller must have taken the people from them.
  auto& list = PeopleLock();
  for (const auto& lock : locks) list.Add(lock);
}

void MapBuildingData::Release() {
  if (ContainHero()) {
    if (auto hero = FindHero(heroOnlyId)) hero->LocalMid = 0;
    heroOnlyId = "";
  }
  auto& locks = PeopleLock();
  // Houses that are gone or are no longer houses are skipped. Clearing the list afterwards keeps a
  // second Release from returning the same workers twice.
  for (const auto& lock : locks) {
    std::shared_ptr<MapItemData> house;
    if (GameManager::TryGetItemData(lock.HouseMid, house) && RecordKinds::IsHouse(*house)) {
      RecordKinds::GiveBackWorkers(*house, lock.Count);
    }
  }
  locks.Clear();
}

void MapBuildingData::PutHeroIn(const std::string& id) {
  if (id != Const::nullHeroID) {
    // The link is kept on both sides, LocalMid in the hero and heroOnlyId here. A hero already
    // inside is not freed, so Release has to come before a swap.
    if (auto hero = FindHero(id)) hero->LocalMid = Mid;
  }
  heroOnlyId = id;
}

std::shared_ptr<const KivaConfigReader::BuildingInfoConfig> MapBuildingData::GetConfig(int lv) const {
  return KivaConfigReader::BuildingInfoConfig::Find(PrefabId, lv);
}

int MapBuildingData::BuildingTime() const {
  auto row = BuildConfig();
  return row ? row->Uptime : 0;
}

int MapBuildingData::UpTime() const {
  // The time to reach a level stands in that level's own row: a building at level 3 reads row 4.
  auto row = UpConfig();
  return row ? row->Uptime : 0;
}

int MapBuildingData::BuildingPeople() const {
  auto row = BuildConfig();
  return row ? row->People : 0;
}

int MapBuildingData::TypeBelong() const {
  auto row = BuildConfig();
  return row ? row->TypeBelong : 0;
}

bool MapBuildingData::FirstFree() const {
  auto row = BuildConfig();
  return row && row->FirstFree == 1;
}

int MapBuildingData::MaxLv() const {
  auto row = BuildConfig();
  // A missing row gives 0, which makes CanUping false at level 0 and above.
  return row ? row->MaxLv : 0;
}

std::shared_ptr<HealthData> MapBuildingData::Health() {
  // The row is read only while there are no usable hit points, so a later change of Lv does not
  // replace them. A failed lookup stores nothing and is tried again at the next call.
  if (_health && _health->MaxHp() != 0) return _health;
  auto row = KivaConfigReader::HealthConfig::Find(PrefabId, Lv);
  if (!row) return nullptr;
  _health = std::make_shared<HealthData>(row->MaxHp);
  return _health;
}
