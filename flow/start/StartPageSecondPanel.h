#pragma once
// The second start screen: the box of four save slots or the scenario list, with the detail of
// the chosen slot or scenario below and the back button.
//
// Template settings ({"type": "StartPageSecondPanel", ...}): names of the parts, each
// defaulting to the field's name: "savesList", "dramaList", "map", "backBtn".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
}
namespace KivaConfigReader {
class DramaConfig;
}
class DramaLister;
class DramaMapDetail;
class SaveInfo;
class SavesBox;
class StartPage;

class StartPageSecondPanel : public engine::Behaviour {
 public:
  // The screen last opened (none once it is gone).
  static inline StartPageSecondPanel* Instance = nullptr;

  SavesBox* savesList = nullptr;
  DramaLister* dramaList = nullptr;
  DramaMapDetail* map = nullptr;
  engine::Button* backBtn = nullptr;
  StartPage* startPage = nullptr;

  // Shows the screen on the save slots.
  void Open();
  // The slots: the box open, the list closed, the detail cleared; back returns to the title.
  void LoadSave();
  // The scenario list for an empty slot; back returns to the slots.
  void LoadDramaList(int saveDotIndex);
  // A used slot was tapped: its saved game's detail.
  void OnClickSave(const std::shared_ptr<SaveInfo>& pd, int saveDotIndex);
  // A scenario row was tapped: the scenario's detail.
  void OnClickDrama(const std::shared_ptr<const KivaConfigReader::DramaConfig>& cfg, int index);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Bind();
  bool bound_ = false;
  std::string names_[4] = {"savesList", "dramaList", "map", "backBtn"};
};
