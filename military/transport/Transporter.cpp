/*
 * Connects a wagon's record with its view on the map, in both directions. A tap goes from OnClick
 * through the reach selection to GetOperations, and the chosen menu entry calls a Manual method
 * that gives the order to the record without moving the view. The record answers through the
 * TransporterViewHooks installed here, which play the walk or redraw the bar. A walk carries an
 * arrival callback, and both OnSpwan and Clear take it over and run it when they interrupt the
 * walk.
 */
#include "military/transport/Transporter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/goods/WareHouseData.h"
#include "core/grid/PathPackage.h"
#include "core/services/DevelopHelper.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordCast.h"
#include "core/state/SoilderState.h"
#include "engine/Template.h"
#include "map/MapManager.h"
#include "map/view/HeroAnimator.h"
#include "military/transport/TransporterData.h"
#include "military/transport/TransporterHealth.h"
#include "military/transport/TransporterMovement.h"
#include "military/transport/TransporterViewHooks.h"

namespace {

bool Contains(const std::vector<Dot>& tiles, Dot t) { return std::find(tiles.begin(), tiles.end(), t) != tiles.end(); }

GameManager::ItemPtr ItemOn(Dot t) {
  GameManager::ItemPtr item;
  if (!GameManager::TryGetItemData(t, item)) return nullptr;
  return item;
}

// The hooks receive the base view type; a view of another class gives null and the hook then does
// nothing.
Transporter* AsWagon(MapItem& view) { return dynamic_cast<Transporter*>(&view); }

}  // namespace

void Transporter::Register() {
  engine::ComponentRegistry::Register<Transporter>("Transporter");
  engine::ComponentRegistry::Register<TransporterMovement>("TransporterMovement");
  engine::ComponentRegistry::Register<TransporterHealth>("TransporterHealth");
  engine::ComponentRegistry::Register<TransporterHealthBar>("TransporterHealthBar");
}

void Transporter::InstallViewHooks() {
  TransporterViewHooks::refreshHealthBar = [](MapItem& v, bool acted) {
    if (Transporter* w = AsWagon(v)) w->RefreshHealthBar(acted);
  };
  // Needs no cast, since OnSpwan is virtual and works for any view that has a record.
  TransporterViewHooks::respawn = [](MapItem& v) {
    if (v.data) v.OnSpwan(v.data);
  };
  TransporterViewHooks::showGoTo = [](MapItem& v, Dot from, Dot to, std::function<void()> onReach) {
    if (Transporter* w = AsWagon(v)) w->ShowGoTo(from, to, std::move(onReach));
  };
  TransporterViewHooks::showGoWarehouse = [](MapItem& v, Dot pos) {
    if (Transporter* w = AsWagon(v)) w->ShowGoWarehouse(pos);
  };
  TransporterViewHooks::refreshOnDamage = [](MapItem& v) {
    if (Transporter* w = AsWagon(v)) w->RefreshOnDamage();
  };
}

// ---- Binding

TransporterData* Transporter::TransporterItemData() {
  tempData = std::dynamic_pointer_cast<TransporterData>(data);
  if (!tempData && data) DevelopHelper::Log(std::string("运输类型不是TransporterData：") + typeid(*data).name());
  return tempData.get();
}

void Transporter::NewAppendScripts() {
  engine::GameObject* go = gameObject();
  Health = go->GetComponent<TransporterHealth>();
  if (!Health) Health = go->AddComponent<TransporterHealth>();
  Movement = go->GetComponent<TransporterMovement>();
  if (!Movement) Movement = go->AddComponent<TransporterMovement>();
  // The animator is only looked up, never added, so its uses are checked for null. Health and
  // Movement exist after this method, which is why OnSpwan uses them unchecked.
  if (!ItemAnimator) ItemAnimator = go->GetComponent<HeroAnimator>();
}

void Transporter::OnSpwan(std::shared_ptr<MapItemData> d) {
  // A walk still under way when the view is bound again would lose its arrival: it runs now.
  std::function<void()> pending = Movement ? Movement->TakeArrival() : nullptr;
  MapItem::OnSpwan(std::move(d));
  if (!data) return;
  NewAppendScripts();
  if (ItemAnimator) ItemAnimator->Play(SoilderState::Idle);
  if (TransporterData* wagon = TransporterItemData()) {
    RefreshHealthBar(wagon->_activeDone);
    Movement->Refresh(wagon->Movement);
    Health->InitGoods(wagon->ContainGoods);
  }
  // Runs last because the arrival callback from ShowGoTo plays the idle animation and reads the
  // load, so it needs the view bound and its components in place.
  if (pending) pending();
}

void Transporter::Clear() {
  // The arrival has to run before MapItem::Clear, while the record it reads is still bound.
  std::function<void()> pending = Movement ? Movement->TakeArrival() : nullptr;
  if (pending) {
    pending();
    // The arrival may have cleared the view itself (the end of a drive into a warehouse).
    if (!gameObject()->activeSelf()) return;
  }
  MapItem::Clear();
}

void Transporter::RefreshHealthBar(bool actived) {
  TransporterData* wagon = TransporterItemData();
  if (!wagon || !Health) return;
  int state = TransporterHealth::kMayAct;
  // Ownership is tested first: another party's wagon shows kEnemy even when actived is true. An
  // own wagon shows kActed or kMayAct.
  if (wagon->PartyId() != GameManager::PlayerPartyId()) state = TransporterHealth::kEnemy;
  else if (actived) state = TransporterHealth::kActed;
  Health->Refresh(wagon->Health, state);
}

// A surviving wagon is bound again in full, which also completes a walk under way. For a dead one
// the filed record is compared by identity, so a different record now using the same Mid is not
// removed.
void Transporter::RefreshOnDamage() {
  TransporterData* wagon = TransporterItemData();
  if (wagon && !wagon->IsDead()) {
    OnSpwan(data);
    return;
  }
  // A dead wagon has left the game state already; one still filed goes now.
  if (wagon && GameManager::GetItemData(wagon->Mid).get() == wagon) GameManager::CrashMovement(wagon->Mid);
  Clear();
}

// ---- Taps

void Transporter::OnClick() {
  TransporterData* wagon = TransporterItemData();
  if (!wagon || wagon->PartyId() != GameManager::PlayerPartyId()) return;
  switch (wagon->State) {
    case TransporterState::Idle:
      // The order menu is not opened here but in OnChooseTile, once a tile has been picked.
      if (Movement) Movement->ShowSelectMove(wagon->TilePosition, [this](Dot t) { OnChooseTile(t); });
      break;
    case TransporterState::Uncontrol:
    case TransporterState::Finished:
      OnFinishedClick();
      break;
    case TransporterState::Moving:
      break;
  }
}

void Transporter::OnFinishedClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlayEfm("finish");
  Util::TitlePop("这个部队本回合已操作过了");
}

void Transporter::OnChooseTile(Dot t) {
  Operations = GetOperations(t);
  ShowOperations(t);
}

// Returns at most one order. Within reach, a warehouse of the wagon's party gives "放入" or "部分放入"
// and an empty tile "待命"; beyond reach the same two cases give "到达" and "移动". Any other occupied
// tile gives an empty menu.
MapOperations Transporter::GetOperations(Dot pos) {
  MapOperations ops;
  TransporterData* wagon = TransporterItemData();
  if (!wagon || !Movement) return ops;
  const bool inReach = Contains(Movement->CanGoList(wagon->TilePosition), pos);
  GameManager::ItemPtr item = ItemOn(pos);
  // The wagon's own tile counts as empty: it may stay where it stands.
  if (item && item.get() == wagon) item = nullptr;
  // For another party's warehouse this is null while item stays set, so neither branch below
  // offers an order.
  auto warehouse = item && item->PartyId() == wagon->PartyId() ? RecordAs<WareHouseData>(item) : nullptr;
  if (inReach) {
    if (warehouse) {
      std::vector<SingleReward> load(wagon->ContainGoods.begin(), wagon->ContainGoods.end()), more;
      // The check only picks the label; both labels lead to the same order.
      ops.emplace_back(warehouse->CheckCanPutIn(load, more) ? "放入" : "部分放入", [this](Dot at) { ManualGoWarehouse(at); });
    } else if (!item) {
      ops.emplace_back("待命", [this](Dot at) { ManualGoTo(at); });
    }
    return ops;
  }
  if (warehouse) {
    // The id is captured instead of the record, as the delegate stores only the id.
    const int mid = warehouse->Mid;
    ops.emplace_back("到达", [this, mid](Dot) { ManualDelegateToWarehouse(mid); });
  } else if (!item) {
    ops.emplace_back("移动", [this](Dot at) { ManualDelegateTo(at); });
  }
  return ops;
}

// ---- Orders

void Transporter::ManualGoTo(Dot pos) {
  if (TransporterData* wagon = TransporterItemData()) wagon->GoTo(pos, true);
}

void Transporter::ManualGoWarehouse(Dot pos) {
  if (TransporterData* wagon = TransporterItemData()) wagon->GoWarehouse(pos);
}

void Transporter::ManualDelegateTo(Dot targetDot) {
  TransporterData* wagon = TransporterItemData();
  if (!wagon) return;
  DevelopHelper::Log("wagon " + std::to_string(wagon->Mid) + " ordered to " + targetDot.ToString());
  wagon->DelegateDot(targetDot);
  wagon->DelegateType = TransporterDelegateType::Position;
  // ExecuteDelegate takes no arguments, so the target tile and the delegate type must already be
  // on the record.
  wagon->ExecuteDelegate();
}

void Transporter::ManualDelegateToWarehouse(int mid) {
  TransporterData* wagon = TransporterItemData();
  if (!wagon) return;
  // Here the target is a record id rather than a tile, and the type tells the two kinds of
  // delegate apart.
  wagon->DelegateType = TransporterDelegateType::Totem;
  wagon->DelegateMid = mid;
  wagon->ExecuteDelegate();
}

// ---- Calls from the record

void Transporter::ShowGoTo(Dot originPos, Dot pos, std::function<void()> onReach) {
  KivaAstar::PathPackage package(originPos, pos, data, TransporterDelegateType::Position, -1);
  if (ItemAnimator) ItemAnimator->Play(SoilderState::Moving);
  if (!Movement) return;
  Movement->GoTo(std::move(package), [this, onReach = std::move(onReach)] {
    // The record's callback comes first because it may unload goods; the bar is drawn after it and
    // so shows the new load. The wagon is read again instead of captured, since the view may have
    // been bound anew during the walk.
    if (onReach) onReach();
    if (ItemAnimator) ItemAnimator->Play(SoilderState::Idle);
    // The load may have changed on the way (a part unloaded).
    if (TransporterData* wagon = TransporterItemData(); wagon && Health) Health->InitGoods(wagon->ContainGoods);
  });
}

void Transporter::ShowGoWarehouse(Dot pos) {
  if (Movement) Movement->GoHome(pos, data);
}
