// The platform and the kits' ids come from the settings file, the platform overridable by
// --platform; what is wrong in the file is reported by key, and the ids never reach the log.
#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "flow/platform/KuaiBaoAddictSDK.h"
#include "flow/platform/PlatformSetting.h"
#include "flow/platform/TapAddictionSDK.h"
#include "flow/platform/TapDBManager.h"

namespace {

// Settings text and an optional platform name go into Parse, which returns a usable config and
// writes what it found wrong into the caller's string instead of failing. Apply then hands the
// config on to the setting and to static fields of the kit classes. This text is well formed in
// all its keys, so a problem reported for it can come from the override alone.
constexpr const char* kGood =
    R"({"platform": "kuaibao", "storeClientId": "abcdefghij01234567", "secondStoreGameId": "4242",
        "analyticsClientId": "abcdefgh01234567"})";

TEST(PlatformSetting, TheShippedFileIsTheDesktopBuildWithWellFormedIds) {
  // The root must be set before LoadText, which finds the file beneath it.
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  const auto text = engine::Resources::LoadText("Settings/Platform");
  // Stops here when the file is absent, since the text is dereferenced below.
  ASSERT_TRUE(text);
  std::string problems;
  const PlatformConfig c = PlatformConfig::Parse(*text, "", problems);
  EXPECT_EQ(problems, "");
  EXPECT_EQ(c.platform, PlatformPackage::special);
  // The ids are checked by length and not by value, so this test accepts others of the same form;
  // the store kit tests compare the exact values.
  EXPECT_EQ(c.storeClientId.size(), 18u);
  EXPECT_EQ(c.analyticsClientId.size(), 16u);
  EXPECT_FALSE(c.secondStoreGameId.empty());
}

// One override given on top of a file that says kuaibao, and whether it must be reported.
struct Override {
  const char* name;
  const char* given;
  PlatformPackage expected;
  bool reported;
};

class PlatformOverride : public ::testing::TestWithParam<Override> {};

// A known name replaces the file's platform. An unknown one, such as steam, is reported and leaves
// kuaibao in place. The ids come from the file in either case.
TEST_P(PlatformOverride, TheCommandLineWinsWhenItNamesAPlatform) {
  std::string problems;
  const PlatformConfig c = PlatformConfig::Parse(kGood, GetParam().given, problems);
  EXPECT_EQ(c.platform, GetParam().expected);
  // Compared both ways: a bad name must be reported, and a good or empty one must leave the string
  // empty.
  EXPECT_EQ(!problems.empty(), GetParam().reported) << problems;
  EXPECT_EQ(c.storeClientId, "abcdefghij01234567");
  EXPECT_EQ(c.secondStoreGameId, "4242");
  EXPECT_EQ(c.analyticsClientId, "abcdefgh01234567");
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlatformOverride,
    ::testing::Values(Override{"none", "", PlatformPackage::kuaibao, false},
                      Override{"taptap", "taptap", PlatformPackage::taptap, false},
                      Override{"m4399", "m_4399", PlatformPackage::m_4399, false},
                      Override{"special", "special", PlatformPackage::special, false},
                      Override{"unknownKeepsTheFile", "steam", PlatformPackage::kuaibao, true},
                      Override{"caseMatters", "TapTap", PlatformPackage::kuaibao, true}),
    [](const ::testing::TestParamInfo<Override>& i) { return std::string(i.param.name); });

// Each id breaks its form in its own way: capitals and a hyphen, a letter after digits, and 8
// characters where 16 are expected. All three must be reported in one pass, so parsing goes on
// after the first.
TEST(PlatformSetting, MalformedIdsAreReportedByKeyWithoutTheirValues) {
  std::string problems;
  const PlatformConfig c = PlatformConfig::Parse(
      R"({"platform": "taptap", "storeClientId": "SECRET-upper", "secondStoreGameId": "12a",
          "analyticsClientId": "tooshort"})",
      "", problems);
  EXPECT_NE(problems.find("storeClientId"), std::string::npos) << problems;
  EXPECT_NE(problems.find("secondStoreGameId"), std::string::npos) << problems;
  EXPECT_NE(problems.find("analyticsClientId"), std::string::npos) << problems;
  // Searching for a part of the value also catches a message that quotes it cut short.
  EXPECT_EQ(problems.find("SECRET"), std::string::npos) << "values stay out of the log";
  EXPECT_EQ(problems.find("tooshort"), std::string::npos);
  // Bad ids do not cost the file its platform.
  EXPECT_EQ(c.platform, PlatformPackage::taptap);
}

TEST(PlatformSetting, AMissingOrBrokenFileFallsBackToTheDesktopPlatform) {
  // In turn: nothing, no JSON, JSON that is not an object, an object without the key, and a
  // platform of the wrong type.
  for (const char* text : {"", "not json", "[1, 2]", "{}", R"({"platform": 3})"}) {
    // Names the text in a failure, as all five run through the same checks.
    SCOPED_TRACE(text);
    std::string problems;
    const PlatformConfig c = PlatformConfig::Parse(text, "", problems);
    EXPECT_EQ(c.platform, PlatformPackage::special);
    EXPECT_FALSE(problems.empty());
    EXPECT_TRUE(c.storeClientId.empty());
  }
}

TEST(PlatformSetting, ApplyingHandsTheIdsToTheKitGlue) {
  std::string problems;
  PlatformSetting setting;
  setting.Apply(PlatformConfig::Parse(kGood, "", problems));
  EXPECT_EQ(setting.Platform, PlatformPackage::kuaibao);
  // The kits' ids are static, so they outlast the local setting and keep these values for whatever
  // runs later in the same process.
  EXPECT_EQ(TapAddictionSDK::clientId, "abcdefghij01234567");
  EXPECT_EQ(KuaiBaoAddictSDK::gameId, "4242");
  EXPECT_EQ(TapDBManager::clientId, "abcdefgh01234567");
}

}  // namespace
