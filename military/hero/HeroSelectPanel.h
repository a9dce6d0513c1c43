#pragma once
// The hero picker for troops and recruiting: the player's heroes in their order, filtered by
// its argument (free ones only, a lowest level); the detail shows the chosen row's values and
// the select button closes the picker and hands the hero to the caller. Opened without an
// argument it lists every hero of the player and its select button does nothing.
//
// Template "PanelPrefabs/HeroSelectPanel" ({"type": "HeroSelectPanel", ...}): children
// "detailImage" (portrait), "detailNameTxt", "lvTxt", "atkTxt", "defTxt", "smrtTxt", "expTxt",
// "buildTxt", "ecoTxt", "glourTxt", "produceTxt" (texts), "lvExpSilder" (fill image),
// "typeImg", "noGo", "detailGo", "selectBtn"; plus the panel frame's row settings.
#include <any>
#include <memory>
#include <optional>

#include "core/ui/PanelBase.h"
#include "military/hero/HeroSelectLimitedData.h"

class HeroData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class HeroSelectPanel : public PanelBase {
 public:
  engine::Image* detailImage = nullptr;
  engine::Text* detailNameTxt = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* atkTxt = nullptr;
  engine::Text* defTxt = nullptr;
  engine::Text* smrtTxt = nullptr;
  engine::Text* expTxt = nullptr;
  engine::Text* buildTxt = nullptr;
  engine::Text* ecoTxt = nullptr;
  engine::Text* glourTxt = nullptr;
  engine::Text* produceTxt = nullptr;
  engine::Image* lvExpSilder = nullptr;
  engine::Image* typeImg = nullptr;
  engine::GameObject* noGo = nullptr;
  engine::GameObject* detailGo = nullptr;
  engine::Button* selectBtn = nullptr;
  // The argument; none when opened without one.
  std::optional<HeroSelectLimitedData> Limit;
  // The heroes listed, in row order.
  std::vector<std::shared_ptr<HeroData>> listed;

  // `data`: a HeroSelectLimitedData, or nothing.
  void Refresh(const std::any& data) override;
  void ShowDetail(const std::shared_ptr<HeroData>& hd);
  void ShowNo();
  void Select(const std::shared_ptr<HeroData>& h);

  // Opens the picker for free heroes of any level; `onSelect` hears the pick.
  static void OpenForFreeHero(std::function<void(const std::shared_ptr<HeroData>&)> onSelect);
  // Registers the picker's and the hero box's components.
  static void Register();

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
