/*
 * Runs coroutines by polling. Each awaiter records in the coroutine's promise what it waits for,
 * and Step checks that record later and resumes the body once it is met. Awaited routines form a
 * chain in which the outer promise owns the inner handle, so Step works from the innermost one
 * outwards.
 */
#include "engine/Routine.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

bool Routine::Step(Handle h) {
  if (h.done()) return true;
  promise_type& p = h.promise();
  switch (p.wait) {
    case promise_type::Wait::Child: {
      if (!Step(p.child)) return false;
      // Copied out first, because the error lives in the frame destroyed on the next line.
      std::exception_ptr err = p.child.promise().error;
      p.child.destroy();
      p.child = {};
      if (err) {
        p.error = err;
        // The body is not resumed, so h.done() is still false here; callers must go by the
        // returned value.
        return true;
      }
      break;
    }
    case promise_type::Wait::Frames:
      if (Time::frameCount < p.readyFrame) return false;
      break;
    case promise_type::Wait::Seconds:
      if (World::Clock() < p.readyTime) return false;
      break;
    case promise_type::Wait::RealSeconds:
      if (World::RealClock() < p.readyTime) return false;
      break;
    case promise_type::Wait::Until:
      if (p.until && !p.until()) return false;
      break;
    case promise_type::Wait::None:
      break;
  }
  // Cleared before resuming, since the body records its next wait during resume().
  p.wait = promise_type::Wait::None;
  p.until = nullptr;
  h.resume();
  return h.done();
}

bool Routine::await_suspend(Handle parent) {
  h_.resume();
  if (h_.done()) {
    if (auto err = h_.promise().error) {
      // Ends the outer routine too, as if the inner body had been written inline.
      parent.promise().error = err;
      // Parks the finished child on the parent; the next Step finds it done and passes the error
      // up.
      parent.promise().wait = promise_type::Wait::Child;
      parent.promise().child = release();
      return true;
    }
    // Finished without waiting, so the parent carries on at once without suspending.
    return false;
  }
  parent.promise().wait = promise_type::Wait::Child;
  parent.promise().child = release();
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::promise_type::Wait::Frames;
  // At frame 10 a count of 3 gives 13; counts below 1 become 1.
  h.promise().readyFrame = Time::frameCount + (count < 1 ? 1 : count);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::promise_type::Wait::Seconds;
  h.promise().readyTime = World::Clock() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::promise_type::Wait::RealSeconds;
  h.promise().readyTime = World::RealClock() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait = Routine::promise_type::Wait::Until;
  h.promise().until = condition;
}

}  // namespace engine
