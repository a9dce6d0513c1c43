/*
 * Checks the platform kits: rewarded video, store login with its anti-addiction check, a second
 * store, analytics and device id. Platform::Configure sets how the kits will answer, a kit call is
 * logged, and its callback comes while World::Frame runs, after the configured number of frames.
 * With a delay of zero a refusal comes inside the call itself. World and Platform are shared by
 * all tests, so the fixture resets both before and after each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/platform/PlatformKits.h"

using namespace engine;

namespace {

// Sixty of these make a second, so the frame counts in the tests can be read as times.
constexpr float kFrame = 1.0f / 60.0f;

class PlatformKitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Platform::Configure({});
  }
  void TearDown() override {
    World::Reset();
    Platform::Configure({});
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) World::Frame(kFrame);
  }
  // The logged calls as text, in the order they were made, so that a test can compare the whole
  // log at once.
  static std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const KitCall& c : Platform::Calls()) out.push_back(c.Text());
    return out;
  }
  // Plays an ad and records which callback came.
  void play() {
    // Both callbacks append to the same list, so it shows the order of answers when plays overlap
    // as well as which kind came.
    Platform::RewardedVideo().Play([this] { answers.push_back("success"); },
                                   [this] { answers.push_back("failure"); });
  }
  std::vector<std::string> answers;
};

TEST_F(PlatformKitsTest, RewardedVideoPlaysForItsDurationThenSucceeds) {
  RewardedVideoKit& ads = Platform::RewardedVideo();
  ads.Init();
  play();
  EXPECT_TRUE(ads.playing());
  // An ad lasts 2 seconds unless adSeconds says otherwise.
  EXPECT_FLOAT_EQ(ads.secondsLeft(), 2);
  frames(60);
  EXPECT_TRUE(ads.playing());
  EXPECT_NEAR(ads.secondsLeft(), 1, 1e-3f);
  EXPECT_TRUE(answers.empty());
  // The second play is refused while the first goes on. Its failure takes the default delay of one
  // frame, so it arrives before the success of the play that was started earlier.
  play();  // one ad at a time
  frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"failure"}));
  // 60 + 1 + 59 frames make 120, the full 2 seconds of the first ad.
  frames(59);
  EXPECT_FALSE(ads.playing());
  EXPECT_EQ(answers, (std::vector<std::string>{"failure", "success"}));
  frames(60);
  EXPECT_EQ(answers.size(), 2u);  // each play answers once
}

TEST_F(PlatformKitsTest, RewardedVideoRefusalsCallOnlyTheFailure) {
  struct Case {
    const char* what;
    PlatformKits kits;
    bool init;
    bool load;
  };
  PlatformKits noAds;
  noAds.adSucceeds = false;
  PlatformKits needsLoad;
  needsLoad.adNeedsLoad = true;
  const Case cases[] = {
      {"played before init", {}, false, false},
      {"no ad to show", noAds, true, true},
      {"nothing loaded", needsLoad, true, false},
  };
  for (const Case& c : cases) {
    // The reset drops what the row before left waiting, and the list is cleared by hand because it
    // belongs to the fixture, not to the World.
    World::Reset();
    Platform::Configure(c.kits);
    answers.clear();
    if (c.init) Platform::RewardedVideo().Init();
    if (c.load) Platform::RewardedVideo().Load();
    play();
    EXPECT_FALSE(Platform::RewardedVideo().playing()) << c.what;
    EXPECT_TRUE(answers.empty()) << c.what << ": answers never come inside the call";
    // 200 frames are over 3 seconds, longer than a whole ad, so a wrong success would have time to
    // show up.
    frames(200);
    EXPECT_EQ(answers, (std::vector<std::string>{"failure"})) << c.what;
  }
  // Loaded first, the same kit plays.
  World::Reset();
  Platform::Configure(needsLoad);
  answers.clear();
  Platform::RewardedVideo().Init();
  Platform::RewardedVideo().Load();
  play();
  frames(120);
  EXPECT_EQ(answers, (std::vector<std::string>{"success"}));
}

TEST_F(PlatformKitsTest, AnswersArriveAfterTheConfiguredFramesAndNotAfterAReset) {
  PlatformKits slow;
  slow.adSucceeds = false;
  slow.delayFrames = 3;
  Platform::Configure(slow);
  Platform::RewardedVideo().Init();
  play();
  // With a delay of 3 nothing has come after two frames; the answer arrives in the third.
  frames(2);
  EXPECT_TRUE(answers.empty());
  frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"failure"}));

  play();
  // The reset falls between the call and its answer and drops the answer: ten more frames leave
  // the count at 1.
  World::Reset();
  frames(10);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PlatformKitsTest, AntiAddictionAnswersInTheConfiguredOrderForTheSameUser) {
  PlatformKits kits;
  // Each start takes the next code from this list, and once the end is reached the last one is
  // given again.
  kits.antiAddictionCodes = {kAntiAddictionMustVerify, kAntiAddictionPassed};
  Platform::Configure(kits);
  std::vector<int> codes;
  StoreLoginKit& store = Platform::StoreLogin();
  store.InitLogin("abcdefghijklmnopqr");
  store.InitAntiAddiction({"abcdefghijklmnopqr", false}, [&](int code, const std::string&) {
    codes.push_back(code);
    // Starts the check again from inside its own answer, so the kit must accept a new start while
    // it is calling back. The next code then comes in a later frame, and the three frames below
    // leave room for both.
    if (code == kAntiAddictionMustVerify) store.StartAntiAddiction("local-device1234");
  });
  store.StartAntiAddiction("local-device1234");
  frames(3);
  EXPECT_EQ(codes, (std::vector<int>{9002, 500}));
  store.StartAntiAddiction("local-device1234");  // the last code repeats
  frames(1);
  EXPECT_EQ(codes, (std::vector<int>{9002, 500, 500}));
  // Three starts are logged: the first one, the one made by the callback and the repeat. The false
  // passed to InitAntiAddiction shows up as noSwitch.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "login.init abcdefghijklmnopqr",
                         "antiAddiction.init abcdefghijklmnopqr noSwitch",
                         "antiAddiction.start local-device1234",
                         "antiAddiction.start local-device1234",
                         "antiAddiction.start local-device1234",
                     }));
}

TEST_F(PlatformKitsTest, KitsCanBeToldToThrowAtStart) {
  PlatformKits kits;
  kits.loginThrows = true;
  kits.secondStoreThrows = true;
  Platform::Configure(kits);
  EXPECT_THROW(Platform::StoreLogin().InitLogin("id"), std::runtime_error);
  EXPECT_THROW(Platform::SecondStore().Init("1", ScreenOrientation::Portrait, {}), std::runtime_error);
  // A call is logged even when it throws, so both attempts are here.
  EXPECT_EQ(calls().size(), 2u);
}

TEST_F(PlatformKitsTest, SecondStoreReportsAUserNoUserOrFailure) {
  using Answer = PlatformKits::SecondStoreAnswer;
  struct Case {
    Answer answer;
    std::string expected;
  };
  const Case cases[] = {{Answer::User, "user:player7"}, {Answer::NoUser, "no user"}, {Answer::Failure, "failure"}};
  for (const Case& c : cases) {
    PlatformKits kits;
    kits.secondStoreAnswer = c.answer;
    kits.secondStoreUser = "player7";
    Platform::Configure(kits);
    std::string got;
    SecondStoreListener listener;
    // Success with a null user means that nobody is signed in, which is a different answer from
    // failure, so the pointer is checked before its id is read.
    listener.onSuccess = [&](const StoreUser* u) { got = u ? "user:" + u->id : "no user"; };
    listener.onFailure = [&](int, const std::string&) { got = "failure"; };
    Platform::SecondStore().Init("12345", ScreenOrientation::Portrait, listener);
    frames(1);
    EXPECT_EQ(got, c.expected);
  }
  // Init ran once for each of the three rows, yet one call is listed: Configure starts a new log.
  EXPECT_EQ(calls(), (std::vector<std::string>{"secondStore.init 12345 portrait"}));
}

TEST_F(PlatformKitsTest, CallsAreLoggedInOrderAcrossKits) {
  PlatformKits kits;
  kits.deviceId = "dev-42";
  Platform::Configure(kits);
  Platform::RewardedVideo().Init();
  Platform::Analytics().Start("abcdefgh12345678", "m_4399", "v1.0");
  // Reading the device id leaves no entry of its own; only the SetUser call that receives it
  // appears below.
  Platform::Analytics().SetUser(Platform::Device().DeviceId());
  EXPECT_EQ(calls(), (std::vector<std::string>{"ads.init", "analytics.start abcdefgh12345678 m_4399 v1.0",
                                               "analytics.setUser dev-42"}));
  Platform::ClearCalls();
  EXPECT_TRUE(Platform::Calls().empty());
}

TEST_F(PlatformKitsTest, SettingsTextSetsEachAnswer) {
  PlatformKits k;
  std::string error;
  // Commas separate the settings and slashes separate the codes inside one of them.
  ASSERT_TRUE(PlatformKits::Parse("anti=9002/9002/500,ad=fail,adSeconds=0.5,delay=0,device=pc1,second=nouser",
                                  k, error))
      << error;
  EXPECT_EQ(k.antiAddictionCodes, (std::vector<int>{9002, 9002, 500}));
  EXPECT_FALSE(k.adSucceeds);
  EXPECT_FLOAT_EQ(k.adSeconds, 0.5f);
  EXPECT_EQ(k.delayFrames, 0);
  EXPECT_EQ(k.deviceId, "pc1");
  EXPECT_EQ(k.secondStoreAnswer, PlatformKits::SecondStoreAnswer::NoUser);
  ASSERT_TRUE(PlatformKits::Parse("login=throw,second=throw,adNeedsLoad=1", k, error));
  EXPECT_TRUE(k.loginThrows);
  EXPECT_TRUE(k.secondStoreThrows);
  EXPECT_TRUE(k.adNeedsLoad);
  // In turn: an empty list, a code that is not a number, an unknown word, a negative delay, an
  // unknown key and a duration that is not a number. Each must be refused with a message.
  for (const char* bad : {"anti=", "anti=500/x", "ad=maybe", "delay=-1", "colour=red", "adSeconds=soon"}) {
    PlatformKits ignored;
    EXPECT_FALSE(PlatformKits::Parse(bad, ignored, error)) << bad;
    EXPECT_NE(error.find("not understood"), std::string::npos) << bad;
  }
}

TEST_F(PlatformKitsTest, NoDelayAnswersInsideTheCall) {
  PlatformKits now;
  now.delayFrames = 0;
  now.adSucceeds = false;
  Platform::Configure(now);
  // No frame runs after this, so the failure must already be recorded when Play returns.
  play();
  EXPECT_EQ(answers, (std::vector<std::string>{"failure"}));
}

}  // namespace
