/*
 * Holds the building's record from the opening of the dialog to the start of a production. Init
 * reads the record and picks the view, LoadProductionDetail hands a recipe to the detail page, and
 * Producing starts it on the record and closes the dialog. The page names must be configured
 * before the first BindParts, because the pages are looked up once.
 */
#include "economy/production/ProductionBuildingPanel.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/ui/PageBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/production/ProductionBuildingData.h"

ProductionBuildingPanel* ProductionBuildingPanel::Instance = nullptr;

void ProductionBuildingPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  uibind::Read(s, "unPlantPage", unPlantPageName_);
  uibind::Read(s, "plantDetailPage", plantDetailPageName_);
}

void ProductionBuildingPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void ProductionBuildingPanel::OnDestroy() {
  PanelBase::OnDestroy();
  // Another dialog's Init may have taken Instance over, and that pointer must survive this one's
  // end.
  if (Instance == this) Instance = nullptr;
}

void ProductionBuildingPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  unPlantPage = uibind::Component<PageBase>(gameObject(), unPlantPageName_);
  plantDetailPage = uibind::Component<PageBase>(gameObject(), plantDetailPageName_);
}

void ProductionBuildingPanel::HideAll() {
  // Hidden directly: the list page's Close closes the whole dialog.
  if (unPlantPage) unPlantPage->gameObject()->SetActive(false);
  if (plantDetailPage) plantDetailPage->gameObject()->SetActive(false);
}

void ProductionBuildingPanel::Init(const std::any& d) {
  // Init does not rely on Awake having run; whichever comes second finds the pages bound.
  BindParts();
  Instance = this;
  PanelBase::Init(d);
  data = producingpanel::AnyRecord<ProductionBuildingData>(d);
  HideAll();
  if (!data) {
    DevelopHelper::LogError("生产面板数据出错: not a production building");
    return;
  }
  // A finished production keeps its recipe until collected, so it takes this way too. A recipe
  // with an empty id counts as none.
  if (data->currentProduction && !std::string(data->currentProduction->GoodsId).empty()) {
    UIManager::ShowPanel(PanelName::ProducingPanel, d, false);
    return;
  }
  if (unPlantPage) unPlantPage->Open(d);
}

void ProductionBuildingPanel::LoadProductionDetail(const std::shared_ptr<ProductionData>& pd) {
  if (plantDetailPage) plantDetailPage->Open(pd);
}

void ProductionBuildingPanel::Producing(const std::shared_ptr<ProductionData>& d) {
  if (!data || !d) return;
  data->Producing(d, data->heroOnlyId);
  Close();
}
