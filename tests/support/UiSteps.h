#pragma once
// The steps a UI test takes in a headless world whose touches are routed as the host routes
// them: run frames, press a control the way a player would, and read what is on screen. A
// fixture takes them in by deriving from UiSteps; everything here is static.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiQuery.h"

namespace uisteps {

struct UiSteps {
  // Frames of 1/60 s.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Frame(1.0f / 60);
  }
  static void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

  // Presses the one visible control with this text or name, through the input path, then lets
  // `settleFrames` more frames run.
  static void Click(std::string_view key, int settleFrames = 0) {
    auto found = engine::UiQuery::FindPressable(key);
    ASSERT_EQ(found.size(), 1u) << "controls named " << key << ":\n" << engine::UiQuery::Dump();
    engine::UiQuery::Press(found[0], [] { Step(); });
    Step(settleFrames);
  }
  // The same for the one control whose object path ends with `pathEnd`.
  static void ClickPath(std::string_view pathEnd, int settleFrames = 0) {
    auto found = engine::UiQuery::FindPressableByPath(pathEnd);
    ASSERT_EQ(found.size(), 1u) << "controls at " << pathEnd << ":\n" << engine::UiQuery::Dump();
    engine::UiQuery::Press(found[0], [] { Step(); });
    Step(settleFrames);
  }

  // Whether some visible text reads exactly `text`.
  static bool Shows(std::string_view text) {
    for (const std::string& t : engine::UiQuery::VisibleTexts())
      if (t == text) return true;
    return false;
  }
  static int PressableCount(std::string_view key) {
    return static_cast<int>(engine::UiQuery::FindPressable(key).size());
  }
  static bool CanPress(std::string_view key) { return PressableCount(key) > 0; }

  // Live top-level objects named `name` (an open dialog is one).
  static int RootsNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed() && r->name == name) ++n;
    return n;
  }
  static bool IsOpen(const std::string& rootName) { return RootsNamed(rootName) > 0; }
};

}  // namespace uisteps
