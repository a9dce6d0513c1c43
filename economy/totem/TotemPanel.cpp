/*
 * Fills the totem dialog from a totem record and runs its sacrifice button. Refresh keeps the
 * record in td, writes the texts and aura bar, picks the state lines from the sacrifice status,
 * then draws the stars and the two cost lists. OnSacrifice reads td later, so a click before a
 * successful Refresh does nothing. Payment happens in the confirmation callback, which looks the
 * totem up again by its map id.
 */
#include "economy/totem/TotemPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "core/ui/AssetLister.h"
#include "core/ui/UiBind.h"
#include "core/ui/UiPops.h"
#include "economy/building/BuildingPanelArgs.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace {

constexpr const char* kShortTip = "祭祀所需的资源不够哦.";

void SetShown(engine::Behaviour* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void TotemPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  starOk = engine::uijson::ReadColor(s, "starOk", starOk);
  starNo = engine::uijson::ReadColor(s, "starNo", starNo);
}

void TotemPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

// Runs from both Awake and Refresh, since either may come first; the flag makes the second call
// return at once.
void TotemPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  NameTxt = uibind::Component<engine::Text>(root, "NameTxt");
  sacrificeBtn = uibind::Component<engine::Button>(root, "sacrificeBtn");
  prayBtn = uibind::Component<engine::Button>(root, "prayBtn");
  lvSlider = uibind::Component<engine::Image>(root, "lvSlider");
  ExpTxt = uibind::Component<engine::Text>(root, "ExpTxt");
  stateTxt = uibind::Component<engine::Text>(root, "stateTxt");
  subStateTxt = uibind::Component<engine::Text>(root, "subStateTxt");
  prayLister = uibind::Component<AssetLister>(root, "prayLister");
  sacrificLister = uibind::Component<AssetLister>(root, "sacrificLister");
}

float TotemPanel::AuraShare(int aura, int needExp) {
  // Tested before the division, so a zero need gives an empty bar. Otherwise 30 of 120 gives 0.25,
  // and 150 of 120 is cut to 1.
  if (needExp <= 0) return 0.0f;
  return std::clamp(static_cast<float>(aura) / static_cast<float>(needExp), 0.0f, 1.0f);
}

void TotemPanel::Refresh(const std::any& data) {
  BindParts();
  auto totem = buildingscreens::RecordOf<TotemData>(data);
  if (!totem) return;
  // Replaced only once the argument has proved to be a totem, so a wrong argument keeps the
  // previous record along with the previous display.
  td = totem;
  SetText(NameTxt, td->TotemName);
  if (sacrificeBtn) {
    // The same button lives through many refreshes; without the removal one click would run
    // OnSacrifice once for each Refresh so far.
    sacrificeBtn->onClick.RemoveAllListeners();
    sacrificeBtn->onClick.AddListener([this] { OnSacrifice(); });
  }

  const int aura = td->CurrentExp();
  const int needExp = td->NextLvExp();
  if (lvSlider) lvSlider->fillAmount = AuraShare(aura, needExp);
  SetText(ExpTxt, "图腾灵气:" + std::to_string(aura) + "/" + std::to_string(needExp));
  // Shown again here because an earlier refresh of a totem at top level may have hidden it.
  SetShown(ExpTxt, true);

  bool canSacrifice = false;
  switch (td->GetSacrificeStatus()) {
    case TotemData::SacrificeStatus::MaxLevel:
      // Overrides the share set above: a totem at top level shows a full bar whatever its aura,
      // and no numbers.
      if (lvSlider) lvSlider->fillAmount = 1.0f;
      SetText(stateTxt, "已满级");
      SetShown(ExpTxt, false);
      SetText(subStateTxt, "(图腾已最大等级)");
      break;
    case TotemData::SacrificeStatus::Sacrificing:
      SetText(stateTxt, "祭祀中");
      SetText(subStateTxt, "(祭祀需要花费1周时间)");
      break;
    case TotemData::SacrificeStatus::SacrificedThisSeason:
      SetText(stateTxt, "本季已祭祀");
      SetText(subStateTxt, "(下个季节可再祭祀)");
      break;
    case TotemData::SacrificeStatus::Open:
      SetText(stateTxt, "本季可祭祀");
      SetText(subStateTxt, "(祭祀图腾可让图腾获得灵气,灵气满后图腾升级)");
      canSacrifice = true;
      break;
  }
  SetShown(sacrificeBtn, canSacrifice);
  SetShown(prayBtn, false);

  ShowStars(td->Lv, td->MaxLv());
  if (prayLister) prayLister->Refresh(td->PrayYield(), false, td->Mid);
  if (sacrificLister) sacrificLister->Refresh(td->SacrificeNeed(), true, td->Mid);
}

// Draws the reached stars first and the missing ones after them: level 2 of 5 gives two in starOk
// and three in starNo. A level above the maximum adds no missing stars, so 6 of 5 gives six
// reached ones.
void TotemPanel::ShowStars(int lv, int maxLv) {
  // The stars of the previous refresh go first, otherwise the new row would be added to them.
  ClearPool();
  const int reached = std::max(lv, 0);
  const int missing = std::max(maxLv - lv, 0);
  for (int i = 0; i < reached + missing; ++i) {
    engine::GameObject* star = GetItem();
    if (!star) return;
    if (auto* mark = star->GetComponentInChildren<engine::Graphic>()) mark->color = i < reached ? starOk : starNo;
  }
}

void TotemPanel::OnSacrifice() {
  if (!td) return;
  std::vector<SingleReward> more;
  if (!td->CanPaySacrifice(more)) {
    TipPop(kShortTip, "提示");
    return;
  }
  // The callback takes the map id and a reference to the game object, not `this` or the record,
  // because the dialog and the totem may both be gone by the time the player answers.
  const int mid = td->Mid;
  engine::ObjectRef self = gameObject();
  // Nothing is paid until the player confirms; the stock is checked again then.
  ChoicePop(
      "祭祀", "祭祀已开始,将持续一周时间.",
      [self, mid] {
        auto live = GameManager::GetItemData<TotemData>(mid);
        // Covers a totem that no longer exists as well as a stock that shrank while the question
        // was open; both give the same tip and start nothing.
        if (!live || !live->PaySacrifice()) {
          UiPops::TipPop(kShortTip, "提示", Reporter);
          return;
        }
        // Reached only after PaySacrifice has succeeded, so a sacrifice never starts unpaid from
        // here.
        live->StartSacrifice();
        StateHooks::refreshHud();
        if (auto* panel = self ? self->GetComponent<TotemPanel>() : nullptr) panel->Close();
      },
      nullptr);
}
