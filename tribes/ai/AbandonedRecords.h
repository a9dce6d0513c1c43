#pragma once
// Saved records of an enemy-camp design that was given up: small enemy camps with their
// buildings, barracks, heroes and rewards, and the goods a camp lacks. Nothing creates or reads
// them; they keep their shape so that files holding them still read.
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/relations/CardSkillData.h"
#include "core/rules/BuildingType.h"
#include "core/state/RuleEnumNames.h"
#include "engine/serial/Saved.h"
#include "military/lineup/BattleModeRecords.h"

class EnemyBuildingData {
 public:
  KIVA_SAVED(EnemyBuildingData);
  int count = 0;
  BuildingType type{};
  int lv = 0;
  int value = 0;

  template <class V>
  void Members(V& v) {
    v("count", count);
    v("type", type);
    v("lv", lv);
    v("value", value);
  }
};

class EnemySoilderHouseData {
 public:
  KIVA_SAVED(EnemySoilderHouseData);
  engine::serial::String id;
  engine::serial::String h1spId;
  engine::serial::String h2spId;
  engine::serial::String h3spId;
  engine::serial::String h1Id;
  engine::serial::String h2Id;
  engine::serial::String h3Id;

  template <class V>
  void Members(V& v) {
    v("id", id);
    v("h1spId", h1spId);
    v("h2spId", h2spId);
    v("h3spId", h3spId);
    v("h1Id", h1Id);
    v("h2Id", h2Id);
    v("h3Id", h3Id);
  }
};

class SmallEnemyData {
 public:
  KIVA_SAVED(SmallEnemyData);
  engine::serial::String id;
  int mid = 0;
  engine::serial::String Name;
  engine::serial::String introduction;
  int lv = 0;
  engine::serial::List<std::shared_ptr<LineupData>> lines;
  engine::serial::List<std::shared_ptr<EnemySoilderHouseData>> soilderHouses;
  engine::serial::List<std::shared_ptr<SimpleHeroData>> heros;
  engine::serial::List<std::shared_ptr<CardSkillData>> cards;
  int people = 0;
  int coin = 0;
  int superCoin = 0;
  int food = 0;
  engine::serial::List<SingleReward> rewards;
  int needArea = 0;
  int interact = 0;
  engine::serial::List<SingleReward> interNeed;
  bool firstLook = false;

  template <class V>
  void Members(V& v) {
    v("id", id);
    v("mid", mid);
    v("Name", Name);
    v("introduction", introduction);
    v("lv", lv);
    v("lines", lines);
    v("soilderHouses", soilderHouses);
    v("heros", heros);
    v("cards", cards);
    v("people", people);
    v("coin", coin);
    v("superCoin", superCoin);
    v("food", food);
    v("rewards", rewards);
    v("needArea", needArea);
    v("interact", interact);
    v("interNeed", interNeed);
    v("firstLook", firstLook);
  }
};

// What a camp lacked of one goods, and how much it weighed.
struct EnemyGoodLackStuct {
  KIVA_SAVED_VALUE(EnemyGoodLackStuct);
  engine::serial::String id;
  int count = 0;
  float power = 0;
  float changeValue = 0;

  template <class V>
  void Members(V& v) {
    v("id", id);
    v("count", count);
    v("power", power);
    v("changeValue", changeValue);
  }
};
