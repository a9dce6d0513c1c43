/*
 * Reads the level groups, binds them to objects and replays the level rule on each refresh before
 * the actors get the record.
 */
#include "economy/building/StandardBuildingPerformance.h"

#include "core/state/MapBuildingData.h"

void StandardBuildingPerformance::Configure(const nlohmann::json& s) {
  ActorDressing::Configure(s);
  openNames_.Read(s, "opens");
  closeNames_.Read(s, "closes");
}

void StandardBuildingPerformance::BindParts() {
  if (opens.empty()) opens = openNames_.Bind(gameObject());
  if (closes.empty()) closes = closeNames_.Bind(gameObject());
}

void StandardBuildingPerformance::Refresh(const std::shared_ptr<MapItemData>& d) {
  Bind();
  // Both lists are hidden whatever the record is, so one that is no building leaves every listed
  // piece off.
  lvgo::HideAll(opens);
  lvgo::HideAll(closes);
  if (auto building = std::dynamic_pointer_cast<MapBuildingData>(d))
    lvgo::Apply(opens, closes, building->Lv, building->BuildingColor());
  RefreshActors(d);
}
