#pragma once
// The map's background: one object per road tile and one per scenery prop, all made when the
// map scene starts (they are not streamed) and redrawn when winter starts or ends. A prop shows
// its picture "Art/EnviromentsPic/" + id (a small labelled disc while it is missing); a road is
// still a flat tile-coloured plate: road shapes and the weather effects join later.
#include <any>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class BackgroundManager : public engine::Behaviour {
 public:
  static BackgroundManager* Instance;

  // The container of the road objects ("RoadContainers" at the world origin).
  engine::GameObject* RoadContainer = nullptr;
  std::vector<engine::ObjectRef> _roadPool;
  std::vector<engine::ObjectRef> _enviros;

  void Awake() override;
  void OnDestroy() override;

  // One road object per tile of the state's road list.
  void LoadRoad();
  // One prop view per scenery record of the state.
  void LoadBg();
  // Listeners of the season events: every road and prop is drawn again.
  void RefreshRoad(const std::any& d);
  void RefreshBg(const std::any& o);
  // After pdata.Roads changed at d: draws the road just added (isNew) or hides the one just
  // removed. (Road pieces do not join their neighbours yet, so the neighbours stay as drawn.)
  void ChangeRoad(Dot d, bool isNew);
  // The road objects and prop views shown now.
  int ShownRoads() const;
  // Whether the shown objects carry the winter pictures.
  bool winterShown = false;

 private:
  engine::GameObject* RoadObject();
  void DrawRoad(engine::GameObject* road, Dot tile);
};
