#pragma once
// A hook slot: a function that a lower layer calls and an upper layer installs at start-up.
// Each slot carries a stable dotted name ("MapHooks.enemyPassOneRound") and registers itself at
// static initialisation, so that a test can list every slot and see which are still empty.
//
// It reads like the std::function it replaces: `slot = lambda`, `slot = nullptr`, `if (slot)`,
// `slot(args)`. Calling an empty slot notes it once in the developer log (until the slot is
// assigned again) and returns the default value of its result (nothing, 0, false, null).
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class HookBase {
 public:
  // Installed: filled at start-up by the layer that owns the behaviour. HandOver: filled and
  // emptied by its users as they go (one dialog handing a call to the next); empty is normal.
  enum class Kind { Installed, HandOver };

  HookBase(const HookBase&) = delete;
  HookBase& operator=(const HookBase&) = delete;

  const char* Name() const { return name_; }
  Kind SlotKind() const { return kind_; }
  virtual bool IsInstalled() const = 0;

  // Notes in the developer log that the empty slot was asked for; once until it is assigned.
  // Callers with a fallback of their own call this on the fallback path.
  void NoteMissing() const;
  bool MissingNoted() const { return noted_; }

 protected:
  HookBase(const char* name, Kind kind, bool registered);
  ~HookBase();
  void Rearm() { noted_ = false; }

 private:
  const char* name_;
  Kind kind_;
  bool registered_;
  mutable bool noted_ = false;
};

// Every registered slot, in registration order (the order is not meaningful).
class HookRegistry {
 public:
  static const std::vector<const HookBase*>& All();
  // The slot of that name; none when no linked code declares it.
  static const HookBase* Find(std::string_view name);

 private:
  friend class HookBase;
  static std::vector<const HookBase*>& Slots();
};

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> final : public HookBase {
 public:
  using Function = std::function<R(Args...)>;

  explicit Hook(const char* name, Kind kind = Kind::Installed) : HookBase(name, kind, true) {}
  // A slot with a default installed from the start (Reset puts it back by assignment).
  Hook(const char* name, Function initial) : HookBase(name, Kind::Installed, true), fn_(std::move(initial)) {}
  // A copy is a plain holder of the same function (a test saving a slot to put it back); it
  // does not register, so the registry keeps one entry per slot.
  Hook(const Hook& other) : HookBase(other.Name(), other.SlotKind(), false), fn_(other.fn_) {}

  Hook& operator=(const Hook& other) {
    fn_ = other.fn_;
    Rearm();
    return *this;
  }
  Hook& operator=(std::nullptr_t) {
    fn_ = nullptr;
    Rearm();
    return *this;
  }
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> && std::is_constructible_v<Function, F &&>)
  Hook& operator=(F&& f) {
    fn_ = Function(std::forward<F>(f));
    Rearm();
    return *this;
  }

  explicit operator bool() const noexcept { return static_cast<bool>(fn_); }
  bool IsInstalled() const override { return static_cast<bool>(fn_); }
  // The installed function, to pass on or keep.
  const Function& Get() const { return fn_; }
  operator const Function&() const { return fn_; }

  R operator()(Args... args) const {
    if (!fn_) {
      NoteMissing();
      if constexpr (std::is_void_v<R>)
        return;
      else
        return R{};
    }
    return fn_(std::forward<Args>(args)...);
  }

  friend bool operator==(const Hook& h, std::nullptr_t) noexcept { return !h.fn_; }

 private:
  Function fn_;
};

}  // namespace engine
