#pragma once
// Older hero screens that no code opens: the one-hero dialog with value bars, its bar, an
// empty short panel and the book dialog. They are kept working for their templates.
//
// HeroDetailPanel ({"type": "HeroDetailPanel", ...}): parts "nameTxt", "img", "atkBar",
// "defBar", "smrtBar", "ecoBar" (HeroPropertyBar), "skillImg", "skillNameTxt", "skillIntroTxt",
// "speed", "distance"; the panel frame's row template is copied once per star.
// HeroPropertyBar ({"type": "HeroPropertyBar"}): parts "value", "maxValue", "bar" (a filled
// image). BookDetailPanel ({"type": "BookDetailPanel"}): parts "img", "nameTxt", "countTxt",
// "introductionTxt", "funcBtn".
#include <any>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"
#include "engine/Object.h"

class BookData;
class HeroData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class HeroPropertyBar : public engine::Behaviour {
 public:
  engine::Text* value = nullptr;
  engine::Text* maxValue = nullptr;
  engine::Image* bar = nullptr;

  // The bar of a value at level 1 plus 99 levels of growth against the largest such value.
  void Init(const std::string& title, float property, float add, float maxProperty, float maxAdd);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class HeroDetailPanel : public PanelBase {
 public:
  engine::Text* nameTxt = nullptr;
  engine::Image* img = nullptr;
  HeroPropertyBar* atkBar = nullptr;
  HeroPropertyBar* defBar = nullptr;
  HeroPropertyBar* smrtBar = nullptr;
  HeroPropertyBar* ecoBar = nullptr;
  HeroPropertyBar* speed = nullptr;
  HeroPropertyBar* distance = nullptr;
  engine::Image* skillImg = nullptr;
  engine::Text* skillNameTxt = nullptr;
  engine::Text* skillIntroTxt = nullptr;

  // `data`: a shared HeroData.
  void Refresh(const std::any& data) override;

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

class HeroShortPanel : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};

class BookDetailPanel : public PanelBase {
 public:
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* countTxt = nullptr;
  engine::Text* introductionTxt = nullptr;
  engine::Button* funcBtn = nullptr;
  std::shared_ptr<BookData> d;

  void Refresh(const std::any& data) override { PanelBase::Refresh(data); }
  void UseTech() {}
};
