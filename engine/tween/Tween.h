#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Fadeable;

// Easing curves: progress 0..1 in, eased progress out (OutBack and InBack overshoot).
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  OutBounce,
};
float Evaluate(Ease ease, float t);
// "Linear", "OutBack", "inOutQuad" (case does not matter); false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

enum class LoopType { Restart, Yoyo };

// A value moving from a start to an end over a duration. A tween has a position on its
// timeline (0 .. duration x loops, without the delay) and a direction:
// - A new tween plays forward at once; its value is first written by the first advance (after
//   the delay), so a delayed tween leaves its target alone until the delay has passed.
// - Reaching the end playing forward stops it, calls OnComplete, and kills it unless auto-kill
//   is off. Reaching the start playing backwards stops it and calls OnRewind.
// - The delay applies when playing forward from the start after creation, Restart or Rewind;
//   never when playing backwards.
// - A tween with a target object dies with it (without callbacks) and never writes to a gone
//   object. Operations on a killed tween do nothing. An endless tween (loops < 0) never
//   completes, and Complete leaves it alone.
// Tweens advance once a frame in the update phase, by the scaled frame time or, when
// unscaled, by the real frame time.
class Tween {
 public:
  using Apply = std::function<void(float eased)>;

  // Settings; each returns the tween for chaining.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops < 0: forever (never completes).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaled(bool on = true);
  Tween& SetAutoKill(bool on);
  Tween& SetTarget(const GameObject* target);
  Tween& OnComplete(std::function<void()> call);
  Tween& OnRewind(std::function<void()> call);
  Tween& OnUpdate(std::function<void()> call);

  // Control.
  void Play();            // resume in the current direction
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Rewind();          // to the start, paused; OnRewind when it was not there already
  void Restart();         // to the start (delay again) and play forward; no OnRewind
  void Complete();        // to the end; OnComplete when it was not there already
  void Kill();
  // Writes the value at `seconds` on the timeline without callbacks; keeps playing state.
  void Goto(float seconds);

  // False once killed or once its target is gone.
  bool IsActive() const;
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsBackwards() const { return backwards_; }
  bool IsComplete() const;
  bool unscaled() const { return unscaled_; }
  float Elapsed() const { return position_; }
  float Duration() const { return duration_; }
  float TotalDuration() const;  // infinite loops: a very large number

  Tween(float duration, Apply apply);

 private:
  friend class Tweens;
  bool targetGone() const;
  void advance(float dt);
  void write();
  void fire(const std::function<void()>& call);
  void dropCallbacks();

  float duration_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  float delay_ = 0;
  float delayLeft_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool hasTarget_ = false;
  ObjectRef target_;
  std::function<void()> onComplete_, onRewind_, onUpdate_;
  float position_ = 0;
  bool playing_ = true;
  bool backwards_ = false;
  bool killed_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// Makes tweens and runs them.
class Tweens {
 public:
  static TweenPtr Float(float from, float to, float duration, std::function<void(float)> set);
  static TweenPtr Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
  static TweenPtr Colour(Color from, Color to, float duration, std::function<void(Color)> set);
  // Object tweens, from the current value to `to`; the object is their target.
  static TweenPtr MoveLocal(GameObject* obj, Vec3 to, float duration);
  static TweenPtr Move(GameObject* obj, Vec3 to, float duration);  // world position
  static TweenPtr Scale(GameObject* obj, Vec3 to, float duration);
  // `fadeable` must be a component; its object is the target.
  static TweenPtr Fade(Fadeable* fadeable, float to, float duration);

  // Kills the tweens of a target (completing them first when asked); returns how many.
  static int Kill(const GameObject* target, bool complete = false);
  static void KillAll();
  static std::size_t ActiveCount();
  // One frame's advance; the frame driver calls it with the frame's times.
  static void Step(float scaledDt, float unscaledDt);

 private:
  static TweenPtr add(TweenPtr t);
  static void resetAll();
};

}  // namespace engine
