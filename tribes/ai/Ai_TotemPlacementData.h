#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "core/grid/Dot.h"
#include "military/barracks/SoilderHouseData.h"
#include "engine/serial/Saved.h"

// One building of a totem's initial layout.
struct Ai_BuildingPlacementData {
  KIVA_SAVED_VALUE(Ai_BuildingPlacementData);
  engine::serial::String buildingPrefabId;
  Dot Position;
  int Lv = 0;

  template <class V>
  void Members(V& v) {
    v("buildingPrefabId", buildingPrefabId);
    v("Position", Position);
    v("Lv", Lv);
  }
};

// A totem's initial layout (the "_aiRecord" side file's root is a list of these).
class Ai_TotemPlacementData {
 public:
  KIVA_SAVED(Ai_TotemPlacementData);
  int totemMid = 0;
  engine::serial::List<Ai_BuildingPlacementData> buildings;
  engine::serial::List<SingleReward> goods;
  engine::serial::List<std::shared_ptr<SoilderHouseData>> soilderHouse;
  int soilderCount = 0;
  engine::serial::List<SingleReward> _staticNeed;

  template <class V>
  void Members(V& v) {
    v("totemMid", totemMid);
    v("buildings", buildings);
    v("goods", goods);
    v("soilderHouse", soilderHouse);
    v("soilderCount", soilderCount);
    v("_staticNeed", _staticNeed);
  }
};
