#pragma once
// The barracks' dressing: one model per built slot, chosen by the slot's troop type, standing
// on the slot's anchor, with the parts of every level up to the slot's shown in the tribe's
// colour. Bowman slots show the crossbowman's model.
//
// Template settings:
//   SoilderHousePerformance: "dot1", "dot2", "dot3" (anchors by name, each with a
//     SoilderHouseDotPerformance; the second and third may be left out).
//   SoilderHouseDotPerformance: "infanty", "mauler", "cavalryman", "assassin", "bowman",
//     "crossbowman", "artillery", "master" (the hidden model templates, each with a
//     SoilderHouseDotTypePerformance).
//   SoilderHouseDotTypePerformance: "lvGos": [{"Lv": 1, "Gos": ["part", ...]}, ...] (parts by
//     name below the model, each with a ColoredItemBase).
#include <memory>
#include <string>
#include <vector>

#include "economy/building/BuildingPerformanceBase.h"
#include "economy/building/LvGoPair.h"

class SoilderHouseDotData;
enum class HeroType : int;

class SoilderHouseDotTypePerformance : public engine::Behaviour {
 public:
  std::vector<LvGoPair> lvGos;

  // Every part hidden, then those of the slot's level and below shown in the tribe's colour.
  void Refresh(const SoilderHouseDotData& d);
  void LoadLvGo(int lv, const SoilderHouseDotData& d);
  void Configure(const nlohmann::json& settings) override;

 private:
  void Bind();
  std::vector<std::pair<int, std::vector<std::string>>> names_;
  bool bound_ = false;
};

class SoilderHouseDotPerformance : public engine::Behaviour {
 public:
  SoilderHouseDotTypePerformance* infanty = nullptr;
  SoilderHouseDotTypePerformance* mauler = nullptr;
  SoilderHouseDotTypePerformance* cavalryman = nullptr;
  SoilderHouseDotTypePerformance* assassin = nullptr;
  SoilderHouseDotTypePerformance* bowman = nullptr;
  SoilderHouseDotTypePerformance* crossbowman = nullptr;
  SoilderHouseDotTypePerformance* artillery = nullptr;
  SoilderHouseDotTypePerformance* master = nullptr;
  // The model shown now, or none.
  engine::ObjectRef ins;

  void Refresh(const SoilderHouseDotData* d);
  // Hides the eight templates.
  void ResetGo();
  // The template a type shows (bowman: the crossbowman's); none for Null.
  SoilderHouseDotTypePerformance* TemplateOf(HeroType t) const;
  void Configure(const nlohmann::json& settings) override;

 private:
  void Bind();
  std::string names_[8] = {"infanty", "mauler", "cavalryman", "assassin", "bowman", "crossbowman", "artillery", "master"};
  bool bound_ = false;
};

class SoilderHousePerformance : public BuildingPerformanceBase {
 public:
  SoilderHouseDotPerformance* dot1 = nullptr;
  SoilderHouseDotPerformance* dot2 = nullptr;
  SoilderHouseDotPerformance* dot3 = nullptr;

  void Refresh(const std::shared_ptr<MapItemData>& t) override;
  void Configure(const nlohmann::json& settings) override;

 private:
  std::string names_[3] = {"dot1", "dot2", "dot3"};
};
