#pragma once
// The pasture's dressing: the house pieces h1 to h5, fences, a prop and a tower by level, the
// house picture by level and winter, then the animals of a working pasture.
//
// Template settings: "h1" ... "h5" (objects with a SpriteRenderer), "bar1", "bar2", "prop",
// "bigstateProp", "tower" (objects), "housePic", "houseWinterPic", "houseMidPic",
// "houseWinterMidPic" (pictures), "actorPerf" (see ActorDressing.h).
#include <array>
#include <string>

#include "economy/actors/ActorDressing.h"

namespace engine {
class SpriteRenderer;
}

class PastruePereformance : public ActorDressing {
 public:
  std::array<engine::SpriteRenderer*, 5> h{};
  engine::GameObject* bar1 = nullptr;
  engine::GameObject* bar2 = nullptr;
  engine::GameObject* prop = nullptr;
  engine::GameObject* bigstateProp = nullptr;
  engine::GameObject* tower = nullptr;
  std::string housePic, houseWinterPic, houseMidPic, houseWinterMidPic;

  void Refresh(const std::shared_ptr<MapItemData>& d) override;
  void Configure(const nlohmann::json& settings) override;

 protected:
  void BindParts() override;

 private:
  void ShowPiece(std::size_t k, bool on);
  std::array<std::string, 5> hNames_{"h1", "h2", "h3", "h4", "h5"};
  std::string bar1Name_ = "bar1", bar2Name_ = "bar2", propName_ = "prop", bigName_ = "bigstateProp",
              towerName_ = "tower";
};
