#pragma once
// The map's background: one road object per road tile, each showing the piece that joins its
// road neighbours, and one prop view per scenery record. All are made when the map scene
// starts (they are not streamed) and redrawn when winter starts or ends. Road objects are
// pooled: laying and lifting roads in road mode makes no new objects after the first.
#include <any>
#include <set>
#include <string>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class Road;
class EnvironmentMono;

class BackgroundManager : public engine::Behaviour {
 public:
  static BackgroundManager* Instance;

  // The road template and the prop template ("building2d/" + "EnviromentItem").
  std::string roadItem = "building2d/roadItem";
  static std::string EnviromentPrefabPath();
  // The container of the road objects ("RoadContainers" at the world origin).
  engine::GameObject* RoadContainer = nullptr;
  // Every road object made so far, shown and hidden, in the order made.
  std::vector<engine::ObjectRef> _roadPool;
  std::vector<engine::ObjectRef> _enviros;

  void Awake() override;
  void OnDestroy() override;

  // One road object per tile of the state's road list.
  void LoadRoad();
  // One prop view per scenery record of the state.
  void LoadBg();
  // Listeners of the season events: every road object (shown or hidden) and every prop is
  // drawn again; the argument is ignored.
  void RefreshRoad(const std::any& d);
  void RefreshBg(const std::any& o);
  // After pdata.Roads changed at d: draws the road just added (isNew) or hides the one just
  // removed, then reshapes its road neighbours.
  void ChangeRoad(Dot d, bool isNew);
  // The first road object, in pool order, drawn at d (shown or not); none when there is none.
  Road* GetRoad(Dot d) const;
  // Whether d is a road tile of the state; when it is, `item` is GetRoad(d).
  bool IsRoad(Dot d, Road*& item) const;

  // The road objects shown now.
  int ShownRoads() const;
  // The prop views.
  std::vector<EnvironmentMono*> Props() const;
  // Whether the objects were last drawn with the winter pictures.
  bool winterShown = false;

 private:
  Road* RoadObject();
  void PlaceRoad(Road& road, Dot tile);
  // Places in _roadPool of the hidden road objects, in pool order (the first is reused first).
  std::set<std::size_t> hiddenRoads_;
  // The first road object is the template's plain one (see CopyOfPlain).
  bool plainRoad_ = false;
};
