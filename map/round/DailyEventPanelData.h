#pragma once
// The progress panel's argument during the round: the bar's value (0 to 100) and the text of
// the step that follows. The round routine makes it; the round-end panel reads it.
#include <string>
#include <utility>

struct DailyEventPanelData {
  int progress = 0;
  std::string DoingThingName;

  DailyEventPanelData() = default;
  DailyEventPanelData(int p, std::string text) : progress(p), DoingThingName(std::move(text)) {}
};
