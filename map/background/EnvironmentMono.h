#pragma once
// One scenery prop on the map (tree clumps, river and "tm" pieces and the like): the picture
// "Art/EnviromentsPic/" + its id, in its winter form ("_w") in winter, standing on its tile.
#include <memory>
#include <string>

#include "engine/Object.h"

class EnvironmentPropData;
namespace engine {
class SpriteRenderer;
}

class EnvironmentMono : public engine::Behaviour {
 public:
  engine::SpriteRenderer* render = nullptr;
  std::shared_ptr<EnvironmentPropData> data;

  void Init(std::shared_ptr<EnvironmentPropData> d);
  void Refresh() { Init(data); }
  // The picture shown now (tests).
  std::string Picture() const;
};
