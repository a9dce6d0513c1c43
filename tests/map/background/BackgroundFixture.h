#pragma once
// The map scene of MapFixture with the shipped weather and minimap templates, and helpers that
// read what the background shows.
#include <filesystem>
#include <string>

#include "map/MapFixture.h"
#include "map/background/BackgroundManager.h"
#include "map/background/EnvironmentMono.h"
#include "map/background/Road.h"
#include "map/background/WeaherController.h"
#include "map/minimap/MipMapCamera.h"

namespace maptest {

class BackgroundTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* folder : {"Weather", "Mipmap"})
      std::filesystem::copy(shipped / folder, root / "res" / folder, std::filesystem::copy_options::recursive);
    engine::Resources::ClearCaches();
  }
  static BackgroundManager* Bg() { return BackgroundManager::Instance; }
  static void SetRoads(std::initializer_list<Dot> tiles) { GameManager::pdata->Roads = engine::serial::List<Dot>(tiles); }
  // The piece the road object of the tile shows; "-" without one.
  static std::string Piece(Dot d) {
    Road* r = Bg() ? Bg()->GetRoad(d) : nullptr;
    return r && r->gameObject()->activeSelf() ? r->Shape() : "-";
  }
  // What road mode does on a tap: the tile list changes, then the background is told.
  static void Toggle(Dot d) {
    auto& roads = GameManager::Roads();
    const bool added = !roads.Remove(d);
    if (added) roads.Add(d);
    Bg()->ChangeRoad(d, added);
  }
  static std::string Effect() {
    engine::GameObject* e = WeaherController::Instance ? WeaherController::Instance->ShownEffect() : nullptr;
    return e ? e->name : "none";
  }
};

}  // namespace maptest
