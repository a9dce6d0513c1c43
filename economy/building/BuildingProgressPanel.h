#pragma once
// The common part of the two screens of a building's timed work (construction and upgrade):
// the building's name and picture, the time text, and the button that finishes the work at
// once for a rewarded video (hidden in the tutorial). The screen reads its record once, when
// it opens.
//
// Template children, by field name: "lastTime", "nameTxt", "addTimeBtn", "img"; plus the panel
// frame's settings.
#include <any>
#include <memory>
#include <string>

#include "core/state/MapBuildingData.h"
#include "core/ui/PanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BuildingProgressPanel : public PanelBase {
 public:
  engine::Text* lastTime = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Button* addTimeBtn = nullptr;
  engine::Image* img = nullptr;
  std::shared_ptr<MapBuildingData> _d;

  // The building record (see BuildingPanelArgs.h); anything else leaves the screen as it is.
  void Refresh(const std::any& data) override;
  // Offers the video; once watched the work is cut to nothing when it still runs, and the
  // screen closes.
  void AddTime();

  void Awake() override;

  static constexpr const char* kAdText = "看一段小广告？立即完成此次任务！";

 protected:
  // The time text (and whatever else the screen shows of the timer).
  virtual void ShowTime(const MapBuildingData& d) = 0;
  // The video offer's title.
  virtual const char* AdTitle() const = 0;
  // Whether the work of building `mid` still runs when the video has been watched; a plain
  // function, as the screen may be gone by then.
  using RunningCheck = bool (*)(int mid);
  virtual RunningCheck StillRunning() const = 0;

  void BindParts();

 private:
  bool partsBound_ = false;
};

// The video's reward: the live record's timer becomes 0 and its state is judged at once (the
// work finishes and waits to be accepted), the HUD's location block is refreshed and the tip
// says so; when the work had already ended, only the tip "该建筑已经建设完成了".
void FinishBuildingWorkNow(int mid, bool stillRunning);
