#include "military/hero/HeroDetailBox.h"

#include <nlohmann/json.hpp>

#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/MapItemData.h"
#include "core/state/WeaponData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/shop/HeroPolygon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MapManager.h"
#include "map/camera/CameraMove.h"
#include "map/view/MapItem.h"
#include "military/hero/HeroPanel.h"
#include "military/hero/HeroPanelBookBox.h"
#include "military/hero/HeroPanelNote.h"
#include "military/hero/SkillInfoPanel.h"
#include "military/hero/SkillSelectPanel.h"

using producingpanel::OnClick;
using producingpanel::SetFill;
using producingpanel::SetText;
using producingpanel::Show;

namespace {

constexpr int kTopLevel = 100;

// Shows the open hero screen's current hero again, after a treasure dialog changed a slot.
void ShowCurrentHeroAgain() {
  HeroPanel* p = HeroPanel::Instance;
  if (p && p->currentSelectHero) p->ShowDetail(p->currentSelectHero);
}

}  // namespace

// ---- A treasure slot

void HeroPanelSkillIcon::Configure(const nlohmann::json& s) { uibind::Read(s, "index", index); }

void HeroPanelSkillIcon::Awake() { Bind(); }

void HeroPanelSkillIcon::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  btn = uibind::Component<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
}

void HeroPanelSkillIcon::Refresh(const std::shared_ptr<WeaponData>& d) {
  Bind();
  if (!d) return ShowNull();
  if (img) img->sprite = "Art/SkillPic/" + std::string(d->WeaponId);
  SetText(nameTxt, d->Name());
  OnClick(btn, [this, d] { OnClickSkill(d); });
}

void HeroPanelSkillIcon::ShowNull() {
  Bind();
  lastEmptySprite = "Art/SkillPic/null";
  if (img) img->sprite = lastEmptySprite;
  SetText(nameTxt, "");
  OnClick(btn, [this] { OnClickSkill(nullptr); });
}

void HeroPanelSkillIcon::OnClickSkill(const std::shared_ptr<WeaponData>& d) {
  HeroPanel* p = HeroPanel::Instance;
  if (!p || !p->currentSelectHero) return;
  const std::string heroId = p->currentSelectHero->OnlyId;
  if (d) {
    WeaponInfoPackage info;
    info.WeaponItemData = d;
    info.CanDrop = index != 1;
    info.CanEquip = false;
    info.HeroOnlyId = heroId;
    info.HeroEqipIndex = index;
    info.OnClose = ShowCurrentHeroAgain;
    SkillInfoPanel::Open(std::move(info));
    return;
  }
  // Slot 1 holds the hero's own skill and nothing else: a hero whose skill row is missing
  // offers no choice there, since a treasure worn at position 1 would be locked to the hero
  // with no slot to take it off again.
  if (index == 1) return;
  WeaponSelectPanelPackage choice;
  choice.HeroOnlyId = heroId;
  choice.HeroEquipIndex = index;
  choice.OnClose = ShowCurrentHeroAgain;
  SkillSelectPanel::Open(std::move(choice));
}

void HeroPanelSkillIcon::ShowLock() {
  Bind();
  lastLockSprite = "Art/SkillPic/lock";
  if (img) img->sprite = lastLockSprite;
  SetText(nameTxt, "未解锁");
  OnClick(btn, [this] { PopLockMsg(); });
}

void HeroPanelSkillIcon::PopLockMsg() {
  std::string text;
  if (index == 2) text = "将领在20级之后解锁";
  if (index == 3) text = "5星级别将领在50级之后解锁";
  if (HeroPanel::Instance) HeroPanel::Instance->TipPop(text, "提示");
}

// ---- The detail box

void HeroDetailBox::Awake() { Bind(); }

void HeroDetailBox::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  using uibind::Component;
  poly = Component<HeroPolygon>(root, "poly");
  detailImage = Component<engine::Image>(root, "detailImage");
  detailNameTxt = Component<engine::Text>(root, "detailNameTxt");
  lvTxt = Component<engine::Text>(root, "lvTxt");
  soilderCountTxt = Component<engine::Text>(root, "soilderCountTxt");
  localTxt = Component<engine::Text>(root, "localTxt");
  atkTxt = Component<engine::Text>(root, "atkTxt");
  defTxt = Component<engine::Text>(root, "defTxt");
  smrtTxt = Component<engine::Text>(root, "smrtTxt");
  expTxt = Component<engine::Text>(root, "expTxt");
  buildTxt = Component<engine::Text>(root, "buildTxt");
  workTxt = Component<engine::Text>(root, "workTxt");
  ecoTxt = Component<engine::Text>(root, "ecoTxt");
  glamourTxt = Component<engine::Text>(root, "glamourTxt");
  goToBtn = Component<engine::Button>(root, "goToBtn");
  noteBtn = Component<engine::Button>(root, "noteBtn");
  chatBtn = Component<engine::Button>(root, "chatBtn");
  headBtn = Component<engine::Button>(root, "headBtn");
  soilderSilder = Component<engine::Image>(root, "soilderSilder");
  lvExpSilder = Component<engine::Image>(root, "lvExpSilder");
  typeImg = Component<engine::Image>(root, "typeImg");
  skill1 = Component<HeroPanelSkillIcon>(root, "skill1");
  skill2 = Component<HeroPanelSkillIcon>(root, "skill2");
  skill3 = Component<HeroPanelSkillIcon>(root, "skill3");
  typeBox = uibind::Object(root, "typeBox");
  note = Component<HeroPanelNote>(root, "note");
  bookBox = Component<HeroPanelBookBox>(root, "bookBox");
}

std::string HeroDetailBox::ValueLine(const char* format, int value, float growth) {
  return Util::Fill(format, {std::to_string(value), Util::FloatText(growth)});
}

void HeroDetailBox::Refresh(const std::shared_ptr<HeroData>& hd) {
  Bind();
  currentSelectHero = hd;
  if (!hd) return ShowNull();
  Show(typeBox, false);
  if (note) note->gameObject()->SetActive(false);
  if (bookBox) bookBox->gameObject()->SetActive(false);
  if (poly) poly->Show(*hd);
  ShowData(*hd);
  RefreshDetailBtn(hd);
  RefreshSkill(*hd);
}

void HeroDetailBox::ShowData(const HeroData& hd) {
  Bind();
  SetText(detailNameTxt, hd.HeroName());
  if (detailImage) detailImage->sprite = "Art/HeroPic/" + std::string(hd.HeroId);
  SetText(lvTxt, "Lv:" + std::to_string(hd.Lv));
  const int threshold = HeroData::NextUpExp(hd.Lv);
  SetText(expTxt, std::to_string(hd.Exp) + "/" + std::to_string(threshold));
  SetText(atkTxt, ValueLine("攻击:{0}(↑{1})", hd.AttackValue(), hd.AttactAccelerate()));
  SetText(defTxt, ValueLine("防御:{0}(↑{1})", hd.DefenceValue(), hd.DefenceAccelerate()));
  SetText(smrtTxt, ValueLine("智力:{0}(↑{1})", hd.SmartValue(), hd.SmartAccelerate()));
  SetText(buildTxt, Util::Fill("土木:{0}", {std::to_string(hd.CivilValue())}));
  SetText(workTxt, Util::Fill("生产:{0}", {std::to_string(hd.ProduceValue())}));
  SetText(ecoTxt, Util::Fill("经济:{0}", {std::to_string(hd.EconomyValue())}));
  SetText(glamourTxt, Util::Fill("魅力:{0}", {std::to_string(hd.GlamourValue())}));
  SetFill(lvExpSilder, threshold > 0 ? static_cast<float>(hd.Exp) / static_cast<float>(threshold) : 0.0f);
  if (hd.Lv >= kTopLevel) {
    SetText(expTxt, "满级");
    SetFill(lvExpSilder, 1);
  }
}

void HeroDetailBox::RefreshDetailBtn(const std::shared_ptr<HeroData>& hd) {
  Bind();
  HeroPanel* owner = panel;
  auto notYet = [owner] {
    if (owner) owner->TipPop("暂未开启", "提示");
  };
  OnClick(noteBtn, notYet);
  OnClick(chatBtn, notYet);
  if (goToBtn) goToBtn->onClick.RemoveAllListeners();
  SetText(localTxt, "空闲");
  GameManager::ItemPtr item;
  if (!hd->IsFree() && GameManager::TryGetItemData(hd->LocalMid, item) && item) {
    SetText(localTxt, "所在:" + item->Name());
    Show(goToBtn, true);
    if (goToBtn) goToBtn->onClick.AddListener([this, hd] { GotoPos(hd); });
  } else {
    Show(goToBtn, false);
  }
  OnClick(headBtn, [this] { OnHeadClick(); });
}

void HeroDetailBox::GotoPos(const std::shared_ptr<HeroData>& hd) {
  MapItem* view = nullptr;
  if (MapManager::TryGetItem(hd->LocalMid, view) && view)
    if (CameraMove* mover = CameraMove::Main()) mover->MoveTo(view->gameObject()->position());
  if (panel) panel->Close();
}

void HeroDetailBox::OnHeadClick() {
  if (!bookBox) return;
  bookBox->gameObject()->SetActive(true);
  bookBox->Refresh();
}

void HeroDetailBox::RefreshSkill(const HeroData& h) {
  Bind();
  if (skill1) skill1->Refresh(h.SelfWeapon());
  std::shared_ptr<WeaponData> w;
  if (skill2) skill2->Refresh(h.ContainWeapon2(w) ? w : nullptr);
  w = nullptr;
  if (skill3) skill3->Refresh(h.ContainWeapon3(w) ? w : nullptr);
}

void HeroDetailBox::ShowNull() {
  Bind();
  SetText(detailNameTxt, "--");
  if (detailImage) detailImage->sprite = "Art/HeroPic/temp";
  SetText(lvTxt, "Lv:--");
  SetText(expTxt, "--/--");
  SetText(soilderCountTxt, "--/--");
  SetText(atkTxt, "攻击:--(↑--)");
  SetText(defTxt, "防御:--(↑--)");
  SetText(smrtTxt, "智力:--(↑--)");
  SetText(buildTxt, "土木:--(↑--)");
  SetText(workTxt, "生产:--(↑--)");
  SetText(ecoTxt, "经济:--(↑--)");
  SetText(glamourTxt, "魅力:--(↑--)");
  SetFill(soilderSilder, 0);
  SetFill(lvExpSilder, 0);
}

void HeroDetailBox::EquipSkill(const std::string& skillId, int index) {
  if (!currentSelectHero) return;
  currentSelectHero->EquipWeapon(skillId, index);
}

void HeroDetailBox::DropSkill(int index) {
  if (currentSelectHero) currentSelectHero->DropWeapon(index);
}
