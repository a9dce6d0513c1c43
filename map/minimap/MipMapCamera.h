#pragma once
// The minimap: one icon per totem at the totem's tile, tinted with its tribe's colour, drawn by
// the map scene's second camera (which sees only the minimap's layer). Outside the tutorial the
// map start builds the icons and a totem's capture rebuilds them.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

class MapBuildingData;

class MipMapCamera : public engine::Behaviour {
 public:
  // The layer the icons are on: the minimap's camera draws it and the main camera does not.
  static constexpr int kLayer = 8;
  // The minimap of the current map scene; none while it has built no minimap.
  static MipMapCamera* Instance;

  // The tinted icons (a wild totem's icon is kept apart: it is never tinted).
  std::vector<engine::ObjectRef> Pools;
  // The icon template.
  std::string mipGo = "Mipmap/mipIcon";

  // Instance = this; builds the icons for `totems`.
  void Init(const std::vector<std::shared_ptr<MapBuildingData>>& totems);
  // Destroys the icons and builds them again for every totem.
  void Refresh();
  // Whether the minimap is drawn over this screen point: a tap there is no tap on the map.
  static bool Covers(engine::Vec2 screen);
  // The icons shown now, tinted and wild (tests, the driver).
  std::vector<engine::GameObject*> Icons() const;

  // The camera draws nothing until the icons are built (the tutorial never builds them).
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build(const std::vector<std::shared_ptr<MapBuildingData>>& totems);
  void Frame(const std::vector<std::shared_ptr<MapBuildingData>>& totems);
  // The wild totems' icons of the last build.
  std::vector<engine::ObjectRef> wild_;
  engine::GameObject* Container();
  engine::ObjectRef container_;
};
