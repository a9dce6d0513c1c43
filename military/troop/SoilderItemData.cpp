/*
 * Carries the rules of a troop record: how it is built, fights, moves, goes home and takes
 * standing orders. In a fight DoAttack fires the hero's skills, collects the waiting attack
 * bonuses and calls the victim's Damage, which fires its own skills, works out the loss and takes
 * a killed troop out of the state. ReadySkills links these steps: fired skills that change damage
 * wait there until TakeReady removes them. The record is changed whether or not a view exists;
 * views are only told through hooks.
 */
#include "military/troop/SoilderItemData.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/AttackerConfig.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/HeroPaymentConfig.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"
#include "core/state/RecordCast.h"
#include "core/state/StateHooks.h"
#include "map/MapHooks.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/battle/AttackerColumn.h"
#include "military/battle/BattleConstructor.h"
#include "military/troop/TroopViewHooks.h"

SoilderItemData::SoilderItemData(std::string prefabId, int mid, Dot pos, int hp, std::string heroOnlyId, HeroType tp,
                                 const std::string& partyId, int belongHouseId, SoilderMissionType mission)
    : SoilderItemData(std::move(prefabId), mid) {
  TilePosition = pos;
  // Copied here and moved in the next line; the other way round HeroOnlyId would get the emptied
  // string.
  HeroOnlyId = heroOnlyId;
  Health = std::make_shared<SoilderHealthData>(hp, std::move(heroOnlyId), Const::soilderMaxOutRound);
  auto pay = DataConstructor::GetHeroPay(tp);
  // A type without a pay entry gets a move range of 0.
  Movement = std::make_shared<MovementData>(pay ? pay->MoveRange : 0);
  Attacker = std::make_shared<SoilderAttackData>();
  SoilderType = tp;
  State = SoilderState::Idle;
  SetPartyId(partyId);
  BelongSoilderHouseMid = belongHouseId;
  MissionType = mission;
}

// ---- Reads

MapItem* SoilderItemData::Item() { return MapItemData::Item(); }

bool SoilderItemData::IsAI() { return PartyId() != GameManager::PlayerPartyId(); }

int SoilderItemData::CurrentHp() { return Health ? Health->Hp() : 0; }

int SoilderItemData::MaxHp() const { return Health ? Health->MaxHp() : 0; }

// A record without Health has 0 hit points and therefore counts as dead.
bool SoilderItemData::IsDead() { return CurrentHp() <= 0; }

std::shared_ptr<const KivaConfigReader::AttackerConfig> SoilderItemData::Config() {
  return KivaConfigReader::AttackerConfig::Find(PrefabId);
}

// This and the next four reads look up one column by PrefabId at each call, so the record keeps no
// copy of the values.
int SoilderItemData::AttackValue() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::AttackValue); }

int SoilderItemData::Range() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::AttackRange); }

int SoilderItemData::FilterRange() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::FilterRange); }

int SoilderItemData::DefenceSoilderTypeValue() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::DefenceValue); }

int SoilderItemData::CrashSoilderTypeValue() { return AttackerColumn(PrefabId, &KivaConfigReader::AttackerConfig::CrashValue); }

// Overwrites State whatever it was, so a caller that wants another state must set it afterwards.
void SoilderItemData::ActionDone(bool value) {
  _activeDone = value;
  State = value ? SoilderState::Finished : SoilderState::Idle;
  if (MapItem* view = Item()) TroopViewHooks::refreshHealthBar(*view, value);
}

// Gives the shared pointer only when the state files this very object under Mid. A record already
// removed, or replaced by another with the same Mid, gets null, which keeps the callers from
// touching the other one's entry.
std::shared_ptr<MapItemData> SoilderItemData::Registered() {
  auto record = GameManager::GetItemData(Mid);
  return record.get() == this ? record : nullptr;
}

std::string SoilderItemData::HeroName() { return GameManager::GetHero(HeroOnlyId)->HeroName(); }


// ---- Combat

void SoilderItemData::OnCured(int value) {
  if (Health) Health->Cure(value);
}

// Tries the hero's skill slots for one moment: HandleReadySkill passes 1, DoAttack 2 and Damage 3.
// The log takes the text of each filled slot, fired or not, while the returned list holds only the
// skills that fired.
engine::serial::List<SkillData> SoilderItemData::CaculateWeapons(int trigglerTime, std::string& log) {
  auto hero = GameManager::GetHero(HeroOnlyId);
  log = "【" + hero->HeroName() + "】";
  // Slot 1 is the hero's own skill; a slot whose treasure is missing fires nothing.
  std::shared_ptr<WeaponData> slots[3];
  slots[0] = hero->GetSelfWeapon();
  hero->TryGetWeapon2(slots[1]);
  hero->TryGetWeapon3(slots[2]);
  auto fired = engine::serial::List<SkillData>::New();
  for (const auto& treasure : slots) {
    if (!treasure) continue;
    SkillData s;
    std::string tried;
    if (treasure->TryCallTrigger(trigglerTime, s, tried)) fired.Add(std::move(s));
    log += tried;
  }
  return fired;
}

// An id of "0" means no buff or debuff. The enemy is null when the other side is not a troop, and
// then only this troop's half applies. Changes to damage are not used here but wait in
// ReadySkills.
void SoilderItemData::ApplyFired(const SkillData& s, SoilderItemData* enemy) {
  if (!Health) return;
  if (s.BuffId != "0") Health->AddBuff(std::make_shared<BuffData>(s.BuffId, s.BuffEffectRound));
  if (s.DropDebuff) Health->DropAllDeBuff();
  if (s.RecoverHp != 0) Health->Cure(s.RecoverHp);
  if (enemy && enemy->Health) {
    if (s.DebuffId != "0") enemy->Health->AddDeBuff(std::make_shared<BuffData>(s.DebuffId, s.DebuffEffectRound));
    if (s.DropBuff) enemy->Health->DropAllBuff();
  }
  if (s.AddDamage != 0 || s.ReduceDamage != 0) ReadySkills().Add(s);
}

// Takes out the waiting skills that add damage (true) or reduce it (false), newest first. With A
// adding 5, B reducing 3 and C adding 2, a call with true returns C, A and leaves B. A skill that
// does both goes to whichever call comes first.
engine::serial::List<SkillData> SoilderItemData::TakeReady(bool attackBonus) {
  auto taken = engine::serial::List<SkillData>::New();
  auto& ready = ReadySkills();
  // Walking backwards keeps the indexes still to visit valid after RemoveAt.
  for (int i = ready.Count() - 1; i >= 0; --i) {
    const SkillData& s = ready[static_cast<std::size_t>(i)];
    if ((attackBonus ? s.AddDamage : s.ReduceDamage) == 0) continue;
    // s refers into the list, so it must be copied before its entry is removed.
    taken.Add(s);
    ready.RemoveAt(static_cast<std::size_t>(i));
  }
  return taken;
}

DamagePackage SoilderItemData::DoAttack(Dot /*commaderPos*/, IHealth* victim) {
  std::string log;
  auto fired = CaculateWeapons(2, log);
  auto* enemy = dynamic_cast<SoilderItemData*>(victim);
  // Applied before TakeReady, so a bonus fired by this attack already counts in it, and debuffs
  // are on the enemy before its loss is worked out.
  for (const SkillData& s : fired) ApplyFired(s, enemy);
  auto attackerSkills = TakeReady(true);
  DamagePackage p = victim ? victim->Damage(this, attackerSkills) : DamagePackage(0, 0, attackerSkills, {});
  if (MapItem* view = Item()) TroopViewHooks::showFbx(*view, fired);
  if (IsPlayerItem()) MapHooks::writeMsgLog(HeroName() + "所在部队开始发起攻击:" + log);
  return p;
}

DamagePackage SoilderItemData::Damage(IAttack* attacker, engine::serial::List<SkillData> attackerSkills) {
  // Read before skills and loss change the hit points; it limits leaving the state to the hit that
  // kills.
  const bool wasAlive = !IsDead();
  std::string log;
  auto fired = CaculateWeapons(3, log);
  auto* enemy = dynamic_cast<SoilderItemData*>(attacker);
  for (const SkillData& s : fired) ApplyFired(s, enemy);
  auto victimSkills = TakeReady(false);

  int loss = BattleConstructor::NormalDamage(attacker, this, attackerSkills, victimSkills);
  // The loss is held between 0 and the soldiers left after any cure just fired: 70 against 50
  // becomes 50, and -5 becomes 0. The relations, the kill event and the returned package thus
  // count only real losses.
  if (loss > CurrentHp()) loss = CurrentHp();
  if (loss < 0) loss = 0;
  if (Health) Health->Damage(loss);

  // A hit within one tribe (hunger) moves no relation: a tribe has none with itself.
  auto* attackerRecord = dynamic_cast<MapItemData*>(attacker);
  const std::string attackerParty = attackerRecord ? attackerRecord->PartyId() : std::string();
  if (attackerParty != PartyId()) StateHooks::onMovementDamage(attackerParty, PartyId(), loss);
  // Counts soldiers, not troops: a loss of 30 adds 30 even if the troop survives.
  if (enemy && enemy->IsPlayerItem()) StateHooks::addPlayerEvent("kill", loss, PartyId());

  // A troop already dead before this hit (its record not yet gone) has nothing more to lose.
  const bool died = wasAlive && IsDead();
  if (died) LeaveStateOnDeath();
  if (IsPlayerItem())
    MapHooks::writeMsgLog(HeroName() + "所在部队受到攻击:" + log + "遭受伤害:" + std::to_string(loss) + (died ? "阵亡！" : ""));
  return DamagePackage(loss, 0, std::move(attackerSkills), std::move(fired));
}

void SoilderItemData::HandleReadySkill() {
  std::string log;
  auto fired = CaculateWeapons(1, log);
  for (const SkillData& s : fired) {
    bool waiting = false;
    // A fired skill whose origin is already waiting is skipped whole, its buff and cure included,
    // so repeated calls do not pile up its bonus. A skill that changes no damage never waits and
    // can apply each time it fires.
    for (const SkillData& r : ReadySkills()) waiting = waiting || r.SkillOrigineId == s.SkillOrigineId;
    if (waiting || !Health) continue;
    if (s.BuffId != "0") Health->AddBuff(std::make_shared<BuffData>(s.BuffId, s.BuffEffectRound));
    if (s.DebuffId != "0") Health->AddDeBuff(std::make_shared<BuffData>(s.DebuffId, s.DebuffEffectRound));
    if (s.DropDebuff) Health->DropAllDeBuff();
    if (s.RecoverHp != 0) Health->Cure(s.RecoverHp);
    if (s.AddDamage != 0 || s.ReduceDamage != 0) ReadySkills().Add(s);
  }
  if (MapItem* view = Item()) TroopViewHooks::showFbx(*view, fired);
  if (IsPlayerItem()) MapHooks::writeMsgLog(log);
}

void SoilderItemData::LeaveStateOnDeath() {
  GameManager::GetHero(HeroOnlyId)->Release();
  if (auto party = EnemyManager::GetParty(PartyId())) party->RemoveOutsideSoilder(Mid);
  // CrashMovement works by Mid alone, so it is called only while that number still means this
  // record.
  if (Registered()) GameManager::CrashMovement(Mid);
  StateHooks::refreshLocationPanel();
}

// ---- Orders

void SoilderItemData::GoTo(Dot d, bool PlayMoveAnimation) {
  // Kept because the view's walk and the clearing of the tile cache both need the tile being left.
  const Dot old = TilePosition;
  TilePosition = d;
  if (PlayMoveAnimation) {
    if (MapItem* view = Item()) TroopViewHooks::showGoTo(*view, old, d, nullptr, true);
  }
  ActionDone(true);
  auto self = Registered();
  // The old tile is emptied only while it still files this troop: another unit may have taken it since.
  if (auto* entry = GameManager::AllMovementDataByDotCache.Find(old); entry && *entry == self)
    GameManager::RemoveMovementDotData(old);
  // Filed after the old tile is cleared; in the reverse order a move onto its own tile would end
  // with the troop unfiled. A record outside the state takes the new position but claims no tile.
  if (self) GameManager::SetMovementDotData(d, self);
}

void SoilderItemData::GoHome(Dot pos, bool PlayMoveAnimation) {
  GameManager::ItemPtr onTile;
  // Without a barracks on pos the order is dropped and the troop stays as it was, its action
  // unspent.
  if (!GameManager::TryGetItemData(pos, onTile)) return;
  auto barracks = RecordAs<SoilderHouseData>(onTile);
  if (!barracks) return;
  barracks->GoHome(*this);
  ActionDone(true);
  if (PlayMoveAnimation) {
    if (MapItem* view = Item()) TroopViewHooks::showGoHome(*view, pos);
  }
  if (auto party = EnemyManager::GetParty(PartyId())) party->RemoveOutsideSoilder(Mid);
  // Last, once the barracks has taken the troop in and the view has been told, since this removes
  // the record from the state.
  GameManager::CrashMovement(Mid);
}

// Like the other orders, only stores the target; with executeImmidactely false it waits for a
// later ExecuteDelegate.
void SoilderItemData::DelegateTo(Dot d, bool executeImmidactely) {
  DelegateDot = d;
  DelegateType = SoilderDelegateType::Position;
  if (executeImmidactely) ExecuteDelegate();
}

void SoilderItemData::DelegateAttack(int mid, bool executeImmidactely) {
  DelegateType = SoilderDelegateType::KillItem;
  DelegateMid = mid;
  if (executeImmidactely) ExecuteDelegate();
}

void SoilderItemData::DelegateGoHouse(int mid, bool executeImmidactely) {
  DelegateType = SoilderDelegateType::GoHouse;
  DelegateMid = mid;
  if (executeImmidactely) ExecuteDelegate();
}

void SoilderItemData::DelegateDefence(int mid, bool executeImmidactely) {
  // Kept apart from DelegateMid, which later orders overwrite and CancelDelegate resets; this one
  // survives both.
  OriginTotemMid = mid;
  MissionType = SoilderMissionType::Defence;
  DelegateMid = mid;
  if (executeImmidactely) ExecuteDelegate();
}

void SoilderItemData::DelegatePlunder(int mid, bool executeImmidactely) {
  DelegateMid = mid;
  MissionType = SoilderMissionType::Plunder;
  // Clears an earlier move, kill or go-house order, so that only the mission stands.
  DelegateType = SoilderDelegateType::Null;
  if (executeImmidactely) ExecuteDelegate();
}

// Drops the order and its targets but leaves MissionType alone, so a defending or plundering troop
// keeps its mission.
void SoilderItemData::CancelDelegate() {
  DelegateType = SoilderDelegateType::Null;
  DelegateDot = Dot::Default();
  DelegateMid = -1;
  TempMid = -1;
}
