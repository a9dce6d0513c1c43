#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/MapBuildingData.h"
#include "engine/serial/Saved.h"

// A house: its inhabitants, those lent out as workers, recruiting and hunger. Every round it
// eats from its totem's warehouses, may go hungry (and after long hunger in a large totem lose
// free inhabitants) and, with recruiting on, gains newcomers up to its capacity. Its free
// inhabitants are the totem's people that buildings hire and barracks recruit.
class HouseData : public MapBuildingData {
 public:
  KIVA_SAVED(HouseData);
  bool isOn = false;
  int currentPopulation = 0;
  int workPeople = 0;
  bool roundHavePeopleOut = false;
  int hungryRound = 0;

  HouseData() = default;
  HouseData(std::string prefabId, int mid) : MapBuildingData(std::move(prefabId), mid) {}

  // Capacity of the house's template and level (HouseConfig); 0 (logged) without a row, so
  // such a house never grows.
  int MaxPopulation() const;
  bool IsFull() const { return currentPopulation >= MaxPopulation(); }
  // Inhabitants not lent out as workers.
  int FreePeople() const { return currentPopulation - workPeople; }

  // The weekly step: clear the hunger mark, eat, grow (recruiting on, room left, idle), then
  // the building's own step.
  void PassOneRound() override;
  // Eats a tenth of the inhabitants (integer division) in food from the totem's warehouses.
  void UseFood();
  // Newcomers of one round, capped at the capacity; none in a round the house went hungry.
  void AddPeople();
  // Newcomers one round would bring, from the totem's population and building value (random).
  int OutPeople();
  // Lends up to `number` free inhabitants as workers; `last` is what it could not lend. When it
  // has fewer than asked, all its inhabitants end up at work and the result is false.
  using MapBuildingData::HirePeople;
  bool HirePeople(int number, int& last);
  // Acceptance of a finished house; counts "buildhousefinish" for the player's.
  void ExecuteFilishBuilding() override;

  // What the house's screens ask of the record (the screens keep their pop-ups and tips).
  // Recruiting on or off: the house rests idle again and its view and the HUD are redrawn;
  // switching on counts "buildwork" for the player's.
  void SetRecruiting(bool on);
  // Fills the house to its capacity (the rewarded video, and the other tribes' stocking at the
  // first start of a new game); the HUD is redrawn.
  void FastMoveIn();
  // Shares of the capacity for the fill bars, 0..1 (0 for a house without capacity).
  float PopulationFill() const;
  float WorkFill() const;

  template <class V>
  void Members(V& v) {
    v("isOn", isOn);
    v("currentPopulation", currentPopulation);
    v("workPeople", workPeople);
    v("roundHavePeopleOut", roundHavePeopleOut);
    v("hungryRound", hungryRound);
    v.template Base<MapBuildingData>(*this);
  }
};
