#pragma once
// The goods detail: a stored good's picture, name, count and introduction, with the discard
// button and, for crops, the process button; each opens the amount page, where a slider picks
// how many to discard or turn into food or meat. The amount comes from the totem's warehouses.
//
// Template "PanelPrefabs/GoodDetailPanel" ({"type": "GoodDetailPanel", ...}); the parts are found
// by their field names: img (picture), nameTxt, countTxt, introductionTxt (texts), funcBtn,
// dropBtn (buttons), operationGo (the amount page, carrying a GoodDetailPanelOperation); plus
// the panel frame's settings. The amount page ({"type": "GoodDetailPanelOperation"}) finds
// slider (Slider), exeBtn, exitBtn (buttons), sliderCurrent, sliderRes, funcTxt (texts),
// sliderIcon (picture) and its opening animation on its own object.
#include <any>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"

class GoodsData;
class GoodDetailPanel;
namespace engine {
class Image;
class Slider;
class Text;
class TweenAnimation;
}  // namespace engine

struct GoodsDetailPanelPackage {
  std::shared_ptr<GoodsData> goods;
  int TotemMid = -1;
};

class GoodDetailPanelOperation : public engine::Behaviour {
 public:
  std::shared_ptr<GoodsData> data;
  engine::Slider* slider = nullptr;
  engine::Button* exeBtn = nullptr;
  engine::Button* exitBtn = nullptr;
  engine::Text* sliderCurrent = nullptr;
  engine::Text* sliderRes = nullptr;
  engine::Text* funcTxt = nullptr;
  engine::TweenAnimation* anim = nullptr;
  engine::Image* sliderIcon = nullptr;
  GoodDetailPanel* fatherPanel = nullptr;
  // 1 process, 2 discard.
  int doFunc = 0;
  int CurrentTotemMid = -1;

  // Opens the page for the good: the slider runs from 0 to its count (its value is kept).
  void Refresh(const std::shared_ptr<GoodsData>& gd, int func, GoodDetailPanel* father, int totemMid);
  // The two texts follow the slider; they change only when it moves.
  void OnSliderDrag(float value);
  // Takes the chosen amount from the totem and closes.
  void Drop();
  // Processes the chosen amount by what the good turns into, then closes.
  void OnBtnDown();
  void ToFood();
  void ToMeat();
  // Closes the goods detail with the page, and brings the bag back to its goods list.
  void Close();

  void Awake() override;

 private:
  void BindParts();
  int Amount() const;
  void TakeFromTotem(int n) const;
  void Turn(const char* goodsId, const char* eventId);
  static void RefreshOpenScreens();
  bool partsBound_ = false;
};

class GoodDetailPanel : public PanelBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* countTxt = nullptr;
  engine::Text* introductionTxt = nullptr;
  engine::GameObject* operationGo = nullptr;
  engine::Button* funcBtn = nullptr;
  engine::Button* dropBtn = nullptr;
  GoodsDetailPanelPackage package;

  void Init(const std::any& data) override;
  // With a GoodsDetailPanelPackage (anything else is logged and shows nothing).
  void Refresh(const std::any& data) override;
  // The amount page for processing (1) or discarding (2).
  void ShowGoodOperationPage(int func);

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
