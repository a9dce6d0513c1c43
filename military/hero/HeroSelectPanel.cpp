/*
 * Lists the player's heroes that pass the caller's limit, shows one in detail and hands the chosen
 * one back. Refresh stores the argument in Limit, fills `listed` and the rows, and shows the first
 * entry. A tap on a row calls ShowDetail, which wires the select button to that hero. Select then
 * closes the panel and calls the callback kept in Limit.
 */
#include "military/hero/HeroSelectPanel.h"

#include <string>

#include "core/relations/EnemyManager.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "military/hero/HeroSelectPanelItem.h"

namespace {

// Lets a template leave out a text: a part that was not found is skipped.
void Set(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void HeroSelectPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void HeroSelectPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  detailImage = uibind::Component<engine::Image>(root, "detailImage");
  detailNameTxt = uibind::Component<engine::Text>(root, "detailNameTxt");
  // Found by a path, unlike the other parts, so it depends on where the text sits in the template.
  lvTxt = uibind::Component<engine::Text>(root, "window/detailGo/lvTxt");
  atkTxt = uibind::Component<engine::Text>(root, "atkTxt");
  defTxt = uibind::Component<engine::Text>(root, "defTxt");
  smrtTxt = uibind::Component<engine::Text>(root, "smrtTxt");
  expTxt = uibind::Component<engine::Text>(root, "expTxt");
  buildTxt = uibind::Component<engine::Text>(root, "buildTxt");
  ecoTxt = uibind::Component<engine::Text>(root, "ecoTxt");
  glourTxt = uibind::Component<engine::Text>(root, "glourTxt");
  produceTxt = uibind::Component<engine::Text>(root, "produceTxt");
  lvExpSilder = uibind::Component<engine::Image>(root, "lvExpSilder");
  typeImg = uibind::Component<engine::Image>(root, "typeImg");
  noGo = uibind::Object(root, "noGo");
  detailGo = uibind::Object(root, "detailGo");
  selectBtn = uibind::Component<engine::Button>(root, "selectBtn");
}

void HeroSelectPanel::Refresh(const std::any& data) {
  BindParts();
  // Cleared first, so that opening without an argument does not inherit the filter and callback of
  // the caller before.
  Limit.reset();
  // The pointer form of any_cast gives null instead of throwing, so an empty or different argument
  // counts as no limit.
  if (const auto* l = std::any_cast<HeroSelectLimitedData>(&data)) Limit = *l;
  listed.clear();
  // Added ahead of the loop, so the level and free checks cannot drop the entry without a hero.
  if (Limit && Limit->AddNo) listed.push_back(DataConstructor::GetNullHero());
  for (const auto& h : EnemyManager::GetPartyAllHero(GameManager::PlayerPartyId())) {
    if (!h) continue;
    // With MinLv 5 a hero of level 4 is left out and one of level 5 stays. NeedFree drops a busy
    // hero whatever the level.
    if (Limit && (h->Lv < Limit->MinLv || (Limit->NeedFree && !h->IsFree()))) continue;
    listed.push_back(h);
  }
  ClearPool();
  for (const auto& h : listed) {
    // The row's callback holds its own shared pointer to the hero, so it does not depend on
    // `listed` staying unchanged.
    engine::GameObject* row = GetItem();
    if (auto* item = row ? row->GetComponent<HeroSelectPanelItem>() : nullptr)
      item->Init(h, [this, h] { ShowDetail(h); });
  }
  if (listed.empty()) {
    ShowNo();
  } else {
    ShowDetail(listed.front());
  }
}

void HeroSelectPanel::ShowDetail(const std::shared_ptr<HeroData>& hd) {
  if (!hd) return;
  if (noGo) noGo->SetActive(false);
  if (detailGo) detailGo->SetActive(true);
  // Cleared before either branch adds its listener, so the button selects only the hero shown
  // last.
  if (selectBtn) selectBtn->onClick.RemoveAllListeners();
  // The entry without a hero is known by its OnlyId. It hands nullptr to the caller, and the
  // return keeps the hero values below from being read for it.
  if (hd->OnlyId == Const::nullHeroID) {
    if (selectBtn) selectBtn->onClick.AddListener([this] { Select(nullptr); });
    Set(detailNameTxt, "空将领");
    if (detailImage) detailImage->sprite = std::string(Const::heroTexture) + "temp";
    Set(atkTxt, "攻击:空 ");
    Set(defTxt, "防御:空 ");
    Set(smrtTxt, "智力:空 ");
    Set(produceTxt, "生产:空");
    Set(buildTxt, "建设:空");
    Set(ecoTxt, "经济:空");
    Set(glourTxt, "魅力:空");
    if (lvExpSilder) lvExpSilder->fillAmount = 0.0f;
    return;
  }
  if (selectBtn) selectBtn->onClick.AddListener([this, hd] { Select(hd); });
  Set(detailNameTxt, hd->HeroName());
  if (detailImage) detailImage->sprite = std::string(Const::heroTexture) + std::string(hd->HeroId);
  Set(atkTxt, "攻击:" + std::to_string(hd->AttackValue()));
  Set(defTxt, "防御:" + std::to_string(hd->DefenceValue()));
  Set(smrtTxt, "智力:" + std::to_string(hd->SmartValue()));
  Set(produceTxt, "生产:" + std::to_string(hd->ProduceValue()));
  Set(buildTxt, "建设:" + std::to_string(hd->CivilValue()));
  Set(ecoTxt, "经济:" + std::to_string(hd->EconomyValue()));
  Set(glourTxt, "魅力:" + std::to_string(hd->GlamourValue()));
}

void HeroSelectPanel::ShowNo() {
  if (detailGo) detailGo->SetActive(false);
  if (noGo) noGo->SetActive(true);
}

void HeroSelectPanel::Select(const std::shared_ptr<HeroData>& h) {
  // Without a callback the panel stays open, as Close is not reached.
  if (!Limit || !Limit->OnSelect) return;
  // The callback may open other dialogs: it runs once the picker is on its way out.
  auto call = Limit->OnSelect;
  // The callback was copied out of Limit before this, so no member of the panel is read once it is
  // closing.
  Close();
  call(h);
}

void HeroSelectPanel::OpenForFreeHero(std::function<void(const std::shared_ptr<HeroData>&)> onSelect) {
  // Refresh casts to exactly HeroSelectLimitedData, so the argument must keep that type. A lowest
  // level of 0 and the Null type leave being free as the condition that matters.
  UIManager::ShowPanel(PanelName::HeroSelectPanel, HeroSelectLimitedData(std::move(onSelect), true, 0, HeroType::Null),
                       false);
}

void HeroSelectPanel::Register() {
  engine::ComponentRegistry::Register<HeroSelectPanel>("HeroSelectPanel");
  // Rows need this component as well: Refresh leaves a row without it unfilled.
  engine::ComponentRegistry::Register<HeroSelectPanelItem>("HeroSelectPanelItem");
  engine::ComponentRegistry::Register<HeroSelectBox>("HeroSelectBox");
}
