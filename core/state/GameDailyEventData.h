/*
 * Holds one report entry as plain data and hands its fields by name to a visitor through Members.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/relations/InteractionInDailyData.h"
#include "core/state/GameTime.h"
#include "engine/serial/Saved.h"

// The kind of a report entry's chip.
enum class GameEventType : int {
  // Starts at 1, so the zero that a new entry's type begins with names no kind.
  hero = 1,
  enemy = 2,
  tribe = 3,
  newMission = 4,
  areaMission = 5,
  prestige = 6,
  police = 7,
  health = 8,
};
KIVA_SAVED_ENUM(GameEventType)

// Labels of a report entry (stored, not shown).
enum class GameDailyEventLabel : int {
  // Numbered apart from GameEventType: police is 9 here but 7 there, so a cast between them
  // changes the meaning.
  build = 0,
  work = 1,
  hero = 2,
  enemy = 3,
  tribe = 4,
  notice = 5,
  prewarning = 6,
  warning = 7,
  prestige = 8,
  police = 9,
  health = 10,
  trade = 11,
  search = 12,
};
KIVA_SAVED_ENUM(GameDailyEventLabel)

// One entry of the weekly report.
class GameDailyEventData {
 public:
  KIVA_SAVED(GameDailyEventData);
  GameTime time;
  engine::serial::String id;
  GameEventType type{};
  engine::serial::List<GameDailyEventLabel> labels;
  engine::serial::String title;
  engine::serial::String content;
  engine::serial::String fullPicIcon;
  engine::serial::String reporter;
  bool isBioChoice = false;
  std::shared_ptr<InteractionInDailyData> interactionEvent;

  // Fields are passed as modifiable lvalues, so one visitor can read them and another can fill
  // them.
  template <class V>
  void Members(V& v) {
    v("time", time);
    v("id", id);
    v("type", type);
    v("labels", labels);
    v("title", title);
    v("content", content);
    v("fullPicIcon", fullPicIcon);
    v("reporter", reporter);
    v("isBioChoice", isBioChoice);
    v("interactionEvent", interactionEvent);
  }
};
