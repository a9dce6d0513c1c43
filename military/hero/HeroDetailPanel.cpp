#include "military/hero/HeroDetailPanel.h"

#include <cmath>

#include "core/rules/WeaponConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroDetailBox.h"

using producingpanel::SetFill;
using producingpanel::SetText;

namespace {

// The levels a hero grows through after level 1.
constexpr float kGrowingLevels = 99;

}  // namespace

void HeroPropertyBar::Awake() { Bind(); }

void HeroPropertyBar::Bind() {
  if (bound_) return;
  bound_ = true;
  value = uibind::Component<engine::Text>(gameObject(), "value");
  maxValue = uibind::Component<engine::Text>(gameObject(), "maxValue");
  bar = uibind::Component<engine::Image>(gameObject(), "bar");
}

void HeroPropertyBar::Init(const std::string& title, float property, float add, float maxProperty, float maxAdd) {
  Bind();
  SetText(value, title);
  const float top = add * kGrowingLevels + property;
  // A value beyond what an int holds (or not a number) shows as 0.
  const int shown = std::isfinite(top) && top > -2.1e9f && top < 2.1e9f ? static_cast<int>(top) : 0;
  SetText(maxValue, "满级:" + std::to_string(shown));
  const float scale = maxAdd * kGrowingLevels + maxProperty;
  SetFill(bar, scale != 0 ? top / scale : 0.0f);
}

void HeroDetailPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void HeroDetailPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* r = gameObject();
  using uibind::Component;
  nameTxt = Component<engine::Text>(r, "nameTxt");
  img = Component<engine::Image>(r, "img");
  atkBar = Component<HeroPropertyBar>(r, "atkBar");
  defBar = Component<HeroPropertyBar>(r, "defBar");
  smrtBar = Component<HeroPropertyBar>(r, "smrtBar");
  ecoBar = Component<HeroPropertyBar>(r, "ecoBar");
  speed = Component<HeroPropertyBar>(r, "speed");
  distance = Component<HeroPropertyBar>(r, "distance");
  skillImg = Component<engine::Image>(r, "skillImg");
  skillNameTxt = Component<engine::Text>(r, "skillNameTxt");
  skillIntroTxt = Component<engine::Text>(r, "skillIntroTxt");
}

void HeroDetailPanel::Refresh(const std::any& data) {
  BindParts();
  const auto* p = std::any_cast<std::shared_ptr<HeroData>>(&data);
  if (!p || !*p) return;
  const HeroData& h = **p;
  SetText(nameTxt, h.HeroName());
  if (img) img->sprite = "Art/HeroPic/" + std::string(h.HeroId);
  auto bar = [](HeroPropertyBar* b, const std::string& title, float v, float add, float max, float maxAdd) {
    if (b) b->Init(title, v, add, max, maxAdd);
  };
  bar(atkBar, HeroDetailBox::ValueLine("攻击:{0}(↑{1})", h.AttackValue(), h.AttactAccelerate()),
      static_cast<float>(h.AttackValue()), h.AttactAccelerate(), 120, 6);
  bar(defBar, HeroDetailBox::ValueLine("防御:{0}(↑{1})", h.DefenceValue(), h.DefenceAccelerate()),
      static_cast<float>(h.DefenceValue()), h.DefenceAccelerate(), 120, 6);
  bar(smrtBar, HeroDetailBox::ValueLine("智力:{0}(↑{1})", h.SmartValue(), h.SmartAccelerate()),
      static_cast<float>(h.SmartValue()), h.SmartAccelerate(), 120, 6);
  bar(ecoBar, Util::Fill("政治:{0}", {std::to_string(h.EconomyValue())}), static_cast<float>(h.EconomyValue()), 0, 100, 0);
  // The own skill: its row, copied, never the tribe's treasure list.
  auto row = KivaConfigReader::WeaponConfig::Find(h.Weapon1Id());
  if (!row) {
    DevelopHelper::LogError("Cant find weapon:" + h.Weapon1Id());
  } else {
    auto skill = WeaponData::WithoutSerial(*row);
    if (skillImg) skillImg->sprite = "Art/SkillPic/" + std::string(skill->WeaponId);
    SetText(skillNameTxt, "自动技能:" + skill->Name());
    SetText(skillIntroTxt, skill->Introduction());
  }
  ClearPool();
  for (int i = 0; i < h.Star(); ++i) GetItem();
}
