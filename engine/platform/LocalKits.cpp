/*
 * Plays the platform kits locally, with settings deciding each answer. Requests are logged through
 * Record, and their answers go through Deliver, which runs them at once or queues them for step. A
 * rewarded ad that starts instead registers a ticker, which counts down real time and calls the
 * success callback itself. The queue and the ticker list are shared by all kits in the process,
 * and reset empties the one and tells the other to drop its ads.
 */
#include "engine/platform/LocalKits.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Time.h"
#include "engine/tween/FrameDriver.h"

namespace engine::localkits {
namespace {

// One waiting answer. With frames = 2, the first step lowers it to 1 and the second to 0, which
// makes it due.
struct Pending {
  int frames = 0;
  std::function<void()> answer;
};

// Answers on their way, and the ads on screen (stepped by the same frame step).
std::vector<Pending>& pending() {
  static std::vector<Pending> list;
  return list;
}

using Ticker = std::function<void(float)>;
std::vector<Ticker>& tickers() {
  static std::vector<Ticker> list;
  return list;
}

// Advances ads first, then waiting answers, so an ad that ends is answered before the queue is
// looked at.
void step() {
  const float dt = Time::unscaledDeltaTime;
  // Iterates a copy, because an ad's success callback may start another ad or rebuild the kits,
  // which changes the list.
  const auto ticks = tickers();
  for (const Ticker& t : ticks) t(dt);
  // Due answers are moved out and their entries erased before any of them runs. An answer may call
  // Deliver, which appends to the same list and could move its elements in the middle of a loop.
  // What it queues then waits for a later step.
  std::vector<std::function<void()>> due;
  auto& list = pending();
  for (Pending& p : list)
    if (--p.frames <= 0) due.push_back(std::move(p.answer));
  std::erase_if(list, [](const Pending& p) { return p.frames <= 0; });
  for (auto& answer : due)
    if (answer) answer();
}

// Waiting answers are destroyed without being called, so code that waits for one must not count on
// hearing back after a reset.
void reset() {
  pending().clear();
  for (const Ticker& t : tickers()) t(-1);  // a negative time: drop what is on screen
}

void needFrames() {
  FrameDriver::Add(&step, &reset);
  FrameDriver::Ensure();
}

// ---- store login and anti-addiction ----

class LocalStoreLogin : public StoreLoginKit {
 public:
  explicit LocalStoreLogin(const PlatformKits& k) : kits_(k) {}
  void InitLogin(const std::string& clientId) override {
    Record("login", "init", {clientId});
    if (kits_.loginThrows) throw std::runtime_error("store login kit failed to start");
  }
  void InitAntiAddiction(const AntiAddictionConfig& config, Callback callback) override {
    Record("antiAddiction", "init", {config.gameId, config.showSwitchAccount ? "switch" : "noSwitch"});
    // Kept for all later checks; a second init replaces it for checks started afterwards.
    callback_ = std::move(callback);
  }
  void StartAntiAddiction(const std::string& userId) override {
    Record("antiAddiction", "start", {userId});
    // The code is picked when the check starts, not when the answer arrives. With codes 9002 and
    // 500, checks_ = 0 gives 9002, 1 gives 500, and 2 is clamped to index 1, so 500 again. An
    // empty list counts as passed.
    const auto& codes = kits_.antiAddictionCodes;
    const int code = codes.empty() ? kAntiAddictionPassed
                                   : codes[std::min(checks_, codes.size() - 1)];
    ++checks_;
    // The answer holds its own copy of the callback and never touches this object, so it can still
    // arrive after the kit has been replaced.
    Callback cb = callback_;
    Deliver(kits_.delayFrames, [cb, code] {
      if (cb) cb(code, code == kAntiAddictionPassed ? "passed" : "closed");
    });
  }

 private:
  // A copy, so this kit goes on answering as it was built when Platform's settings change.
  PlatformKits kits_;
  Callback callback_;
  size_t checks_ = 0;
};

// ---- second store ----

class LocalSecondStore : public SecondStoreKit {
 public:
  explicit LocalSecondStore(const PlatformKits& k) : kits_(k) {}
  void Init(const std::string& gameId, ScreenOrientation orientation,
            SecondStoreListener listener) override {
    Record("secondStore", "init",
           {gameId, orientation == ScreenOrientation::Portrait ? "portrait" : "landscape"});
    if (kits_.secondStoreThrows) throw std::runtime_error("second store kit failed to start");
    const auto answer = kits_.secondStoreAnswer;
    const StoreUser user{kits_.secondStoreUser, kits_.secondStoreUser};
    Deliver(kits_.delayFrames, [listener, answer, user] {
      if (answer == PlatformKits::SecondStoreAnswer::Failure) {
        if (listener.onFailure) listener.onFailure(-1, "refused");
      } else if (listener.onSuccess) {
        // The pointer refers to the copy held by this queued answer and is valid only during the
        // call; a listener that needs the user later must copy it.
        listener.onSuccess(answer == PlatformKits::SecondStoreAnswer::User ? &user : nullptr);
      }
    });
  }

 private:
  PlatformKits kits_;
};

// ---- rewarded video ----

class LocalRewardedVideo : public RewardedVideoKit {
 public:
  explicit LocalRewardedVideo(const PlatformKits& k) : kits_(k) {}
  // The ticker holds a raw pointer to this object and may outlive it; the shared flag tells it to
  // stop using that pointer.
  ~LocalRewardedVideo() override { *alive_ = false; }

  void Init() override {
    Record("ads", "init");
    initialised_ = true;
  }
  void Load() override {
    Record("ads", "load");
    // A load before Init is logged but has no effect.
    if (initialised_) loaded_ = true;
  }
  void Play(std::function<void()> onSuccess, std::function<void()> onFailure) override {
    Record("ads", "play");
    // The first reason that applies is the one logged. A refused call leaves an ad already on
    // screen, and its callback, untouched.
    const char* refusal = nullptr;
    if (!initialised_) refusal = "not initialised";
    else if (playing_) refusal = "already playing";
    else if (kits_.adNeedsLoad && !loaded_) refusal = "nothing loaded";
    else if (!kits_.adSucceeds) refusal = "no ad";
    if (refusal) {
      Record("ads", "failed", {refusal});
      Deliver(kits_.delayFrames, std::move(onFailure));
      return;
    }
    // Starting an ad uses up the loaded one, so with adNeedsLoad each further Play needs a new
    // Load.
    loaded_ = false;
    playing_ = true;
    left_ = std::max(0.0f, kits_.adSeconds);
    success_ = std::move(onSuccess);
    // One ticker serves this kit for all its ads and idles between them. Adding one per Play would
    // take dt off left_ several times a frame.
    if (!ticking_) {
      ticking_ = true;
      auto alive = alive_;
      tickers().push_back([this, alive](float dt) {
        if (*alive) tick(dt);
      });
    }
    needFrames();
  }
  bool initialised() const override { return initialised_; }
  bool playing() const override { return playing_; }
  float secondsLeft() const override { return playing_ ? left_ : 0; }

 private:
  void tick(float dt) {
    if (!playing_) return;
    if (dt < 0) {  // the world was reset: the ad is gone without an answer
      playing_ = false;
      success_ = nullptr;
      return;
    }
    left_ -= dt;
    // The small tolerance absorbs float rounding, so a tiny remainder after many subtractions
    // doesn't keep the ad up for another frame.
    if (left_ > 1e-5f) return;
    playing_ = false;
    left_ = 0;
    Record("ads", "finished");
    // State is settled and the callback moved to a local before it runs, so it may call Play again
    // or replace this kit. Nothing may touch members after done().
    auto done = std::move(success_);
    success_ = nullptr;
    if (done) done();
  }

  PlatformKits kits_;
  bool initialised_ = false;
  bool loaded_ = false;
  bool playing_ = false;
  bool ticking_ = false;
  float left_ = 0;
  std::function<void()> success_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- analytics and device ----

class LocalAnalytics : public AnalyticsKit {
 public:
  void Start(const std::string& clientId, const std::string& channel,
             const std::string& version) override {
    Record("analytics", "start", {clientId, channel, version});
  }
  void SetUser(const std::string& userId) override { Record("analytics", "setUser", {userId}); }
};

class LocalDevice : public DeviceInfo {
 public:
  explicit LocalDevice(std::string id) : id_(std::move(id)) {}
  std::string DeviceId() const override { return id_; }

 private:
  std::string id_;
};

}  // namespace

// Zero or negative frames run the answer inside this call, so callers must have finished their own
// state changes first. An empty answer is accepted and does nothing.
void Deliver(int frames, std::function<void()> answer) {
  if (frames <= 0) {
    if (answer) answer();
    return;
  }
  needFrames();
  pending().push_back({frames, std::move(answer)});
}

std::unique_ptr<StoreLoginKit> MakeStoreLogin(const PlatformKits& k) {
  return std::make_unique<LocalStoreLogin>(k);
}
std::unique_ptr<SecondStoreKit> MakeSecondStore(const PlatformKits& k) {
  return std::make_unique<LocalSecondStore>(k);
}
std::unique_ptr<RewardedVideoKit> MakeRewardedVideo(const PlatformKits& k) {
  // Tickers of earlier stand-ins are dead (their flag is off); drop them.
  tickers().clear();
  return std::make_unique<LocalRewardedVideo>(k);
}
std::unique_ptr<AnalyticsKit> MakeAnalytics(const PlatformKits&) {
  return std::make_unique<LocalAnalytics>();
}
std::unique_ptr<DeviceInfo> MakeDevice(const PlatformKits& k) {
  return std::make_unique<LocalDevice>(k.deviceId);
}

}  // namespace engine::localkits
