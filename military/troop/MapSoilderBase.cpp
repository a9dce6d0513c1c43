/*
 * Keeps a troop's map view in step with its record and turns the player's taps into orders. A tap
 * on an idle troop shows its reach, the chosen tile goes through GetOperations, and the picked
 * menu entry calls a Manual method that changes the record. The Show methods play the walk, attack
 * or effect on screen. OnSpwan has to come first, because it fills the Health, Movement and
 * Attacker components that the other methods use and skip when they are null.
 */
#include "military/troop/MapSoilderBase.h"

#include <algorithm>
#include <utility>

#include "core/grid/PathPackage.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/AttackerConfig.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "map/MapManager.h"
#include "map/fbx/FbxManager.h"
#include "map/view/HeroAnimator.h"
#include "military/barracks/BuildingSoilderHouse.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderAttackerFactory.h"
#include "military/troop/SoilderItemData.h"
#include "military/troop/SoilderItemHealth.h"
#include "military/troop/SoilderMovement.h"
#include "military/walls/WallData.h"

namespace {

void PlaySound(const char* name) {
  if (SoundManager::Instance) SoundManager::Instance->PlayEfm(name);
}

bool Contains(const std::vector<Dot>& tiles, Dot t) { return std::find(tiles.begin(), tiles.end(), t) != tiles.end(); }

// The item the game state gives for a tile: a building for any tile of its footprint.
GameManager::ItemPtr ItemOn(Dot t) {
  GameManager::ItemPtr item;
  if (!GameManager::TryGetItemData(t, item)) return nullptr;
  return item;
}

}  // namespace

// ---- Binding

::SoilderItemData* MapSoilderBase::SoilderItemData() {
  // The cast is repeated at each read, so tempData follows a change of `data`. A null `data` gives
  // null without a log entry; a record of another class gives null with one.
  tempData = std::dynamic_pointer_cast<::SoilderItemData>(data);
  if (!tempData && data) DevelopHelper::Log("the troop view " + gameObject()->name + " is bound to a record that is no troop");
  return tempData.get();
}

void MapSoilderBase::OnSpwan(std::shared_ptr<MapItemData> d) {
  // A walk still under way when the view is bound again would lose its arrival: it runs now,
  // from the tile the record stands on.
  std::function<void()> pending = Movement ? Movement->TakeArrival() : nullptr;
  MapItem::OnSpwan(std::move(d));
  if (!data) return;
  if (!ItemAnimator) ItemAnimator = gameObject()->GetComponent<HeroAnimator>();
  if (ItemAnimator) ItemAnimator->Play(SoilderState::Idle);
  // Has to come before the refreshes below, which read the Movement and Attacker pointers it
  // fills.
  NewAppendScripts();
  ::SoilderItemData* troop = SoilderItemData();
  if (troop) {
    RefreshHealthBar(troop->ActionDone());
    if (Movement) Movement->Refresh(troop->Movement);
    if (Attacker) soilderattacker::Refresh(*Attacker, troop->Attacker);
  }
  // Run last, so the arrival finds the new record bound and the components refreshed. It may clear
  // this view, so nothing that relies on the binding should follow it.
  if (pending) pending();
}

void MapSoilderBase::AppendHealth() {
  Health = gameObject()->GetComponent<SoilderItemHealth>();
  if (!Health) Health = gameObject()->AddComponent<SoilderItemHealth>();
}

// Defined here and not in the header, which works because the types that use it are expanded at
// the end of this same file. A troop class in another source file could not instantiate it from
// the header alone.
template <class M>
void MapSoilderBase::AppendScripts(HeroType type) {
  AppendHealth();
  Movement = gameObject()->GetComponent<M>();
  if (!Movement) Movement = gameObject()->AddComponent<M>();
  // Attached once and kept for later bindings, whereas Health and Movement are looked up again at
  // each one.
  if (!Attacker) Attacker = soilderattacker::Attach(*this, type);
}

void MapSoilderBase::Clear() {
  std::function<void()> pending = Movement ? Movement->TakeArrival() : nullptr;
  if (pending) {
    pending();
    // The arrival may have cleared the view itself (the end of a walk into a barracks).
    if (!gameObject()->activeSelf()) return;
  }
  MapItem::Clear();
}

// ---- Calls from the record

void MapSoilderBase::RefreshHealthBar(bool actived) {
  ::SoilderItemData* troop = SoilderItemData();
  if (!troop || !Health) return;
  int state = SoilderItemHealth::kMayAct;
  // The party is tested before the acted flag, so another party's troop gets kEnemy whether or not
  // it has acted.
  if (troop->PartyId() != GameManager::PlayerPartyId()) state = SoilderItemHealth::kEnemy;
  else if (actived) state = SoilderItemHealth::kActed;
  Health->Refresh(troop->Health, state);
}

// The living case binds the view again to its own record, which redraws the bar and refreshes the
// components. In the dead case the filed record is compared by pointer, so a different record
// under the same Mid stays in the game state.
void MapSoilderBase::RefreshOnDamage() {
  ::SoilderItemData* troop = SoilderItemData();
  if (troop && !troop->IsDead()) {
    OnSpwan(data);
    return;
  }
  // A troop killed in a fight has left the game state with the hit; one still filed goes now.
  if (troop && GameManager::GetItemData(troop->Mid).get() == troop) GameManager::CrashMovement(troop->Mid);
  Clear();
}

void MapSoilderBase::ShowGoTo(Dot originPos, Dot pos, std::function<void()> onReach, bool OnReachChangeIdle) {
  KivaAstar::PathPackage package(originPos, pos, data, SoilderDelegateType::Position, -1);
  if (originPos != pos) {
    if (ItemAnimator) ItemAnimator->Play(SoilderState::Moving);
    if (OnReachChangeIdle) {
      // Idle is played before the caller's callback, so an animation started by that callback is
      // not overwritten. The wrapper is skipped when both tiles are equal, since no Moving
      // animation was started then.
      onReach = [this, onReach = std::move(onReach)] {
        if (ItemAnimator) ItemAnimator->Play(SoilderState::Idle);
        if (onReach) onReach();
      };
    }
  }
  // Without a movement component the callback runs at once, so whatever is chained to the arrival
  // still happens.
  if (Movement) Movement->GoTo(std::move(package), std::move(onReach));
  else if (onReach) onReach();
}

void MapSoilderBase::ShowGoHome(Dot pos) {
  if (Movement) Movement->GoHome(pos, data);
  MapItem* view = nullptr;
  // Binding the barracks view again to its own record refreshes it after the troop's entry; any
  // other view on the tile is left alone.
  if (MapManager::TryGetItem(pos, view) && dynamic_cast<BuildingSoilderHouse*>(view) && view->data) view->OnSpwan(view->data);
}

void MapSoilderBase::ShowDoAttack(Dot commanderPos, Dot attackPos, const DamagePackage& p) {
  if (Attacker) soilderattacker::DoAttack(*Attacker, commanderPos, attackPos, p);
}

void MapSoilderBase::ShowFbx(const engine::serial::List<SkillData>& sd) {
  if (!FbxManager::Instance) return;
  std::vector<SkillData> rows(sd.begin(), sd.end());
  // Uses the view's position and not the record's tile, because the two differ while a walk is
  // still being shown.
  FbxManager::Instance->ShowSkill(rows, gameObject()->position());
}

// ---- Taps

void MapSoilderBase::OnClick() {
  ::SoilderItemData* troop = SoilderItemData();
  if (!troop) return;
  if (troop->PartyId() != GameManager::PlayerPartyId()) {
    PlaySound("finish");
    Util::TitlePop("这个是其他势力的部队");
    return;
  }
  if (troop->IsDead()) return;
  // The state is the record's, not that of the animation on screen. A tap during Moving or Attack
  // is ignored without a tip.
  switch (troop->State) {
    case SoilderState::Idle:
      SoundManager::Efm(EfmType::Click);
      if (Movement) Movement->ShowSelectMove(troop->TilePosition, [this](Dot t) { OnChooseTile(t); });
      break;
    case SoilderState::Uncontrol:
    case SoilderState::Finished:
      OnFinishedClick();
      break;
    case SoilderState::Moving:
    case SoilderState::Attack:
      break;
  }
}

void MapSoilderBase::OnFinishedClick() {
  PlaySound("finish");
  Util::TitlePop("这个部队本回合已操作过了");
}

void MapSoilderBase::OnChooseTile(Dot t) {
  // GetOperations is virtual, so the menu includes what the troop's own type adds to the base
  // orders.
  Operations = GetOperations(t);
  ShowOperations(t);
}

std::vector<Dot> MapSoilderBase::Reach() {
  ::SoilderItemData* troop = SoilderItemData();
  // An empty reach makes GetOperations treat the tile as out of reach, which leaves only the
  // delegated orders.
  if (!troop || !Movement) return {};
  return Movement->CanGoList(troop->TilePosition);
}

// ---- Orders

MapOperations MapSoilderBase::GetOperations(Dot t) {
  MapOperations ops;
  ::SoilderItemData* troop = SoilderItemData();
  if (!troop || !GameManager::pdata) return ops;
  if (GameManager::pdata->BanDots.Contains(t)) return ops;
  const std::vector<Dot> reach = Reach();
  GameManager::ItemPtr item = ItemOn(t);
  auto* barracks = item ? dynamic_cast<SoilderHouseData*>(item.get()) : nullptr;
  // A reachable tile gets a direct order. A barracks there offers "进入" or nothing, never "待命", so
  // a troop that may not enter is not told to wait on it.
  if (Contains(reach, t)) {
    if (barracks) {
      if (barracks->PartyId() == troop->PartyId() && barracks->CanGoHome(*troop))
        ops.emplace_back("进入", [this](Dot at) { ManualGoHome(at); });
      return ops;
    }
    ops.emplace_back("待命", [this](Dot at) { ManualGoTo(at); });
    return ops;
  }
  if (!item) {
    ops.emplace_back("移动", [this](Dot at) { ManualDelegateTo(at); });
    return ops;
  }
  // The entries capture the id and not the record, so an open menu does not keep the target alive.
  const int mid = item->Mid;
  if (item->PartyId() == troop->PartyId()) {
    // The party's own assets and walls are torn down through the same delegated attack order that
    // is used against other parties.
    if (dynamic_cast<AssetMonoData*>(item.get()) || dynamic_cast<WallData*>(item.get()))
      ops.emplace_back("破坏", [this, mid](Dot) { ManualDelegateToAttack(mid); });
    else if (barracks && barracks->CanGoHome(*troop))
      ops.emplace_back("回营", [this, mid](Dot) { ManualDelegateToHome(mid); });
    return ops;
  }
  const std::string other = item->PartyId();
  // The wild party skips the relationship lookup. For other parties only an existing brother
  // relation blocks the attack; a missing relation leaves it open.
  if (other != Const::WildTotemParyt) {
    auto relation = GameManager::GetRelationship(GameManager::PlayerPartyId(), other);
    if (relation && relation->isBrother) return ops;
  }
  ops.emplace_back("进攻", [this, mid](Dot) { ManualDelegateToAttack(mid); });
  return ops;
}

void MapSoilderBase::AddAttackOperation(MapOperations& ops, Dot t, const std::vector<Dot>& reach) {
  ::SoilderItemData* troop = SoilderItemData();
  if (!troop || !Attacker || !Contains(reach, t)) return;
  GameManager::ItemPtr item = ItemOn(t);
  // The troop would strike from t, so a tile held by any other record is ruled out. Its own tile
  // passes, which allows an attack without moving.
  if (item && item->Mid != troop->Mid) return;
  int range = troop->Range(), filter = troop->FilterRange();
  // A master takes both ranges from its configuration row instead of the record's methods; a
  // missing row gives 0 for both.
  if (troop->SoilderType == HeroType::master) {
    auto row = troop->Config();
    range = row ? row->AttackRange : 0;
    filter = row ? row->FilterRange : 0;
  }
  // Enemies are looked for around t, the tile the troop would stand on, not around its present
  // tile.
  if (!soilderattacker::ExistAroundEnemy(*Attacker, t, range, filter)) return;
  // Picking the entry only shows the targets around the tile; the fight is settled in
  // ManualDoAttack.
  ops.emplace_back("攻击", [this](Dot at) {
    if (Attacker) soilderattacker::ShowAttackerAround(*Attacker, at);
  });
}

void MapSoilderBase::ManualGoTo(Dot pos) {
  if (::SoilderItemData* troop = SoilderItemData()) troop->GoTo(pos, true);
}

void MapSoilderBase::ManualGoHome(Dot pos) {
  if (::SoilderItemData* troop = SoilderItemData()) troop->GoHome(pos, true);
}

void MapSoilderBase::ManualDelegateTo(Dot targetDot) {
  if (::SoilderItemData* troop = SoilderItemData()) troop->DelegateTo(targetDot, true);
}

void MapSoilderBase::ManualDelegateToAttack(int mid) {
  if (::SoilderItemData* troop = SoilderItemData()) troop->DelegateAttack(mid, true);
}

void MapSoilderBase::ManualDelegateToHome(int mid) {
  if (::SoilderItemData* troop = SoilderItemData()) troop->DelegateGoHouse(mid, true);
}

void MapSoilderBase::ManualDoAttack(Dot commanderPos, Dot attackDot, IHealth* h) {
  ::SoilderItemData* troop = SoilderItemData();
  if (!troop) return;
  // Read before GoTo, which moves the record; afterwards the start of the walk would be lost.
  const Dot origin = troop->TilePosition;
  troop->GoTo(commanderPos, false);
  // The result is fixed before the walk begins and copied into the arrival callback. If the view
  // is bound again or cleared on the way, that callback is still run, so the attack is still
  // shown.
  DamagePackage p = troop->DoAttack(commanderPos, h);
  // The last argument is false because ShowDoAttack takes over the animation on arrival, so no
  // Idle is wanted in between.
  ShowGoTo(origin, commanderPos, [this, commanderPos, attackDot, p] { ShowDoAttack(commanderPos, attackDot, p); }, false);
}

// ---- The eight troop types

#define KIVA_TROOP_VIEW(Class, Type, MovementClass)                  \
  void Class::NewAppendScripts() { AppendScripts<MovementClass>(Type); } \
  MapOperations Class::GetOperations(Dot pos) {                      \
    MapOperations ops = MapSoilderBase::GetOperations(pos);          \
    AddAttackOperation(ops, pos, Reach());                           \
    return ops;                                                      \
  }

// Each expansion puts the base orders first and the attack after them: an empty tile in reach with
// an enemy in range gives "待命", then "攻击". The assassin alone has a movement class of its own.
KIVA_TROOP_VIEW(Infantry, HeroType::infantry, SoilderMovement)
KIVA_TROOP_VIEW(Mauler, HeroType::mauler, SoilderMovement)
KIVA_TROOP_VIEW(Cavalryman, HeroType::cavalryman, SoilderMovement)
KIVA_TROOP_VIEW(Assassin, HeroType::assassin, AssassinMovement)
KIVA_TROOP_VIEW(BowMan, HeroType::bowman, SoilderMovement)
KIVA_TROOP_VIEW(CrossBowman, HeroType::crossbowman, SoilderMovement)
KIVA_TROOP_VIEW(Artillery, HeroType::artillery, SoilderMovement)
KIVA_TROOP_VIEW(SoilderMaster, HeroType::master, SoilderMovement)

#undef KIVA_TROOP_VIEW
