#pragma once
// The growth pictures of a crop model: each entry shows while the crop has at most its `time`
// rounds left; with the entries ordered by falling time the picture ripens as the rounds pass,
// and a finished crop shows the last one.
//
// Template settings ({"type": "BuildingPlant", "states": [{"time": 3, "pic": path}, ...]}): the
// pictures go on the SpriteRenderer of the same object.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

enum class BuildingState : int;

struct PlantState {
  int time = 0;
  std::string pic;
};

class BuildingPlant : public engine::Behaviour {
 public:
  std::vector<PlantState> states;

  // While the crop works: the last entry whose time is at least the rounds left (no picture
  // when none is); in any other state the last entry. A crop without entries keeps its picture.
  void Refresh(BuildingState state, int time);
  // The picture Refresh chooses; empty for none.
  std::string PictureFor(BuildingState state, int time) const;

  void Configure(const nlohmann::json& settings) override;
};
