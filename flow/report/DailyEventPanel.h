#pragma once
// The round-end panel: first the round's progress bar and step text, then, at 100, the report
// of the week: one label chip per entry, then the entries one by one ("平静的一周" when there
// are none), each acknowledged with its button; the Ok of another tribe's gift or alliance
// break pays the gift or ends the alliance. After the last one the panel closes.
//
// Template "PanelPrefabs/DailyEventPanel" ({"type": "DailyEventPanel", ...}), names of the
// parts, each defaulting to the field's name: "waitingGo", "detailGo", "waitingImg",
// "doingTxt", "title", "content", "img", "ok", "no", "helpOk", "helpNo", and "detailAnim" (the
// object whose animation plays when the report opens, by default "detailGo"); plus the panel frame's settings, whose
// row template (a DailyEventPanelItem) and container make the chips.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

class DailyEventPanelItem;
class GameDailyEventData;
namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

class DailyEventPanel : public PanelBase {
 public:
  static DailyEventPanel* Instance;

  engine::Button* ok = nullptr;
  engine::Button* no = nullptr;
  engine::Button* helpOk = nullptr;
  engine::Button* helpNo = nullptr;
  engine::TweenAnimation* detailAnim = nullptr;
  engine::GameObject* waitingGo = nullptr;
  engine::GameObject* detailGo = nullptr;
  engine::Image* waitingImg = nullptr;
  engine::Text* doingTxt = nullptr;
  engine::Text* title = nullptr;
  engine::Text* content = nullptr;
  engine::Image* img = nullptr;
  // This week's entries, the one shown and the next one's place.
  std::vector<std::shared_ptr<GameDailyEventData>> data;
  std::shared_ptr<GameDailyEventData> currentData;
  // One chip per entry, in order, and the chip of the entry shown.
  std::vector<DailyEventPanelItem*> itemPool;
  DailyEventPanelItem* currentItem = nullptr;
  int currentDataIndex = 0;
  // The last progress shown (for the HUD and tests).
  int progress = 0;

  void Init(const std::any& data) override;
  // A DailyEventPanelData: the step text and the bar; at 100 or more the report opens.
  void Refresh(const std::any& data) override;
  void ShowWaiting();
  void ShowDetail();
  void Next();
  void ShowContent(const std::shared_ptr<GameDailyEventData>& d);
  void Ok();
  void No();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  static constexpr int kParts = 12;
  std::string names_[kParts] = {"waitingGo", "detailGo", "waitingImg", "doingTxt", "title",  "content",
                                "img",       "ok",       "no",         "helpOk",   "helpNo", "detailGo"};
  bool partsBound_ = false;
  bool detailShown_ = false;
};
