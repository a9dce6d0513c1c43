/*
 * Plays an attack whose outcome is already settled: the lunge or the projectile, the skill
 * effects, the damage number and the refresh of the victim's view. The step that shows the damage
 * is queued with AddHit and run by its id, either after a lunge's wait or when a bullet reports
 * back. If the object is disabled first, OnDisable runs the hits still queued, so the victim's
 * view does not stay behind its record. MoveTo sets up a movement that Update carries out step by
 * step.
 */
#include "military/troop/SoilderAttacker.h"

#include <utility>

#include "core/services/SoundManager.h"
#include "core/state/GameManager.h"
#include "core/state/RecordKinds.h"
#include "economy/building/BuildingItem.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/MapManager.h"
#include "map/fbx/FbxManager.h"
#include "map/view/Bullet.h"
#include "map/view/HeroAnimator.h"
#include "military/troop/MapSoilderBase.h"

namespace {

// A troop view standing on the tile although its record has left the game state: a troop
// killed by the hit this view now shows.
MapItem* StrandedTroopViewOn(Dot d) {
  for (const auto& [mid, view] : MapManager::ItemByMid) {
    if (!view || !view->data || !view->gameObject() || !view->gameObject()->activeSelf()) continue;
    const MapItemData& record = *view->data;
    if (record.TilePosition == d && RecordKinds::IsTroop(record) && !GameManager::GetItemData(record.Mid))
      return view;
  }
  return nullptr;
}

void ShowSkills(const engine::serial::List<SkillData>& skills, Dot at) {
  // A null list is passed on as a null pointer, since there are no items to point at.
  if (FbxManager::Instance) FbxManager::Instance->ShowSkill(skills.IsNull() ? nullptr : &skills.Items(), at.WorldPosition());
}

}  // namespace

// ---- The view

MapSoilderBase* SoilderAttacker::SoilderItem() const { return GetComponent<MapSoilderBase>(); }

void SoilderAttacker::Play(SoilderState s) {
  MapSoilderBase* view = SoilderItem();
  if (view && view->ItemAnimator) view->ItemAnimator->Play(s);
}

void SoilderAttacker::SetDir(int dir) {
  MapSoilderBase* view = SoilderItem();
  if (view && view->ItemAnimator) view->ItemAnimator->SetDir(dir);
}

void SoilderAttacker::FaceTarget(Dot commanderPos, Dot attackDot) {
  // Only the x difference counts: from x 5 to x 2 it is -3, which gives -1, while an equal x gives
  // 1.
  SetDir(attackDot.WorldPosition().x - commanderPos.WorldPosition().x < 0 ? -1 : 1);
}

void SoilderAttacker::JumpTo(Dot d) { gameObject()->SetPosition(d.WorldPosition()); }

void SoilderAttacker::OnSelectedTargetTile(Dot commanderDot, Dot attackDot, IHealth* h) {
  if (MapSoilderBase* view = SoilderItem()) view->ManualDoAttack(commanderDot, attackDot, h);
}

// ---- Lunges and waits

void SoilderAttacker::DoAttack(Dot, Dot, const DamagePackage&) {}

// Places the view on originDot at once. One movement is held at a time, so a second call replaces
// the target and callback of the first.
void SoilderAttacker::MoveTo(Dot originDot, Dot targetDot, std::function<void()> onReach) {
  isMove = true;
  gameObject()->SetPosition(originDot.WorldPosition());
  onMoveReach = std::move(onReach);
  moveTargetDot = targetDot;
}

void SoilderAttacker::Update() {
  if (!isMove) return;
  engine::GameObject* go = gameObject();
  const engine::Vec3 target = moveTargetDot.WorldPosition();
  const engine::Vec3 pos = go->position();
  const engine::Vec3 d = target - pos;
  const float dist = d.Length();
  if (dist >= kArrived) {
    // The step is a fixed length per Update. With moveSpeed 0.5 and a distance of 2 it covers a
    // quarter of the way; at 0.3 it lands exactly on the target instead of overshooting.
    go->SetPosition(dist <= moveSpeed ? target : pos + d * (moveSpeed / dist));
    SetDir(target.x - go->position().x < 0 ? -1 : 1);
    return;
  }
  isMove = false;
  // The callback is moved out and the state reset before the call, because the callback may start
  // another MoveTo whose settings must survive.
  std::function<void()> reach = std::move(onMoveReach);
  onMoveReach = nullptr;
  if (reach) reach();
}

void SoilderAttacker::Wait(float second, std::function<void()> call) { StartRoutine(WaitRoutine(second, std::move(call))); }

// Both parameters are taken by value, so the suspended routine owns them after Wait has returned.
engine::Routine SoilderAttacker::WaitRoutine(float second, std::function<void()> call) {
  co_await engine::WaitSeconds{second};
  if (call) call();
}

// ---- Hit steps

int SoilderAttacker::AddHit(std::function<void()> hit) {
  const int id = ++nextHit_;
  pending_.emplace_back(id, std::move(hit));
  return id;
}

void SoilderAttacker::RunHit(int id) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->first != id) continue;
    std::function<void()> hit = std::move(it->second);
    // Erased before it is called, so a hit runs at most once even if it leads back here. An id
    // that has already run finds nothing.
    pending_.erase(it);
    if (hit) hit();
    return;
  }
}

// A destroyed object drops its hits. Otherwise the loop ends because RunHit removes the front
// entry before calling it.
void SoilderAttacker::OnDisable() {
  // Routines have stopped with the object; the chains end here, their hits come now.
  isMove = false;
  onMoveReach = nullptr;
  if (gameObject()->destroyed()) {
    pending_.clear();
    return;
  }
  while (!pending_.empty()) RunHit(pending_.front().first);
}

void SoilderAttacker::CallVictimRefresh(Dot attackDot) {
  MapItem* view = nullptr;
  // A troop killed by this hit is already gone from the game state, so the search by tile is the
  // fallback. If that finds nothing either, both casts below give null and nothing is refreshed.
  if (!MapManager::TryGetItem(attackDot, view)) view = StrandedTroopViewOn(attackDot);
  if (auto* troop = dynamic_cast<MapSoilderBase*>(view)) {
    troop->RefreshOnDamage();
  } else if (auto* building = dynamic_cast<BuildingItem*>(view)) {
    building->RefreshOnDamage();
  }
}

// Works from the tile, so the number and the sound do not depend on the victim still having a
// view.
void SoilderAttacker::ShowHit(Dot attackDot, int damage, const std::string& sound) {
  FbxManager::Damage(damage, attackDot.WorldPosition());
  CallVictimRefresh(attackDot);
  if (!sound.empty()) SoundManager::EfmMult(sound);
}

// ---- Shared attack shapes

void SoilderAttacker::Lunge(Dot commanderPos, Dot attackDot, const DamagePackage& p, bool playMoving, float wait) {
  if (playMoving) Play(SoilderState::Moving);
  // Queued before the approach starts, so a lunge cut short on its way still delivers the hit
  // through OnDisable.
  const int hit = AddHit([this, attackDot, damage = p.damge] { ShowHit(attackDot, damage, "damage"); });
  MoveTo(commanderPos, attackDot, [this, commanderPos, attackDot, p, hit, wait] {
    ShowSkills(p.attackSkills, commanderPos);
    ShowSkills(p.victimSkills, attackDot);
    Play(SoilderState::Attack);
    Wait(wait, [this, commanderPos, attackDot, hit] {
      RunHit(hit);
      Play(SoilderState::Moving);
      MoveTo(attackDot, commanderPos, [this] { Play(SoilderState::Idle); });
    });
  });
}

Bullet* SoilderAttacker::Launch(const std::string& prefab, Dot attackDot, int hit) {
  engine::GameObject* go = prefab.empty() ? nullptr : engine::Templates::Instantiate(prefab, gameObject());
  Bullet* bullet = go ? go->GetComponent<Bullet>() : nullptr;
  // Without a usable bullet the hit runs at once and the caller gets null. An object made without
  // a Bullet component is destroyed so that it does not stay on the map.
  if (!bullet) {
    if (go) engine::World::Destroy(go);
    RunHit(hit);
    return nullptr;
  }
  go->SetActive(true);
  bullet->Init(attackDot.WorldPosition(), [this, hit] { RunHit(hit); });
  return bullet;
}
