#pragma once
// A panel or sprite animation set in a template. An object may carry several (its list); a
// dialog plays its list forward when it opens and backwards when it closes.
//
// Template settings ({"type": "TweenAnimation", ...}):
//   "id":        name to pick one animation of a list (optional)
//   "kind":      "move" (local position, or the element's Movable place), "worldMove",
//                "scale" or "fade" (the first Fadeable component of the target)
//   "target":    name or path of a descendant to animate instead of this object (optional)
//   "from", "to": [x, y, z] (a number for a uniform scale) or, for "fade", an alpha 0..1;
//                either may be left out: it is then the value the target has when the
//                animation is made
//   "relative":  from/to are offsets from that current value (default false)
//   "duration":  seconds (default 0.5); "delay": seconds (default 0)
//   "ease":      "Linear", "InQuad", "OutQuad", "InOutQuad", "OutBack", ... (default "OutQuad")
//   "loops":     number of plays, -1 forever (default 1); "loopType": "restart" | "yoyo"
//   "autoPlay":  play forward as soon as the object wakes (default true); an auto-played
//                animation shows its start value at once so the first frame does not flash
//   "autoKill":  kill the tween once it completes (default false, so it can play backwards)
//   "unscaled":  run on real time, ignoring the time scale (default true: menus keep moving
//                while the game is paused)
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Behaviour {
 public:
  enum class Kind { Move, WorldMove, Scale, Fade };

  std::string id;
  Kind kind = Kind::Move;
  std::string targetName;
  bool hasFrom = false, hasTo = false;
  Vec3 from, to;  // fade uses x
  bool relative = false;
  float duration = 0.5f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;
  bool autoKill = false;
  bool unscaled = true;
  // Called when the animation reaches its end going forward / its start going backwards.
  std::function<void()> onComplete;
  std::function<void()> onRewind;

  void PlayForward();
  void PlayBackwards();
  void Restart();
  void Rewind();
  void Pause();
  void Play();
  void Complete();
  // The tween behind it, made on first use (null when the target cannot be animated).
  Tween* tween();
  bool IsPlaying() const;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

  // The animations of an object (and its descendants when asked), in order.
  static std::vector<TweenAnimation*> ListOn(const GameObject* obj, bool withChildren = false);
  static TweenAnimation* Find(const GameObject* obj, const std::string& id);
  static void PlayForward(const std::vector<TweenAnimation*>& list);
  static void PlayBackwards(const std::vector<TweenAnimation*>& list);
  static void Restart(const std::vector<TweenAnimation*>& list);
  static void Rewind(const std::vector<TweenAnimation*>& list);

 private:
  void make();
  TweenPtr tween_;
  bool made_ = false;
};

}  // namespace engine
