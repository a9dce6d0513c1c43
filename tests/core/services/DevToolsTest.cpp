/*
 * Checks how developer panels and scenes are registered, looked up and run through the devtools
 * functions. Panels also depend on a switch for the whole process, which a test sets itself and a
 * guard puts back.
 */
#include "core/services/DevTools.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reads the switch when constructed and restores it when destroyed, so an ASSERT that leaves the
// test early restores it too.
struct DevSwitchGuard {
  bool was = devtools::Enabled();
  ~DevSwitchGuard() { devtools::SetEnabled(was); }
};

TEST(DevTools, PanelsOpenOnlyInADeveloperRunAndNameTheKnownOnes) {
  DevSwitchGuard guard;
  std::string seenTribe;
  // B is registered before A so that the sorted listings checked further down cannot pass by
  // registration order alone.
  devtools::RegisterPanel("testPanelB", "b", [&](const std::string& tribe, std::string&) {
    seenTribe = tribe;
    return true;
  });
  devtools::RegisterPanel("testPanelA", "a", [](const std::string&, std::string& error) {
    error = "no such tribe";
    return false;
  });

  std::string error;
  devtools::SetEnabled(false);
  // With the switch off the callback must not run at all, hence the check that seenTribe is still
  // empty.
  EXPECT_FALSE(devtools::OpenPanel("testPanelB", "Party1", error));
  EXPECT_NE(error.find("--dev"), std::string::npos);
  EXPECT_TRUE(seenTribe.empty());

  devtools::SetEnabled(true);
  error.clear();
  EXPECT_TRUE(devtools::OpenPanel("testPanelB", "Party1", error)) << error;
  EXPECT_EQ(seenTribe, "Party1");
  EXPECT_FALSE(devtools::OpenPanel("testPanelA", "", error));
  EXPECT_EQ(error, "no such tribe");
  EXPECT_FALSE(devtools::OpenPanel("nothing", "", error));
  EXPECT_NE(error.find("testPanelA, testPanelB"), std::string::npos) << error;

  const auto panels = devtools::Panels();
  // A lower bound, as other code linked into the test program may register panels too.
  ASSERT_GE(panels.size(), 2u);
  EXPECT_TRUE(std::is_sorted(panels.begin(), panels.end()));
}

TEST(DevTools, ScenesAreFoundByNameAndReplacedOnSecondRegistration) {
  int built = 0;
  devtools::RegisterScene("testScene", "first", [&] { built = 1; });
  devtools::RegisterScene("testScene", "second", [&] { built = 2; });
  const devtools::SceneEntry* e = devtools::FindScene("testScene");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->what, "second");
  e->build();
  EXPECT_EQ(built, 2);
  EXPECT_EQ(devtools::FindScene("missing"), nullptr);
  EXPECT_EQ(devtools::EngineSceneName("waves"), "dev:waves");
}

}  // namespace
