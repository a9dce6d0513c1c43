/*
 * Holds the one set of kits in use, the settings they were built from and the log of their calls,
 * all in a single object behind K(). Configure rebuilds the whole set, Install swaps one kit, and
 * the getters hand out references into the set. Parse is separate: it only turns settings text
 * into a PlatformKits for a caller to pass to Configure.
 */
#include "engine/platform/PlatformKits.h"

#include <charconv>

#include "engine/platform/LocalKits.h"

namespace engine {
namespace {

struct Kits {
  PlatformKits settings;
  std::unique_ptr<StoreLoginKit> login;
  std::unique_ptr<SecondStoreKit> second;
  std::unique_ptr<RewardedVideoKit> ads;
  std::unique_ptr<AnalyticsKit> analytics;
  std::unique_ptr<DeviceInfo> device;
  std::vector<KitCall> calls;
};

Kits& K() {
  // Built on first use with default settings. The factories and kit constructors called here must
  // not reach K(), and so must not call Record, because entering a static's initialiser again is
  // undefined behaviour.
  static Kits k = [] {
    Kits made;
    made.login = localkits::MakeStoreLogin(made.settings);
    made.second = localkits::MakeSecondStore(made.settings);
    made.ads = localkits::MakeRewardedVideo(made.settings);
    made.analytics = localkits::MakeAnalytics(made.settings);
    made.device = localkits::MakeDevice(made.settings);
    return made;
  }();
  return k;
}

// Succeeds only when the whole text is one number: "12x", "" and " 5" fail, as does a value too
// large for int.
bool parseInt(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseFloat(std::string_view s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string KitCall::Text() const {
  std::string t = kit + "." + what;
  for (const std::string& a : args) t += " " + a;
  return t;
}

namespace localkits {
// The log grows until Configure or ClearCalls empties it, and appending may move its elements, so
// don't keep references to entries from Calls().
void Record(std::string kit, std::string what, std::vector<std::string> args) {
  K().calls.push_back({std::move(kit), std::move(what), std::move(args)});
}
}  // namespace localkits

// The old kits are destroyed here, so references taken earlier from StoreLogin() and the other
// getters dangle; fetch them again. Answers already queued by Deliver are not cancelled and still
// arrive.
void Platform::Configure(const PlatformKits& kits) {
  Kits& k = K();
  k.settings = kits;
  k.login = localkits::MakeStoreLogin(kits);
  k.second = localkits::MakeSecondStore(kits);
  k.ads = localkits::MakeRewardedVideo(kits);
  k.analytics = localkits::MakeAnalytics(kits);
  k.device = localkits::MakeDevice(kits);
  k.calls.clear();
}

const PlatformKits& Platform::settings() { return K().settings; }
StoreLoginKit& Platform::StoreLogin() { return *K().login; }
SecondStoreKit& Platform::SecondStore() { return *K().second; }
RewardedVideoKit& Platform::RewardedVideo() { return *K().ads; }
AnalyticsKit& Platform::Analytics() { return *K().analytics; }
DeviceInfo& Platform::Device() { return *K().device; }

// A null kit is ignored in each overload, which keeps the pointers non-null for the getters that
// dereference them. Installing destroys the kit it replaces and leaves settings() as it was.
void Platform::Install(std::unique_ptr<StoreLoginKit> kit) {
  if (kit) K().login = std::move(kit);
}
void Platform::Install(std::unique_ptr<SecondStoreKit> kit) {
  if (kit) K().second = std::move(kit);
}
void Platform::Install(std::unique_ptr<RewardedVideoKit> kit) {
  if (kit) K().ads = std::move(kit);
}
void Platform::Install(std::unique_ptr<AnalyticsKit> kit) {
  if (kit) K().analytics = std::move(kit);
}
void Platform::Install(std::unique_ptr<DeviceInfo> kit) {
  if (kit) K().device = std::move(kit);
}

const std::vector<KitCall>& Platform::Calls() { return K().calls; }
void Platform::ClearCalls() { K().calls.clear(); }

bool PlatformKits::Parse(std::string_view text, PlatformKits& out, std::string& error) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(start, end - start);
    start = end + 1;
    // Empty items are skipped, so a trailing or doubled comma is harmless.
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string_view key = item.substr(0, eq);
    // The split is at the first '=', so "device=a=b" gives the id "a=b". An item without '='
    // becomes a key with an empty value, which each known key refuses.
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
    auto bad = [&] {
      error = "kit setting not understood: " + std::string(item);
      return false;
    };
    if (key == "anti") {
      std::vector<int> codes;
      size_t s = 0;
      // The <= lets an empty last piece reach parseInt, which refuses it; thus "anti=" and
      // "anti=500/" are errors and the list is never empty. For "9002/500", s goes 0, 5, 9 and the
      // loop ends past length 8.
      while (s <= value.size()) {
        size_t e = value.find('/', s);
        if (e == std::string_view::npos) e = value.size();
        int code = 0;
        if (!parseInt(value.substr(s, e - s), code)) return bad();
        codes.push_back(code);
        s = e + 1;
      }
      // Stored only after every piece has parsed, so a bad code leaves the earlier list intact.
      out.antiAddictionCodes = codes;
    } else if (key == "login") {
      if (value != "throw" && value != "ok") return bad();
      out.loginThrows = value == "throw";
    } else if (key == "second") {
      // Lets a later item undo an earlier "second=throw"; "throw" itself leaves the chosen answer
      // alone.
      out.secondStoreThrows = false;
      if (value == "user") out.secondStoreAnswer = SecondStoreAnswer::User;
      else if (value == "nouser") out.secondStoreAnswer = SecondStoreAnswer::NoUser;
      else if (value == "fail") out.secondStoreAnswer = SecondStoreAnswer::Failure;
      else if (value == "throw") out.secondStoreThrows = true;
      else return bad();
    } else if (key == "ad") {
      if (value != "ok" && value != "fail") return bad();
      out.adSucceeds = value == "ok";
    } else if (key == "adSeconds") {
      if (!parseFloat(value, out.adSeconds) || out.adSeconds < 0) return bad();
    } else if (key == "adNeedsLoad") {
      if (value != "0" && value != "1") return bad();
      out.adNeedsLoad = value == "1";
    } else if (key == "delay") {
      if (!parseInt(value, out.delayFrames) || out.delayFrames < 0) return bad();
    } else if (key == "device") {
      if (value.empty()) return bad();
      out.deviceId = std::string(value);
    } else {
      return bad();
    }
  }
  return true;
}

}  // namespace engine
