#pragma once
// The two house dressings: the hut village, whose eight spots show the small or the grown hut
// by level and winter and fill in with the levels, with its villagers; and the stone house,
// whose spots fill in one level at a time.
//
// Template settings: "p1" ... "p9" without "p5" (spot objects with a SpriteRenderer, or with a
// SpriteWeather for the stone house), "centerTree" (an object with a SpriteWeather), the
// pictures "normalHousePic", "upHousePic", "normalHouseWinterPic", "upHouseWinterPic", and
// "actorPerf" (see ActorDressing.h) for the huts.
#include <array>
#include <string>

#include "economy/actors/ActorDressing.h"

class SpriteWeather;
namespace engine {
class SpriteRenderer;
}

// The spot names in the order of the fields: p1 p2 p3 p4 p6 p7 p8 p9.
inline constexpr std::array<const char*, 8> kHouseSpotNames{"p1", "p2", "p3", "p4", "p6", "p7", "p8", "p9"};

class BuildingHousePosition : public ActorDressing {
 public:
  std::string normalHousePic, upHousePic, normalHouseWinterPic, upHouseWinterPic;
  std::array<engine::SpriteRenderer*, 8> spots{};
  SpriteWeather* centerTree = nullptr;

  // The hut picture of a level and season.
  std::string HousePicture(int lv) const;
  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;

 protected:
  void BindParts() override;
};

class BuildingHousePosition_stoneHouse : public BuildingPerformanceBase {
 public:
  std::string normalHousePic, normalHouseWinterPic;
  std::array<SpriteWeather*, 8> spots{};
  SpriteWeather* centerTree = nullptr;

  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;
};
