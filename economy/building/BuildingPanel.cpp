/*
 * Offers the kinds of the building table, shows the cost of one and starts its placement. Choosing
 * a tab rebuilds the list from preview records and opens the first in the detail. ShowDetail
 * compares the costs with the focused totem's stock and leaves the verdict in
 * detailBuildingCanBuild, which the build button reads later. A press makes a real record from the
 * preview, may ask for a builder hero through BuildingHooks, and ends in ExecuteEnterBuildingMode,
 * which hands over to the camera and the placement overlay.
 */
#include "economy/building/BuildingPanel.h"

#include <nlohmann/json.hpp>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/BuildingShopConfig.h"
#include "core/rules/BuildingType.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/IconAndText.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingHooks.h"
#include "economy/building/BuildingModePanel.h"
#include "economy/building/BuildingPanelItem.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/hud/MainPage.h"
#include "map/camera/CameraMove.h"

BuildingPanel* BuildingPanel::Instance = nullptr;

namespace {

// Kinds needing a higher totem level than this are never offered.
constexpr int kHighestOfferedTotemLv = 20;

// A kind without a table row counts as level 0, so it is offered and is never locked.
int MiniumTotemLv(const MapBuildingData& d) {
  auto row = d.BuildConfig();
  return row ? row->MiniumTotemLv : 0;
}

// A stable ascending sort by the totem level needed: a later kind moves up only past kinds
// of a strictly higher level, so kinds of equal level keep the table's order.
void SortByTotemLv(std::vector<std::shared_ptr<MapBuildingData>>& kinds) {
  // The sums i + 1 and j + 1 avoid subtracting 1 from an unsigned size, which would wrap round on
  // an empty list. Levels 3, 1, 2 become 1, 3, 2 and then 1, 2, 3 in the first pass.
  for (std::size_t i = 0; i + 1 < kinds.size(); ++i)
    for (std::size_t j = 0; j + 1 < kinds.size() - i; ++j)
      if (MiniumTotemLv(*kinds[j + 1]) < MiniumTotemLv(*kinds[j])) std::swap(kinds[j], kinds[j + 1]);
}

bool IsRoad(const MapBuildingData& d) {
  auto info = d.Information();
  return info && info->Type == BuildingType::Road;
}

}  // namespace

// ---- Shared with the rows.

std::shared_ptr<MapBuildingData> BuildingPanel::Preview(const std::string& prefabId) {
  return std::make_shared<MapBuildingData>(prefabId, 1);
}

// Three tests in order: the kind must have a free first building, a focus without a totem record
// counts as having none yet, and otherwise one building with the same template id in the area ends
// the offer.
bool BuildingPanel::IsFreeHere(const MapBuildingData& d) {
  if (!d.FirstFree()) return false;
  const int totem = GameManager::CurrentCameraFocusTotemMid();
  if (!GameManager::FindTotemRecord(totem)) return true;
  for (const auto& item : GameManager::GetAllItemInTotem(totem))
    if (item && item->PrefabId == d.PrefabId) return false;
  return true;
}

bool BuildingPanel::IsLocked(const MapBuildingData& d) {
  auto totem = GameManager::CurrentTotem<MapBuildingData>();
  // Without a focused totem the level is 0, so a kind that needs level 1 is locked and one that
  // needs 0 is not.
  const int lv = totem ? totem->Lv : 0;
  return lv < MiniumTotemLv(d);
}

IconAndText* BuildingPanel::TakeCostRow(std::vector<engine::ObjectRef>& pool, engine::GameObject* rowTemplate,
                                        engine::GameObject* container) {
  engine::GameObject* row = engine::RowPool::TakeRow(pool, rowTemplate, container, true);
  // Callers must accept null, which comes back when no row could be made or the row has no
  // IconAndText.
  return row ? row->GetComponent<IconAndText>() : nullptr;
}

// ---- The dialog.

void BuildingPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // Position ties these keys to names_ and to the indexes in BindParts, so a new part has to be
  // added at the same place in all three.
  const char* keys[12] = {"t0",  "t1",  "t2",  "t3",           "detailGo",    "nullDetailGo",
                          "buidlingNameTxt", "introductionTxt", "img", "iat", "iatContainer", "buildingBtn"};
  for (int i = 0; i < 12; ++i) uibind::Read(s, keys[i], names_[i]);
}

void BuildingPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BuildingPanel::OnDestroy() {
  PanelBase::OnDestroy();
  // A newer menu may already have put itself in Instance during its Init, and destroying the older
  // one must not clear that.
  if (Instance == this) Instance = nullptr;
}

void BuildingPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  t0 = uibind::Component<engine::Toggle>(root, names_[0]);
  t1 = uibind::Component<engine::Toggle>(root, names_[1]);
  t2 = uibind::Component<engine::Toggle>(root, names_[2]);
  t3 = uibind::Component<engine::Toggle>(root, names_[3]);
  detailGo = uibind::Object(root, names_[4]);
  nullDetailGo = uibind::Object(root, names_[5]);
  buidlingNameTxt = uibind::Component<engine::Text>(root, names_[6]);
  introductionTxt = uibind::Component<engine::Text>(root, names_[7]);
  img = uibind::Component<engine::Image>(root, names_[8]);
  iat = uibind::Object(root, names_[9]);
  iatContainer = uibind::Object(root, names_[10]);
  buildingBtn = uibind::Component<engine::Button>(root, names_[11]);
}

void BuildingPanel::Init(const std::any& d) {
  BindParts();
  // Set before the tabs are filled, so rows and callbacks that look for the open menu find this
  // one.
  Instance = this;
  PanelBase::Init(d);
  engine::Toggle* tabs[4] = {t0, t1, t2, t3};
  for (int k = 0; k < 4; ++k) {
    if (!tabs[k]) continue;
    // Init may run more than once on the same panel, and without this a tab change would rebuild
    // the list once per run.
    tabs[k]->onValueChanged.RemoveAllListeners();
    tabs[k]->onValueChanged.AddListener([this, k](bool) { OnSelectLabel(k); });
  }
  OnSelectLabel(0);
}

void BuildingPanel::OnSelectLabel(int i) {
  std::vector<std::shared_ptr<MapBuildingData>> kinds;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::BuildingShopConfig>()) {
    auto d = Preview(row->PrefabID);
    // Tab 0 skips the category test. On tab 2 a kind whose TypeBelong is 1 is dropped.
    if (i != 0 && d->TypeBelong() != i) continue;
    // The limit itself is still offered: level 20 passes and 21 does not.
    if (MiniumTotemLv(*d) > kHighestOfferedTotemLv) continue;
    kinds.push_back(std::move(d));
  }
  SortByTotemLv(kinds);
  ClearPool();
  for (const auto& d : kinds) {
    engine::GameObject* row = GetItem();
    if (auto* item = row ? row->GetComponent<BuildingPanelItem>() : nullptr) item->Init(d);
  }
  if (kinds.empty()) {
    ShowNull();
  } else {
    // After the sort the front is the kind with the lowest level needed, though even that one may
    // be locked.
    ShowDetail(kinds.front());
  }
}

void BuildingPanel::ShowDetail(const std::shared_ptr<MapBuildingData>& d) {
  detailData = d;
  // Starts as true and is turned off by the first cost that falls short, so a kind with nothing to
  // pay stays buildable.
  detailBuildingCanBuild = true;
  if (detailGo) detailGo->SetActive(true);
  if (nullDetailGo) nullDetailGo->SetActive(false);
  if (buidlingNameTxt) buidlingNameTxt->text = d->Name();
  if (introductionTxt) introductionTxt->text = d->Introduction();
  if (img) img->sprite = std::string(Const::buildingIconPath) + d->PrefabId;

  // Hidden rows are what TakeCostRow hands out again. If the last detail had five costs and this
  // one has three, two rows simply stay hidden.
  engine::RowPool::HideRows(pools);
  const int totem = GameManager::CurrentCameraFocusTotemMid();
  for (const SingleReward& need : DataConstructor::GetBuildingNeed(*d, IsFreeHere(*d))) {
    if (need.count == 0) continue;
    IconAndText* row = TakeCostRow(pools, iat, iatContainer);
    // The shortage test below sits after this skip, so a cost is only checked when it has a row to
    // show it.
    if (!row) continue;
    const int holding = GameManager::GetTotemGoodsCount(totem, need.id);
    // Goods read as needed against held, so 50 needed with 30 in stock gives "50 / 30" and a red
    // row. Time is not a stock and shows its amount alone.
    const std::string text = need.id == Const::TimeRewardString
                                 ? std::to_string(need.count)
                                 : std::to_string(need.count) + " / " + std::to_string(holding);
    row->Init(Util::GetSingleRewardTexture(need.id, need.specialMono), text, need.id);
    if (holding < need.count) {
      row->Red();
      detailBuildingCanBuild = false;
    }
  }

  if (!buildingBtn) return;
  // The old listener holds the kind shown before, and leaving it would start that building as
  // well.
  buildingBtn->onClick.RemoveAllListeners();
  // A kind the focused totem's level does not reach cannot be built from its detail.
  buildingBtn->interactable = !IsLocked(*d);
  // The listener shares ownership of the preview, so the kind is still there when the button is
  // pressed. The record to be placed is made only then, and nothing happens if none comes back.
  buildingBtn->onClick.AddListener([this, d] {
    if (auto record = DataConstructor::NewBuildingRecord(*d)) OnBuildingBtnClick(record);
  });
}

void BuildingPanel::ShowNull() {
  detailData = nullptr;
  // Cleared together with the record, so the verdict on the previous kind does not outlive its
  // detail.
  detailBuildingCanBuild = false;
  if (detailGo) detailGo->SetActive(false);
  if (nullDetailGo) nullDetailGo->SetActive(true);
}

void BuildingPanel::OnBuildingBtnClick(const std::shared_ptr<MapBuildingData>& d) {
  // The level is read again because the focused totem can differ from the one in view when the
  // button was set up.
  if (IsLocked(*d)) return;
  // A shortage leaves the button enabled, so this message is how the player learns why nothing is
  // built.
  if (!detailBuildingCanBuild) {
    TipPop("区域的资源不够建造这个建筑", "提示");
    return;
  }
  // Roads skip the hero chooser and go straight to placement without a builder.
  if (IsRoad(*d)) {
    ExecuteEnterBuildingMode(d, "null");
    return;
  }
  // Without a free hero, or with no chooser installed, the building is placed with no builder
  // instead of being refused.
  if (GameManager::ContainFreeHero(GameManager::PlayerPartyId()) && BuildingHooks::openBuilderChooser) {
    BuildingHooks::openBuilderChooser(
        HeroSelectWokingType::building, d->Name(), std::string(Const::buildingIconPath) + d->PrefabId,
        {HeroPropertyType::build, HeroPropertyType::eco}, [d](const std::string& heroOnlyId) {
          // The chooser and the placement mode spell "no hero" differently, so the chooser's id is
          // translated here.
          const std::string hoid = heroOnlyId == Const::nullHeroID ? "null" : heroOnlyId;
          // The answer may come after the menu has been destroyed. Going through Instance, which
          // OnDestroy clears, drops it then instead of using a dead panel.
          if (Instance) Instance->ExecuteEnterBuildingMode(d, hoid);
        });
    return;
  }
  ExecuteEnterBuildingMode(d, "null");
}

void BuildingPanel::ExecuteEnterBuildingMode(const std::shared_ptr<MapBuildingData>& d, const std::string& hoid) {
  // Placement starts before the overlay opens because the overlay's buttons act on the camera's
  // current placement.
  if (CameraMove* mover = CameraMove::Main()) mover->EnterBuildingMode(d, hoid);
  if (MainPage::Instance) MainPage::Instance->ShowBody(false);
  Close();
  UIManager::ShowPanel(PanelName::BuildingModePanel, d, false);
}

void BuildingPanel::Register() {
  // The strings are the type values by which the templates name these components, so renaming one
  // means changing its templates too.
  engine::ComponentRegistry::Register<BuildingPanel>("BuildingPanel");
  engine::ComponentRegistry::Register<BuildingPanelItem>("BuildingPanelItem");
  engine::ComponentRegistry::Register<BuildingModePanel>("BuildingModePanel");
}
