/*
 * Shows one warehouse record in a dialog and carries out its buttons. Refresh stores the record in
 * WarehouseItemData, and the bars, the upgrade test and the button handlers all read it from
 * there, returning early when it is null. Transport only checks the conditions and opens a page,
 * while demolition and upgrade go through the shared producingpanel helpers. The static Instance
 * follows the dialog refreshed last.
 */
#include "economy/warehouse/WarehousePanel.h"

#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/PageBase.h"
#include "core/ui/UiBind.h"
#include "economy/bag/GoodsBox.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/hud/WarehouseBar.h"

namespace {
using producingpanel::OnClick;
using producingpanel::SetText;
using producingpanel::Show;
}  // namespace

WarehousePanel* WarehousePanel::Instance = nullptr;

void WarehousePanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void WarehousePanel::OnDestroy() {
  // Cleared only when it still points here, so destroying an old dialog does not unregister a
  // newer one, and no dangling pointer stays behind.
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

void WarehousePanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  currentLvTxt = uibind::Component<engine::Text>(root, "currentLvTxt");
  buildingName = uibind::Component<engine::Text>(root, "buildingName");
  nextLvTxt = uibind::Component<engine::Text>(root, "nextLvTxt");
  upBtn = uibind::Component<engine::Button>(root, "upBtn");
  crashBtn = uibind::Component<engine::Button>(root, "crashBtn");
  transportBtn = uibind::Component<engine::Button>(root, "transportBtn");
  goodBox = uibind::Component<GoodsBox>(root, "goodBox");
  CoinBar = uibind::Component<WarehouseBar>(root, "CoinBar");
  FoodBar = uibind::Component<WarehouseBar>(root, "FoodBar");
  MaterialBar = uibind::Component<WarehouseBar>(root, "MaterialBar");
  transportPage = uibind::Component<PageBase>(root, "transportPage");
}

void WarehousePanel::Init(const std::any& data) {
  // The parts are bound before the base Init runs, so whatever it triggers finds them in place.
  BindParts();
  PanelBase::Init(data);
}

// False without a record; the level line and the upgrade button both follow this one answer.
bool WarehousePanel::CanGetUp() const {
  return WarehouseItemData && PanelBase::CanUp(WarehouseItemData->Lv, WarehouseItemData->MaxLv());
}

void WarehousePanel::Refresh(const std::any& data) {
  BindParts();
  Instance = this;
  // Overwritten even when the argument is no warehouse: the field is then null and the button
  // handlers do nothing, though texts from an earlier refresh remain.
  WarehouseItemData = producingpanel::AnyRecord<WareHouseData>(data);
  if (!WarehouseItemData) {
    DevelopHelper::LogError("warehouse dialog opened without a warehouse");
    return;
  }
  const WareHouseData& w = *WarehouseItemData;
  // Shows the level number while an upgrade is possible and the top-level text afterwards.
  SetText(currentLvTxt, "本仓库容量:" + (CanGetUp() ? std::to_string(w.Lv) : std::string("已满级")));
  SetText(buildingName, w.Name() + producingpanel::Format("(Lv{0})", {std::to_string(w.Lv)}));
  // The template's picture of the building, when it has one, shows this kind of warehouse.
  if (auto* pic = uibind::Component<engine::Image>(gameObject(), "pic"))
    pic->sprite = std::string(Const::buildingIconPath) + std::string(w.PrefabId);
  OnClick(upBtn, [this] { UpGrade(); });
  OnClick(crashBtn, [this] { Crash(); });
  OnClick(transportBtn, [this] { Transport(); });
  Show(upBtn, CanGetUp());
  // One totem is enough to show the button, while Transport asks for two; with exactly one the
  // player can click and is told why it is refused.
  Show(transportBtn, !GameManager::GetPartyAllTotems<MapBuildingData>(GameManager::PlayerPartyId()).empty());
  RefreshBar();
  if (goodBox) goodBox->Open(GoodsBoxPackage{WarehouseItemData->Goods().View(), WarehouseItemData->BelongTotemMid()});
}

void WarehousePanel::RefreshIfOpen() {
  // std::any remembers the exact type it is given, so the pointer is converted to the base record
  // type first, as Transport does for its page. The any also holds its own share of the record
  // while Refresh reassigns the field.
  if (gameObject()->activeInHierarchy() && WarehouseItemData) Refresh(std::shared_ptr<MapBuildingData>(WarehouseItemData));
}

void WarehousePanel::RefreshBar() {
  if (!WarehouseItemData) return;
  const WareHouseData& w = *WarehouseItemData;
  if (CoinBar) CoinBar->Refresh(static_cast<float>(w.CurrentCoinValue()), static_cast<float>(w.MaxCoinValue()));
  if (FoodBar) FoodBar->Refresh(static_cast<float>(w.CurrentFoodValue()), static_cast<float>(w.MaxFoodValue()));
  if (MaterialBar)
    MaterialBar->Refresh(static_cast<float>(w.CurrentMaterialValue()), static_cast<float>(w.MaxMaterialValue()));
}

// The checks run in order and the first that fails gives the only tip: totems, then a free wagon,
// then an idle hero.
void WarehousePanel::Transport() {
  if (!WarehouseItemData) return;
  const std::string me = GameManager::PlayerPartyId();
  if (GameManager::GetPartyAllTotems<MapBuildingData>(me).size() < 2) {
    TipPop("当部落占领2个图腾及更多时，才能够使用运输功能。", "提示");
    return;
  }
  if (WarehouseItemData->FreeCar() < 1) {
    TipPop("当前没有空余的运输车", "提示");
    return;
  }
  std::shared_ptr<HeroData> hero;
  // The hero found here only proves that one is idle; it is not passed on to the page.
  if (!EnemyManager::TryGetIdleHero(me, hero)) {
    TipPop("当前没有空闲的将领", "提示");
    return;
  }
  if (!transportPage) {
    DevelopHelper::LogError("the warehouse dialog has no transport page");
    return;
  }
  transportPage->Open(std::shared_ptr<MapBuildingData>(WarehouseItemData));
}

void WarehousePanel::UpGrade() {
  if (!WarehouseItemData) return;
  // The top level is asked first: it has no next level's row to read.
  producingpanel::RequestUpgrade(
      WarehouseItemData, producingpanel::UpgradeText::FromNextRow, "该仓库已经升级到最大等级",
      [this](const std::string& text, const std::string& title) { TipPop(text, title); }, [this] { Close(); });
}

// The second question opens from the first one's confirmation, and both callbacks are wrapped in
// WhileOpen with this dialog's object. Declining either has no action attached.
void WarehousePanel::Crash() {
  if (!WarehouseItemData) return;
  engine::GameObject* self = gameObject();
  ChoicePop("摧毁建筑", "确定要摧毁这个建筑？",
            producingpanel::WhileOpen(self, [this, self] {
              ChoicePop("最终确认", "确定要摧毁这个建筑？此操作不可撤回!", producingpanel::WhileOpen(self, [this] {
                          // Checked again because a Refresh may have cleared the record while the
                          // questions were open.
                          if (!WarehouseItemData) return;
                          producingpanel::Demolish(WarehouseItemData);
                          Close();
                        }),
                        nullptr);
            }),
            nullptr);
}

void WarehousePanel::Close() {
  // The base closes first; Instance is then cleared only if no other dialog has taken it over.
  PanelBase::Close();
  if (Instance == this) Instance = nullptr;
}
