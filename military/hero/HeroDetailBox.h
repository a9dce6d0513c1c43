#pragma once
// The hero screen's detail box: portrait, level and experience, the seven values with the
// growth of the three fighting ones, the triangle chart, where the hero serves (with a button
// that takes the camera there), the three treasure slots and, behind the portrait, the book box.
//
// Template ({"type": "HeroDetailBox", ...}): parts named as the fields ("poly", "detailImage",
// "detailNameTxt", "lvTxt", "soilderCountTxt", "localTxt", "atkTxt", "defTxt", "smrtTxt",
// "expTxt", "buildTxt", "workTxt", "ecoTxt", "glamourTxt", "goToBtn", "noteBtn", "chatBtn",
// "headBtn", "soilderSilder", "lvExpSilder" (filled images), "typeImg", "skill1", "skill2",
// "skill3", "typeBox", "note", "bookBox"). Slot ({"type": "HeroPanelSkillIcon", "index": 1..3}):
// parts "img", "btn" (or the slot's own button), "nameTxt".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class HeroData;
class HeroPanel;
class HeroPanelBookBox;
class HeroPanelNote;
class HeroPolygon;
class WeaponData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HeroPanelSkillIcon : public engine::Behaviour {
 public:
  // The slot: 1 the hero's own skill, 2 and 3 the worn treasures.
  int index = 1;
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;
  std::string lastEmptySprite;
  std::string lastLockSprite;

  // Shows the treasure of the slot, or the empty slot for none.
  void Refresh(const std::shared_ptr<WeaponData>& d);
  void ShowNull();
  // A filled slot opens the treasure information (with the drop button for slots 2 and 3); an
  // empty slot 2 or 3 opens the treasure choice.
  void OnClickSkill(const std::shared_ptr<WeaponData>& d);
  void ShowLock();
  void PopLockMsg();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class HeroDetailBox : public engine::Behaviour {
 public:
  HeroPanel* panel = nullptr;
  HeroPolygon* poly = nullptr;
  engine::Image* detailImage = nullptr;
  engine::Text* detailNameTxt = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* soilderCountTxt = nullptr;
  engine::Text* localTxt = nullptr;
  engine::Text* atkTxt = nullptr;
  engine::Text* defTxt = nullptr;
  engine::Text* smrtTxt = nullptr;
  engine::Text* expTxt = nullptr;
  engine::Text* buildTxt = nullptr;
  engine::Text* workTxt = nullptr;
  engine::Text* ecoTxt = nullptr;
  engine::Text* glamourTxt = nullptr;
  engine::Button* goToBtn = nullptr;
  engine::Button* noteBtn = nullptr;
  engine::Button* chatBtn = nullptr;
  engine::Button* headBtn = nullptr;
  engine::Image* soilderSilder = nullptr;
  engine::Image* lvExpSilder = nullptr;
  engine::Image* typeImg = nullptr;
  HeroPanelSkillIcon* skill1 = nullptr;
  HeroPanelSkillIcon* skill2 = nullptr;
  HeroPanelSkillIcon* skill3 = nullptr;
  engine::GameObject* typeBox = nullptr;
  HeroPanelNote* note = nullptr;
  HeroPanelBookBox* bookBox = nullptr;
  std::shared_ptr<HeroData> currentSelectHero;

  void Refresh(const std::shared_ptr<HeroData>& hd);
  void ShowData(const HeroData& hd);
  void RefreshDetailBtn(const std::shared_ptr<HeroData>& hd);
  // Takes the camera to the hero's item when its view is on the map; the screen closes anyway.
  void GotoPos(const std::shared_ptr<HeroData>& hd);
  void OnHeadClick();
  void RefreshSkill(const HeroData& h);
  void ShowNull();
  // Kept for the older slot buttons; no screen calls them.
  void EquipSkill(const std::string& skillId, int index);
  void DropSkill(int index);
  void UpStar() {}
  void Drop() {}

  // "攻击:{0}(↑{1})" and its kind: the value and the growth per level.
  static std::string ValueLine(const char* format, int value, float growth);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
