#pragma once
// The store and service kits the game calls: the store's login with its real-name
// anti-addiction check, the second store's anti-addiction kit, rewarded video ads, analytics
// and the device id. This build has local stand-ins only: nothing leaves the machine. How they
// answer is set by a PlatformKits settings struct, so tests and scripted runs can try every
// path (a refused check, a failed ad, a kit that throws at start), and every call they get is
// logged for inspection.
//
// Answers never arrive inside the call that asks: they come `delayFrames` frames later, in the
// update phase of the world's frame (0 delivers at once, inside the call). A reset world
// (World::Reset) drops answers still on their way.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Answers of the store's real-name anti-addiction check.
constexpr int kAntiAddictionPassed = 500;
// The player closed the real-name step: the check must be started again.
constexpr int kAntiAddictionMustVerify = 9002;

struct AntiAddictionConfig {
  std::string gameId;
  bool showSwitchAccount = false;
};

class StoreLoginKit {
 public:
  using Callback = std::function<void(int code, const std::string& message)>;
  virtual ~StoreLoginKit() = default;
  virtual void InitLogin(const std::string& clientId) = 0;
  virtual void InitAntiAddiction(const AntiAddictionConfig& config, Callback callback) = 0;
  // Starts a check for a user; the answer goes to the callback given at init.
  virtual void StartAntiAddiction(const std::string& userId) = 0;
};

enum class ScreenOrientation { Portrait, Landscape };

struct StoreUser {
  std::string id;
  std::string name;
};

// The second store reports to a listener: success with a user (or none), or failure.
struct SecondStoreListener {
  std::function<void(const StoreUser* user)> onSuccess;
  std::function<void(int code, const std::string& message)> onFailure;
};

class SecondStoreKit {
 public:
  virtual ~SecondStoreKit() = default;
  virtual void Init(const std::string& gameId, ScreenOrientation orientation,
                    SecondStoreListener listener) = 0;
};

class RewardedVideoKit {
 public:
  virtual ~RewardedVideoKit() = default;
  virtual void Init() = 0;
  // Preloads an ad.
  virtual void Load() = 0;
  // Shows an ad; exactly one of the two callbacks runs afterwards. Playing before Init fails.
  virtual void Play(std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
  virtual bool initialised() const = 0;
  // An ad is on screen (the game or UI may cover the screen meanwhile).
  virtual bool playing() const = 0;
  virtual float secondsLeft() const = 0;
};

class AnalyticsKit {
 public:
  virtual ~AnalyticsKit() = default;
  virtual void Start(const std::string& clientId, const std::string& channel,
                     const std::string& version) = 0;
  virtual void SetUser(const std::string& userId) = 0;
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // The device's unique identifier.
  virtual std::string DeviceId() const = 0;
};

// How the local stand-ins answer.
struct PlatformKits {
  // The n-th anti-addiction check gets the n-th code; the last one repeats.
  std::vector<int> antiAddictionCodes{kAntiAddictionPassed};
  bool loginThrows = false;  // InitLogin throws, as a kit that fails to start
  enum class SecondStoreAnswer { User, NoUser, Failure };
  SecondStoreAnswer secondStoreAnswer = SecondStoreAnswer::User;
  std::string secondStoreUser = "local-user";
  bool secondStoreThrows = false;
  bool adSucceeds = true;
  float adSeconds = 2;       // how long a successful ad "plays" (real time)
  bool adNeedsLoad = false;  // Play fails unless an ad was loaded first
  int delayFrames = 1;
  std::string deviceId = "local-device";

  // Reads settings text "key=value,key=value": anti=9002/500, login=throw,
  // second=user|nouser|fail|throw, ad=ok|fail, adSeconds=S, adNeedsLoad=0|1, delay=N,
  // device=ID. False with a reason for an unknown key or value (`out` keeps what was read).
  static bool Parse(std::string_view text, PlatformKits& out, std::string& error);
};

// One call a stand-in received: kit ("login", "antiAddiction", "secondStore", "ads",
// "analytics"), what ("init", "start", "load", "play", "setUser", ...) and its arguments.
struct KitCall {
  std::string kit;
  std::string what;
  std::vector<std::string> args;
  // "kit.what arg1 arg2"
  std::string Text() const;
};

// The kits in use.
class Platform {
 public:
  // Puts fresh stand-ins answering as `kits` says in place of every kit, and clears the log.
  static void Configure(const PlatformKits& kits);
  static const PlatformKits& settings();

  static StoreLoginKit& StoreLogin();
  static SecondStoreKit& SecondStore();
  static RewardedVideoKit& RewardedVideo();
  static AnalyticsKit& Analytics();
  static DeviceInfo& Device();

  // A real kit in place of a stand-in (a store build would install its own).
  static void Install(std::unique_ptr<StoreLoginKit> kit);
  static void Install(std::unique_ptr<SecondStoreKit> kit);
  static void Install(std::unique_ptr<RewardedVideoKit> kit);
  static void Install(std::unique_ptr<AnalyticsKit> kit);
  static void Install(std::unique_ptr<DeviceInfo> kit);

  static const std::vector<KitCall>& Calls();
  static void ClearCalls();
};

}  // namespace engine
