/*
 * Declares a plain record whose only behaviour is handing its fields to a visitor, each with a
 * name. A field added to the class stays unseen by visitors until it gets its own line in Members.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/RewardData.h"
#include "core/state/GameDailyEventData.h"
#include "engine/serial/Saved.h"

// A tribe mission record; the list that holds them stays empty in every game.
class GameTribeEventData {
 public:
  KIVA_SAVED(GameTribeEventData);
  engine::serial::String missionIndex;
  engine::serial::String id;
  // Value-initialised, so a fresh record never starts with an indeterminate type.
  GameEventType type{};
  bool isBioChoice = false;
  engine::serial::String fullPicIcon;
  engine::serial::String reporter;
  engine::serial::String title;
  engine::serial::String content;
  // Both rewards start as null pointers, so a reader has to test them before use.
  std::shared_ptr<RewardData> reward;
  std::shared_ptr<RewardData> rewardNo;
  engine::serial::String needsEventId;
  engine::serial::String needsEventSubId;
  engine::serial::String needsEventIntroduction;
  int needsCount = 0;
  bool isDone = false;
  bool isGetReward = false;
  engine::serial::List<engine::serial::String> nextMissions;
  engine::serial::String chatId;

  template <class V>
  void Members(V& v) {
    // The names are separate strings, so renaming a field does not by itself change what the
    // visitor is given.
    v("missionIndex", missionIndex);
    v("id", id);
    v("type", type);
    v("isBioChoice", isBioChoice);
    v("fullPicIcon", fullPicIcon);
    v("reporter", reporter);
    v("title", title);
    v("content", content);
    v("reward", reward);
    v("rewardNo", rewardNo);
    v("needsEventId", needsEventId);
    v("needsEventSubId", needsEventSubId);
    v("needsEventIntroduction", needsEventIntroduction);
    v("needsCount", needsCount);
    v("isDone", isDone);
    v("isGetReward", isGetReward);
    v("nextMissions", nextMissions);
    v("chatId", chatId);
  }
};
