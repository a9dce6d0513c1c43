#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

// A resumable routine owned by a behaviour: a C++20 coroutine returning Routine.
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine(Blink());
// It runs at once up to its first wait, then resumes in the routine phase of later frames.
// It ends with its owner (destroyed or deactivated); an exception ends only that routine and is
// written to the developer log. Another routine can be awaited: `co_await Inner();`.
class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Frames, Seconds, RealSeconds, Until, Child };
    Wait wait = Wait::None;
    int readyFrame = 0;
    double readyTime = 0;
    std::function<bool()> until;
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type() {
      if (child) child.destroy();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Advances the routine when what it waits for has come. True once it has finished.
  static bool Step(Handle h);

  // Awaiting a routine from another runs it at once up to its first wait; the outer routine
  // resumes when the inner one has finished.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle parent);
  void await_resume() {}

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Resume in the next frame (or after `count` frames).
struct NextFrame {
  int count = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled game time have passed.
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume once `seconds` of unscaled time have passed.
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume in the first routine phase where `condition` holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

using RoutineId = std::uint64_t;

}  // namespace engine
