/*
 * Turns elapsed seconds into eased values and hands them to setter callbacks. Each tween keeps a
 * position in seconds over all its loops; advance moves it, and write maps it to a loop fraction,
 * eases that and calls apply_. The factories put tweens into one shared running list, which
 * FrameDriver steps through stepFrame. Kill only marks a tween: the list entry and the callbacks
 * go at the end of Step or in resetAll, so a callback can kill its own tween while it runs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/DevLog.h"
#include "engine/Time.h"
#include "engine/tween/FrameDriver.h"
#include "engine/tween/Tweenable.h"

namespace engine {

// ---- easing ----

float Evaluate(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr float back = 1.70158f;
  constexpr float back3 = back + 1;
  constexpr float backInOut = back * 1.525f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    // Dips below 0 before rising: at t = 0.5 it gives about 0.338 - 0.425 = -0.088. Setters must
    // therefore expect values outside the from..to range with the back eases.
    case Ease::InBack: return back3 * t * t * t - back * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + back3 * u * u * u + back * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((backInOut + 1) * u - backInOut) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((backInOut + 1) * u + backInOut) + 2) / 2;
    }
    // Four parabolas that meet at 1. Each later branch shifts t to the centre of its own arc, so
    // the thresholds, shifts and added heights have to change together; at t = 1 the last one
    // gives 0.015625 + 0.984375 = 1.
    case Ease::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
      }
      if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
      }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  // Reached only by a value that matches no case above; it then acts as linear.
  return t;
}

// Ignores case but not separators: "InQuad" matches, "in-quad" does not. On false, out keeps its
// old value, so a caller can preset a default.
bool ParseEase(std::string_view name, Ease& out) {
  static const std::pair<const char*, Ease> names[] = {
      {"linear", Ease::Linear},       {"inquad", Ease::InQuad},
      {"outquad", Ease::OutQuad},     {"inoutquad", Ease::InOutQuad},
      {"incubic", Ease::InCubic},     {"outcubic", Ease::OutCubic},
      {"inoutcubic", Ease::InOutCubic}, {"insine", Ease::InSine},
      {"outsine", Ease::OutSine},     {"inoutsine", Ease::InOutSine},
      {"inback", Ease::InBack},       {"outback", Ease::OutBack},
      {"inoutback", Ease::InOutBack}, {"outbounce", Ease::OutBounce},
  };
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [n, e] : names)
    if (lower == n) {
      out = e;
      return true;
    }
  return false;
}

// ---- Tween ----

Tween::Tween(float duration, Apply apply)
    : duration_(std::max(duration, 1e-6f)), apply_(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A delay set before the tween has left its start applies to this forward play.
  delay_ = std::max(seconds, 0.0f);
  if (position_ <= 0 && !backwards_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Zero plays once; a negative count means endless, which TotalDuration, IsComplete and advance
  // test as loops_ < 0.
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool on) {
  unscaled_ = on;
  return *this;
}

Tween& Tween::SetAutoKill(bool on) {
  autoKill_ = on;
  return *this;
}

Tween& Tween::SetTarget(const GameObject* target) {
  // Kept apart from the reference because an empty target_ alone cannot tell "had no target" from
  // "target is gone"; only the second ends the tween.
  hasTarget_ = target != nullptr;
  target_ = ObjectRef(target);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  onComplete_ = std::move(call);
  return *this;
}

Tween& Tween::OnRewind(std::function<void()> call) {
  onRewind_ = std::move(call);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
  onUpdate_ = std::move(call);
  return *this;
}

float Tween::TotalDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::max();
  return duration_ * static_cast<float>(loops_);
}

bool Tween::IsComplete() const { return loops_ >= 0 && position_ >= TotalDuration(); }

bool Tween::targetGone() const { return hasTarget_ && !target_.get(); }

bool Tween::IsActive() const { return !killed_ && !targetGone(); }

void Tween::fire(const std::function<void()>& call) {
  if (!call) return;
  // A copy: the callback may replace its own slot or kill the tween.
  std::function<void()> copy = call;
  copy();
}

void Tween::write() {
  if (killed_) return;
  if (targetGone()) {
    Kill();
    return;
  }
  float frac;
  long loopIndex;
  // The end needs its own branch. With duration 2 and 3 loops, position 6 would divide to loop 3,
  // fraction 0, and show the start value; here it becomes loop 2, fraction 1. Position 3 takes the
  // other branch and gives loop 1, fraction 0.5.
  if (loops_ >= 0 && position_ >= TotalDuration()) {
    loopIndex = loops_ - 1;
    frac = 1;
  } else {
    loopIndex = static_cast<long>(std::floor(position_ / duration_));
    frac = std::clamp((position_ - static_cast<float>(loopIndex) * duration_) / duration_, 0.0f, 1.0f);
  }
  // Odd loops run in reverse, so a yoyo with 2 loops finishes at fraction 0, back on its start
  // value.
  if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) frac = 1 - frac;
  if (apply_) apply_(Evaluate(ease_, frac));
}

void Tween::advance(float dt) {
  if (!playing_ || killed_) return;
  if (targetGone()) {
    Kill();
    return;
  }
  if (!backwards_) {
    if (delayLeft_ > 0) {
      if (dt < delayLeft_) {
        delayLeft_ -= dt;
        return;
      }
      // The part of the frame left after the delay still moves the tween: with 0.05 s of delay
      // left and dt 0.2, the position gains 0.15.
      dt -= delayLeft_;
      delayLeft_ = 0;
    }
    position_ += dt;
    if (loops_ < 0) {
      // Endless: keep the position small; two loops keep a yoyo's direction.
      position_ = std::fmod(position_, 2 * duration_);
    } else if (position_ >= TotalDuration()) {
      position_ = TotalDuration();
      // Cleared before the callbacks, so one that calls Restart or PlayBackwards can set it again.
      // That lasts only with autoKill_ off, since the Kill below comes after onComplete_.
      playing_ = false;
      write();
      fire(onUpdate_);
      fire(onComplete_);
      if (autoKill_) Kill();
      return;
    }
  } else {
    position_ -= dt;
    if (position_ <= 0) {
      position_ = 0;
      // Arriving back at the start does not auto-kill: the tween stays in the running list,
      // stopped, and can be played again.
      playing_ = false;
      write();
      fire(onUpdate_);
      fire(onRewind_);
      return;
    }
  }
  write();
  fire(onUpdate_);
}

void Tween::Play() {
  if (killed_) return;
  // Keeps the current direction, and does not start a tween that already stands at the end it is
  // heading for.
  playing_ = backwards_ ? position_ > 0 : !IsComplete();
}

void Tween::Pause() { playing_ = false; }

void Tween::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  playing_ = !IsComplete();
}

void Tween::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  playing_ = position_ > 0;
}

void Tween::Rewind() {
  if (killed_) return;
  const bool wasAtStart = position_ <= 0;
  position_ = 0;
  playing_ = false;
  backwards_ = false;
  delayLeft_ = delay_;
  write();
  // write() may have killed the tween, through a lost target or from inside apply_, hence the
  // second test of killed_. A tween already at its start reports no rewind.
  if (!wasAtStart && !killed_) fire(onRewind_);
}

void Tween::Restart() {
  if (killed_) return;
  position_ = 0;
  backwards_ = false;
  delayLeft_ = delay_;
  playing_ = true;
  // Shows the start value at once, even when a delay still has to pass before the position moves.
  // Unlike Rewind, this does not fire onRewind_.
  write();
}

void Tween::Complete() {
  // An endless tween has no end to jump to, so the call leaves it running.
  if (killed_ || loops_ < 0) return;
  const bool was = IsComplete();
  position_ = TotalDuration();
  playing_ = false;
  write();
  if (killed_) return;
  // Fires only if the tween was not complete before the jump, so a second Complete() does not
  // report again.
  if (!was) fire(onComplete_);
  if (autoKill_) Kill();
}

void Tween::Kill() {
  killed_ = true;
  playing_ = false;
}

void Tween::Goto(float seconds) {
  if (killed_) return;
  // Endless tweens accept two loops, so that the return pass of a yoyo can be reached too. Goto
  // changes neither playing_ nor the direction and fires none of the three event callbacks.
  position_ = std::clamp(seconds, 0.0f, loops_ < 0 ? 2 * duration_ : TotalDuration());
  write();
}

void Tween::dropCallbacks() {
  // Moved to locals so the members are already empty when the captured objects are destroyed at
  // return; those destructors may reach this tween again. It also breaks the cycle of a callback
  // that holds its own TweenPtr.
  Apply a = std::move(apply_);
  std::function<void()> c = std::move(onComplete_), r = std::move(onRewind_), u = std::move(onUpdate_);
  apply_ = nullptr;
  onComplete_ = onRewind_ = onUpdate_ = nullptr;
}

// ---- Tweens ----

namespace {

std::vector<TweenPtr>& running() {
  static std::vector<TweenPtr> list;
  return list;
}

void stepFrame() { Tweens::Step(Time::deltaTime, Time::unscaledDeltaTime); }


// Does not limit t: from 0 to 10, an eased -0.088 gives -0.88.
Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

Color lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

void Tweens::resetAll() {
  std::vector<TweenPtr> old;
  // The shared list is emptied first, so anything added while the old callbacks are destroyed
  // lands in the new list. All old tweens are marked killed before the first callback is dropped.
  old.swap(running());
  for (const TweenPtr& t : old) t->Kill();
  for (const TweenPtr& t : old) t->dropCallbacks();
}

TweenPtr Tweens::add(TweenPtr t) {
  FrameDriver::Add(&stepFrame, &Tweens::resetAll);
  // Repeated for each new tween because the driver object may have been destroyed since the last
  // one; the Add before it ignores repeats.
  FrameDriver::Ensure();
  running().push_back(t);
  return t;
}

TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
  return add(std::make_shared<Tween>(duration, [from, to, set = std::move(set)](float e) {
    if (set) set(Lerp(from, to, e));
  }));
}

TweenPtr Tweens::Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
  return add(std::make_shared<Tween>(duration, [from, to, set = std::move(set)](float e) {
    if (set) set(lerp(from, to, e));
  }));
}

TweenPtr Tweens::Colour(Color from, Color to, float duration, std::function<void(Color)> set) {
  return add(std::make_shared<Tween>(duration, [from, to, set = std::move(set)](float e) {
    if (set) set(lerp(from, to, e));
  }));
}

TweenPtr Tweens::MoveLocal(GameObject* obj, Vec3 to, float duration) {
  if (!obj) return nullptr;
  // The start is read when the tween is made, not when its delay ends; movement in between is
  // overwritten by the first write.
  const Vec3 from = obj->localPosition;
  // The lambda holds a raw pointer, so it depends on the SetTarget below: write() checks the
  // target before each apply_ call.
  TweenPtr t = Vector(from, to, duration, [obj](Vec3 v) { obj->localPosition = v; });
  t->SetTarget(obj);
  return t;
}

TweenPtr Tweens::Move(GameObject* obj, Vec3 to, float duration) {
  if (!obj) return nullptr;
  const Vec3 from = obj->position();
  TweenPtr t = Vector(from, to, duration, [obj](Vec3 v) { obj->SetPosition(v); });
  t->SetTarget(obj);
  return t;
}

TweenPtr Tweens::Scale(GameObject* obj, Vec3 to, float duration) {
  if (!obj) return nullptr;
  const Vec3 from = obj->localScale;
  TweenPtr t = Vector(from, to, duration, [obj](Vec3 v) { obj->localScale = v; });
  t->SetTarget(obj);
  return t;
}

TweenPtr Tweens::Fade(Fadeable* fadeable, float to, float duration) {
  // The cast also yields null for a null fadeable, so that case ends in the same error and a null
  // result.
  auto* owner = dynamic_cast<Behaviour*>(fadeable);
  if (!owner || !owner->gameObject()) {
    DevLog::Error("a fade needs a component to fade");
    return nullptr;
  }
  const float from = fadeable->FadeAlpha();
  TweenPtr t = Float(from, to, duration,
                     [fadeable](float a) { fadeable->SetFadeAlpha(std::clamp(a, 0.0f, 1.0f)); });
  t->SetTarget(owner->gameObject());
  return t;
}

int Tweens::Kill(const GameObject* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // A copy, because Complete() runs callbacks that may add tweens and so reallocate the running
  // list.
  const std::vector<TweenPtr> list = running();
  for (const TweenPtr& t : list) {
    // Killed tweens stay listed until the next Step; skipping them keeps them out of the count.
    if (t->killed_ || !t->hasTarget_ || t->target_.id() != target->id()) continue;
    if (complete) t->Complete();
    t->Kill();
    ++n;
  }
  return n;
}

void Tweens::KillAll() {
  for (const TweenPtr& t : running()) t->Kill();
}

std::size_t Tweens::ActiveCount() {
  // Paused tweens count as active, and so do finished ones that were not auto-killed.
  return static_cast<std::size_t>(
      std::count_if(running().begin(), running().end(), [](const TweenPtr& t) { return t->IsActive(); }));
}

void Tweens::Step(float scaledDt, float unscaledDt) {
  auto& list = running();
  const size_t n = list.size();
  // n is fixed up front, so tweens added by callbacks wait for the next step. The second test is
  // for a resetAll during the loop, which empties this same list.
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    // Held by value: a callback that adds a tween can reallocate the list, and a reset can drop
    // its entry while advance is still running.
    TweenPtr t = list[i];
    if (t->killed_) continue;
    if (t->targetGone()) {
      t->Kill();
      continue;
    }
    t->advance(t->unscaled_ ? unscaledDt : scaledDt);
  }
  std::vector<TweenPtr> dead;
  for (const TweenPtr& t : list)
    if (t->killed_) dead.push_back(t);
  if (dead.empty()) return;
  std::erase_if(list, [](const TweenPtr& t) { return t->killed_; });
  // Done after the erase, since destroying captured objects may run code that adds tweens to the
  // list.
  for (const TweenPtr& t : dead) t->dropCallbacks();
}

}  // namespace engine
