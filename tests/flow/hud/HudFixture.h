/*
 * Puts the HUD on top of the small map world: SetUp copies the shipped panel templates over the
 * test ones, clears the template cache so that they are read, and registers the HUD's components.
 * A test builds its world first, then calls StartHudScene, and after that reaches the page through
 * Hud(). HudHooks are reset before and after a test, so a derived fixture must set its own hooks
 * after HudTest::SetUp.
 */
#pragma once
// The map scene with its HUD and the real round-end panel, over the map tests' small world.
#include "map/MapFixture.h"

#include "core/state/GameDailyEventData.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/HudSetup.h"
#include "flow/hud/MainPage.h"
#include "flow/hud/MsgBox.h"
#include "flow/report/DailyEventPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hudtest {

class HudTest : public maptest::MapTest {
 protected:
  // Holds id, number and sub joined by slashes, in the order the events came.
  std::vector<std::string> playerEvents;

  void SetUp() override {
    MapTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"MainPage", "DailyEventPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "res" / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    engine::Templates::ClearCache();
    HudHooks::Reset();
    hud::RegisterHudComponents();
    StateHooks::addPlayerEvent = [this](const std::string& id, int n, const std::string& sub) {
      playerEvents.push_back(id + "/" + std::to_string(n) + "/" + sub);
    };
  }

  void TearDown() override {
    HudHooks::Reset();
    MapTest::TearDown();
  }

  static void StartHudScene() {
    hud::RegisterMapScene();
    engine::World::LoadScene("map");
    Step(1);
  }
  static MainPage* Hud() { return MainPage::Instance; }
  static std::string TextOf(engine::Text* t) { return t ? t->text : std::string(); }
};

}  // namespace hudtest
