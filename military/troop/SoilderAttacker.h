#pragma once
// The attack component of a troop view. The troop record has settled the fight before the
// view plays it (the damage is applied, a killed troop has left the game state); the attack of
// each troop type then shows it as a chain of lunges, jumps, waits and projectiles, ending with
// the hit step: the damage number over the victim, the victim's view refreshed (a killed troop's
// view leaves the map then) and a sound. The eight troop types' attacks derive from here.
//
// No hit step is lost: a view cleared in the middle of an attack runs the hit steps still
// waiting at once.
#include <functional>
#include <string>
#include <vector>

#include "core/grid/Dot.h"
#include "core/state/IHealth.h"
#include "map/view/MapItemAttacker.h"
#include "military/troop/SoilderItemData.h"

class Bullet;

class MapSoilderBase;

class SoilderAttacker : public MapItemAttacker {
 public:
  // World units a lunge moves per frame.
  static constexpr float kMoveSpeed = 0.05f;
  // Closer than this to its target, a lunge has arrived.
  static constexpr float kArrived = 0.01f;

  float moveSpeed = kMoveSpeed;
  Dot moveTargetDot;
  std::function<void()> onMoveReach;
  bool isMove = false;

  // Plays the attack from commanderPos on attackDot with the result p the record computed.
  // The base shows nothing.
  virtual void DoAttack(Dot commanderPos, Dot attackDot, const DamagePackage& p);
  // A lunge: the view stands on originDot at once and moves toward targetDot in the frames
  // that follow; onReach runs on arrival.
  virtual void MoveTo(Dot originDot, Dot targetDot, std::function<void()> onReach);
  // The victim's view on attackDot shows the hit: a troop re-binds or, killed, leaves the map;
  // a building shows its damage; anything else (a wagon, no view) is left alone.
  virtual void CallVictimRefresh(Dot attackDot);

  // The troop view on the same object.
  MapSoilderBase* SoilderItem() const;
  // The view's facing: -1 left, +1 right.
  void SetDir(int dir);
  // Runs call after `second` seconds of game time (dropped with the view).
  void Wait(float second, std::function<void()> call);

  // Hit steps started and not yet run (tests and the view's teardown read it).
  std::size_t PendingHits() const { return pending_.size(); }

  void Update() override;
  // The view was cleared: every waiting hit step runs now, and the chains end.
  void OnDisable() override;

 protected:
  void OnSelectedTargetTile(Dot commanderDot, Dot attackDot, IHealth* h) override;

  // The view's animation state (its HeroAnimator), when it has one.
  void Play(SoilderState s);
  // Faces the view from commanderPos toward attackDot.
  void FaceTarget(Dot commanderPos, Dot attackDot);
  // Places the view at once on the tile (a jump).
  void JumpTo(Dot d);

  // Files a hit step to run once: when its chain reaches RunHit, or at once when the view is
  // cleared before that. Returns its number.
  int AddHit(std::function<void()> hit);
  // Runs the filed hit step with that number, once; nothing when it already ran.
  void RunHit(int id);
  // The common hit step: the number of p's damage over attackDot, the victim's refresh, and
  // the sound (on the parallel channel; none for an empty name).
  void ShowHit(Dot attackDot, int damage, const std::string& sound);

  // The melee attacks (infantry, cavalryman, mauler): optionally `Moving` first, a lunge onto
  // the victim, the skill pop-ups and `Attack`, a wait, the hit, and the lunge back to `Idle`.
  void Lunge(Dot commanderPos, Dot attackDot, const DamagePackage& p, bool playMoving, float wait);
  // A projectile of the template under the view, toward attackDot; hit runs when it lands.
  // Without a template (or without its Bullet) the hit comes at once.
  Bullet* Launch(const std::string& prefab, Dot attackDot, int hit);

 private:
  engine::Routine WaitRoutine(float second, std::function<void()> call);
  std::vector<std::pair<int, std::function<void()>>> pending_;
  int nextHit_ = 0;
};
