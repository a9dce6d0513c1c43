// The store kits the start page brings up for each platform, on the local stand-ins, and the ad
// and analytics kits that start once the anti-addiction step has passed.
#include "tests/flow/start/FlowFixture.h"

#include <algorithm>

#include "map/MapHooks.h"

using namespace flowtest;

namespace {

// Launches the game's start for a chosen platform with kits whose answers are scripted in a short
// text, steps frames, and reads the order of kit calls from the log that engine::Platform keeps.
// In the script, answers parted by a slash are given in turn and delay holds them back, which lets
// a test look at the state before a kit has answered. The two ids here must equal those in the
// shipped settings file, because Launch reads them from there.
constexpr const char* kClientId = "kivalocalclient001";     // the shipped settings
constexpr const char* kAnalyticsId = "kivaanalytics001";
constexpr const char* kTip = "按平台要求，必须要实名认证哦！";

// The full log line expected for a channel; taptap gives "analytics.start kivaanalytics001 taptap
// v1.0".
std::string Started(const std::string& channel) {
  return std::string("analytics.start ") + kAnalyticsId + " " + channel + " v1.0";
}

// Uses EXPECT because gtest's ASSERT macros cannot return from a function with a result; a bad
// script fails the test but still yields kits.
engine::PlatformKits Kits(std::string_view text) {
  engine::PlatformKits k;
  std::string error;
  EXPECT_TRUE(engine::PlatformKits::Parse(text, k, error)) << error;
  return k;
}

class StoreKitsTest : public FlowTest {
 protected:
  // The id the anti-addiction checks were started with, in order.
  static std::vector<std::string> ChecksSent() {
    std::vector<std::string> ids;
    for (const auto& c : engine::Platform::Calls())
      if (c.kit == "antiAddiction" && c.what == "start") ids.push_back(c.args.at(0));
    return ids;
  }
  // True when both services were started, ads first. The log is fetched once, since the two
  // iterators can be compared only within one vector.
  static bool ServicesStarted(const std::string& channel) {
    auto calls = KitCalls();
    auto ads = std::find(calls.begin(), calls.end(), "ads.init");
    auto analytics = std::find(calls.begin(), calls.end(), Started(channel));
    return ads != calls.end() && analytics != calls.end() && ads < analytics;
  }
};

// What each platform's start-up must lead to, the answer coming one frame after each call.
struct Case {
  const char* name;
  const char* platform;
  // An empty script leaves the kits at their defaults.
  const char* kits;
  bool goesOn;           // ads and analytics start
  // One for the first check and one more for each 9002 answer.
  int checks;            // anti-addiction checks started
  bool tip;              // the real-name tip was shown
};

class PlatformStartUp : public StoreKitsTest, public ::testing::WithParamInterface<Case> {};

// With anti=9002/9002/500 the check starts, is closed, starts again, is closed again and passes on
// the third, giving 3 checks and the tip. At one frame per answer, ten frames are enough for the
// longest row.
TEST_P(PlatformStartUp, GoesOnOnlyWhenTheKitLetsIt) {
  const Case& c = GetParam();
  Launch(c.platform, Kits(c.kits));
  // The tip may be gone by the last frame, so it is looked for after the launch and after every
  // step.
  bool tipSeen = Shows(kTip);
  for (int i = 0; i < 10; ++i) {
    Step();
    tipSeen = tipSeen || Shows(kTip);
  }
  EXPECT_EQ(ServicesStarted(c.platform), c.goesOn) << ::testing::PrintToString(KitCalls());
  // ServicesStarted finds the first start and would miss a second one; the count catches it.
  EXPECT_EQ(KitCallsStartingWith("ads.init"), c.goesOn ? 1 : 0) << "the continuation runs once";
  EXPECT_EQ(static_cast<int>(ChecksSent().size()), c.checks);
  EXPECT_EQ(tipSeen, c.tip);
  // Whatever the kit said, the title works.
  GoToSlots();
}

// A kit that throws does not hold the player up: the services start without its check. A kit that
// answers with a failure, no user or an unhandled code stops them.
INSTANTIATE_TEST_SUITE_P(
    Kits, PlatformStartUp,
    ::testing::Values(Case{"taptapPassed", "taptap", "anti=500", true, 1, false},
                      Case{"taptapClosedThenPassed", "taptap", "anti=9002/500", true, 2, true},
                      Case{"taptapClosedTwice", "taptap", "anti=9002/9002/500", true, 3, true},
                      Case{"taptapOtherCodeIsIgnored", "taptap", "anti=1001", false, 1, false},
                      Case{"taptapLoginThrows", "taptap", "login=throw", true, 0, false},
                      Case{"kuaibaoWithUser", "kuaibao", "second=user", true, 0, false},
                      Case{"kuaibaoWithoutUser", "kuaibao", "second=nouser", false, 0, false},
                      Case{"kuaibaoFailure", "kuaibao", "second=fail", false, 0, false},
                      Case{"kuaibaoThrows", "kuaibao", "second=throw", true, 0, false},
                      Case{"m4399", "m_4399", "", true, 0, false},
                      Case{"special", "special", "", true, 0, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(StoreKitsTest, TaptapStartsBothKitsWithTheClientIdAndHidesTheAccountSwitch) {
  Launch("taptap", Kits("delay=3"), 1);
  auto calls = KitCalls();
  ASSERT_GE(calls.size(), 3u);
  // The order matters here: login is set up before anti-addiction, and both before the first
  // check.
  EXPECT_EQ(calls[0], std::string("login.init ") + kClientId);
  EXPECT_EQ(calls[1], std::string("antiAddiction.init ") + kClientId + " noSwitch");
  // Compares the beginning only, because a random suffix follows the device name.
  EXPECT_EQ(calls[2].rfind("antiAddiction.start local-device", 0), 0u) << calls[2];
  EXPECT_EQ(KitCallsStartingWith("ads."), 0) << "nothing else before the kit has answered";
  // Four frames outlast the delay of three.
  Step(4);
  EXPECT_TRUE(ServicesStarted("taptap"));
}

TEST_F(StoreKitsTest, TheUserIdSuffixIsDrawnOnceStoredBeforeTheFirstCheckAndSentEveryTime) {
  // The delay keeps the first answer back, so the file can be read while a single check has been
  // sent.
  Launch("taptap", Kits("anti=9002/500,delay=3"), 1);
  auto ids = ChecksSent();
  ASSERT_EQ(ids.size(), 1u);
  auto onDisk = UserFileOnDisk();
  ASSERT_TRUE(onDisk) << "the suffix is saved before the first check";
  const std::string suffix = onDisk->addictionRandomSeedWhenInit;
  ASSERT_FALSE(suffix.empty());
  // Text that is not a number makes stoi throw, which fails the test as well.
  const int n = std::stoi(suffix);
  EXPECT_TRUE(n >= 0 && n <= 9999) << suffix;
  // The round trip rejects padding: "0042" would read as 42 and come back as "42".
  EXPECT_EQ(std::to_string(n), suffix) << "plain decimal text";
  EXPECT_EQ(ids[0], "local-device" + suffix);
  // Enough frames for the delayed 9002 to arrive and the second check to go out.
  Step(6);
  ids = ChecksSent();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[1], ids[0]) << "the check after 9002 sends the same id";

  // The next launch (the kit answering afresh) sends it again, drawing nothing new.
  Launch("taptap");
  ids = ChecksSent();
  // One id and not three: the log covers the new launch alone.
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], "local-device" + suffix);
  EXPECT_EQ(std::string(UserFileOnDisk()->addictionRandomSeedWhenInit), suffix);
}

TEST_F(StoreKitsTest, ReturningToTheStartSceneRepeatsTheWholeStartUp) {
  Launch("taptap");
  Step(3);
  ASSERT_TRUE(ServicesStarted("taptap"));
  // Without clearing, the calls of the first start would satisfy the checks below.
  engine::Platform::ClearCalls();
  Util::LoadGap("start", nullptr);
  // Stops as soon as analytics starts; the limit of 120 frames turns a start that never comes into
  // a failure instead of a hang.
  for (int i = 0; i < 120 && KitCallsStartingWith("analytics.start") == 0; ++i) Step();
  EXPECT_EQ(KitCallsStartingWith("antiAddiction.start"), 1);
  EXPECT_TRUE(ServicesStarted("taptap"));
}

TEST_F(StoreKitsTest, KuaibaoStartsTheSecondStoreWithItsGameIdInPortrait) {
  Launch("kuaibao", Kits("delay=3"), 1);
  auto calls = KitCalls();
  ASSERT_FALSE(calls.empty());
  // 10001 is the game id from the shipped settings, and this must be the very first kit call.
  EXPECT_EQ(calls[0], "secondStore.init 10001 portrait");
  // With the answer still held back, the ads must not have begun.
  EXPECT_EQ(KitCallsStartingWith("ads."), 0);
}

TEST_F(StoreKitsTest, WithoutAKitTheServicesStartAtOnceOnTheSettingsFilesPlatform) {
  Launch("", {}, 1);  // no --platform: the shipped settings say "special"
  // There is no answer to wait for, so no further step is taken before looking.
  EXPECT_TRUE(ServicesStarted("special")) << "in the start-up's own frame";
  EXPECT_EQ(KitCallsStartingWith("login."), 0);
  EXPECT_EQ(KitCallsStartingWith("secondStore."), 0);
}

TEST_F(StoreKitsTest, TheMapsStartGivesAnalyticsTheDevicesUser) {
  Launch();
  // The hook must have been set by the launch; the test stops here rather than call an unset one.
  ASSERT_TRUE(MapHooks::setUserLogin);
  MapHooks::setUserLogin();
  EXPECT_EQ(KitCalls().back(), "analytics.setUser local-device");
}

}  // namespace
