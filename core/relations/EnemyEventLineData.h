/*
 * Carries one diplomatic act between two tribes, with the fields of the different acts side by
 * side: eventType tells which of them matter, and Members hands them all to its visitor by name.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/SingleReward.h"
#include "core/relations/InteractType.h"
#include "core/relations/TradeData.h"
#include "engine/serial/Saved.h"

// A diplomatic mission line from one tribe to another.
class EnemyEventLineData {
 public:
  KIVA_SAVED(EnemyEventLineData);
  // Can repeat: two hosts sending the same act other than a gift to one client under the same date
  // text get equal ids.
  engine::serial::String lineId;
  engine::serial::String hostId;
  engine::serial::String clientId;
  InteractType eventType{};
  engine::serial::String otherEnemyId;
  int lastTime = 0;
  int totalTime = 0;
  bool isOver = false;
  bool isDone = false;
  engine::serial::String singleHeroID;
  engine::serial::String hero1;
  engine::serial::String hero2;
  engine::serial::String hero3;
  // Set by the import and outport senders; null on lines of other acts.
  std::shared_ptr<TradeData> trade;
  engine::serial::List<SingleReward> goods;

  template <class V>
  void Members(V& v) {
    v("lineId", lineId);
    v("hostId", hostId);
    v("clientId", clientId);
    v("eventType", eventType);
    v("otherEnemyId", otherEnemyId);
    v("lastTime", lastTime);
    v("totalTime", totalTime);
    v("isOver", isOver);
    v("isDone", isDone);
    v("singleHeroID", singleHeroID);
    v("hero1", hero1);
    v("hero2", hero2);
    v("hero3", hero3);
    v("trade", trade);
    v("goods", goods);
  }
};
