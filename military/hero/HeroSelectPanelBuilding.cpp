/*
 * Lets the player choose a free hero, or none, for a building task and reports the choice by id.
 * OpenChooser packs the task, the target and the callback into a HeroSelectPanelData, which
 * Refresh keeps as currentData. Refresh builds the list and shows its first entry, and ShowDetail
 * wires the buttons for the entry on show. Select closes the panel and passes the id to the
 * callback. Configure has to run before the parts are bound, because BindParts reads the
 * configured names once.
 */
#include "military/hero/HeroSelectPanelBuilding.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/relations/EnemyManager.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectPanelBuildingItem.h"

namespace {

// "{0}" and "{1}" of a line format filled with numbers.
std::string Fill(std::string format, int v0, int v1 = 0) {
  // Both values are passed each time, and a format with only "{0}" has no place for the second:
  // "攻击({0})" with 12 becomes "攻击(12)".
  return Util::Fill(std::move(format), {std::to_string(v0), std::to_string(v1)});
}

}  // namespace

void HeroSelectPanelBuilding::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // The order must match names_ and the indexes in BindParts: entry 0 is detailImage in all three
  // places, entry 9 continueSelectBtn. A new part goes in at the same position everywhere.
  const char* keys[10] = {"detailImage", "detailTargetImage", "actionTxt", "detailNameTxt", "detailTargetTxt",
                          "addResTxt",   "noGo",              "detailGo",  "selectBtn",     "continueSelectBtn"};
  for (int i = 0; i < 10; ++i) uibind::Read(s, keys[i], names_[i]);
}

void HeroSelectPanelBuilding::Awake() {
  PanelBase::Awake();
  BindParts();
}

void HeroSelectPanelBuilding::BindParts() {
  // After the first bind, a change to names_ has no effect on the parts.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  detailImage = uibind::Component<engine::Image>(root, names_[0]);
  detailTargetImage = uibind::Component<engine::Image>(root, names_[1]);
  actionTxt = uibind::Component<engine::Text>(root, names_[2]);
  detailNameTxt = uibind::Component<engine::Text>(root, names_[3]);
  detailTargetTxt = uibind::Component<engine::Text>(root, names_[4]);
  addResTxt = uibind::Component<engine::Text>(root, names_[5]);
  noGo = uibind::Object(root, names_[6]);
  detailGo = uibind::Object(root, names_[7]);
  selectBtn = uibind::Component<engine::Button>(root, names_[8]);
  continueSelectBtn = uibind::Component<engine::Button>(root, names_[9]);
}

void HeroSelectPanelBuilding::Refresh(const std::any& d) {
  BindParts();
  // An argument of another type leaves currentData as it was.
  if (const auto* p = std::any_cast<HeroSelectPanelData>(&d)) currentData = *p;
  datas.clear();
  for (const auto& h : EnemyManager::GetPartyAllHero(GameManager::PlayerPartyId()))
    if (h && h->IsFree()) datas.push_back(h);
  // Sorted before the entry without a hero goes in, so that entry stays first whatever its economy
  // value is. It also means `datas` is never empty when front() is read below.
  ArrangeList();
  datas.insert(datas.begin(), DataConstructor::GetNullHero());
  ClearPool();
  for (const auto& h : datas) {
    engine::GameObject* row = GetItem();
    if (auto* item = row ? row->GetComponent<HeroSelectPanelBuildingItem>() : nullptr)
      item->Init(h, h->Lv, [this](const std::shared_ptr<HeroData>& picked) { ShowDetail(picked); });
  }
  ShowDetail(datas.front());
}

void HeroSelectPanelBuilding::ArrangeList() {
  // The stable sort keeps heroes of equal value in party order: 30, 50, 30 becomes 50, then the
  // first 30, then the second. The comparison must stay a strict ">", as ">=" would break the
  // ordering the sort requires. It reads both entries unchecked, so null heroes have to be
  // filtered out beforehand.
  std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) {
    return a->EconomyValue() > b->EconomyValue();
  });
}

std::string HeroSelectPanelBuilding::ActionText(HeroSelectWokingType task) {
  switch (task) {
    case HeroSelectWokingType::building:
      return "建造";
    case HeroSelectWokingType::work:
      return "生产";
    case HeroSelectWokingType::uping:
      return "改造";
    case HeroSelectWokingType::hireProple:
      return "招募";
    case HeroSelectWokingType::hireSoilder:
      return "征兵";
  }
  return "";
}

// The shares are whole percents: civil / 3 and produce and economy / 2, truncated toward zero.
std::string HeroSelectPanelBuilding::BonusText(const HeroData& hd, const std::vector<HeroPropertyType>& showPropers) {
  std::string out;
  // Each property adds one line ending in a line break. An empty list gives an empty text, and a
  // property listed twice gives two lines.
  for (HeroPropertyType p : showPropers) {
    switch (p) {
      case HeroPropertyType::attack:
        out += Fill("攻击({0})\n", hd.AttackValue());
        break;
      case HeroPropertyType::def:
        out += Fill("防御({0})\n", hd.DefenceValue());
        break;
      case HeroPropertyType::smart:
        out += Fill("智力({0})\n", hd.SmartValue());
        break;
      case HeroPropertyType::gloumor:
        // Glamour appears as its plain value, without a percentage.
        out += Fill("增长速度受到影响(魅力:{0})\n", hd.GlamourValue());
        break;
      case HeroPropertyType::build: {
        const int civil = hd.CivilValue();
        // A civil value of 50 gives 50 / 3 = 16, shown as 16% beside the full 50. A value of 2
        // gives 0%.
        out += Fill("完成时间缩短{0}% (建造:{1})\n", civil / 3, civil);
        break;
      }
      case HeroPropertyType::work: {
        const int produce = hd.ProduceValue();
        // Integer division again: a produce value of 45 shows 22%.
        out += Fill("产量加成{0}% (生产:{1})\n", produce / 2, produce);
        break;
      }
      case HeroPropertyType::eco: {
        const int economy = hd.EconomyValue();
        // An economy value of 7 shows 3%.
        out += Fill("消耗节约{0}% (经济:{1})\n", economy / 2, economy);
        break;
      }
    }
  }
  return out;
}

void HeroSelectPanelBuilding::ShowDetail(const std::shared_ptr<HeroData>& hd) {
  if (noGo) noGo->SetActive(false);
  if (detailGo) detailGo->SetActive(true);
  if (selectBtn) {
    selectBtn->onClick.RemoveAllListeners();
    // `hd` must not be null, as it is read here without a check. The listener keeps a copy of the
    // id, which is all that Select needs.
    const std::string oid = hd->OnlyId;
    selectBtn->onClick.AddListener([this, oid] { Select(oid); });
  }
  if (detailTargetTxt) detailTargetTxt->text = currentData.targetName;
  if (detailTargetImage) detailTargetImage->sprite = currentData.targetPicFullPath;
  if (actionTxt) actionTxt->text = ActionText(currentData.heroSelectWokingType);
  if (detailImage) detailImage->sprite = std::string(Const::heroTexture) + std::string(hd->HeroId);
  // Hidden first for each entry, so it comes back only for a real hero on a work task. Otherwise
  // it would stay visible after moving from such a hero to the entry without one.
  if (continueSelectBtn) continueSelectBtn->gameObject()->SetActive(false);
  if (hd->OnlyId == Const::nullHeroID) {
    if (detailNameTxt) detailNameTxt->text = "无将领";
    if (addResTxt) addResTxt->text = "无将领加成";
    // Leaves before the name and the bonus lines, which are for real heroes.
    return;
  }
  if (detailNameTxt) detailNameTxt->text = hd->HeroName();
  if (addResTxt) addResTxt->text = BonusText(*hd, currentData.showPropers);
  if (currentData.heroSelectWokingType == HeroSelectWokingType::work && continueSelectBtn) {
    continueSelectBtn->gameObject()->SetActive(true);
    // ShowDetail runs for each entry looked at, so the listener of the hero shown before has to go
    // first.
    continueSelectBtn->onClick.RemoveAllListeners();
    continueSelectBtn->onClick.AddListener([this, hd] { ContinueSelect(hd); });
  }
}

void HeroSelectPanelBuilding::ShowNo() {
  if (detailGo) detailGo->SetActive(false);
  if (noGo) noGo->SetActive(true);
}

void HeroSelectPanelBuilding::ContinueSelect(const std::shared_ptr<HeroData>&) {
  TipPop("抱歉，暂未开发，敬请期待", "提示");
}

void HeroSelectPanelBuilding::Select(const std::string& oid) {
  // The callback may open other dialogs; it runs once the chooser is on its way out.
  auto call = currentData.Callback;
  Close();
  // Checked after Close, so the panel goes away even without a callback. Calling an empty
  // std::function would throw, so that case is logged instead.
  if (call) {
    call(oid);
  } else {
    DevelopHelper::LogError("the builder-hero chooser has no callback");
  }
}

void HeroSelectPanelBuilding::OpenChooser(HeroSelectWokingType task, const std::string& targetName,
                                          const std::string& targetPicFullPath,
                                          const std::vector<HeroPropertyType>& showPropers,
                                          std::function<void(const std::string&)> callback) {
  HeroSelectPanelData data(task, targetName, targetPicFullPath, std::move(callback));
  data.needNo = true;
  data.showPropers = showPropers;
  // Refresh casts to exactly HeroSelectPanelData, so the argument must keep that type.
  UIManager::ShowPanel(PanelName::HeroSelectPanelBuilding, data, false);
}

void HeroSelectPanelBuilding::Register() {
  engine::ComponentRegistry::Register<HeroSelectPanelBuilding>("HeroSelectPanelBuilding");
  engine::ComponentRegistry::Register<HeroSelectPanelBuildingItem>("HeroSelectPanelBuildingItem");
  // The building code reaches the chooser through this pointer, so Register has to run before that
  // code wants to open it.
  BuildingHooks::openBuilderChooser = &HeroSelectPanelBuilding::OpenChooser;
}
