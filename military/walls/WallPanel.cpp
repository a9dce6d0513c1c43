/*
 * Fills the dialog of a defence building from the record handed to Init, and pulls the building
 * down once the player confirms. Init stores the record, and the button's click leads to Get,
 * which works on that same record.
 */
#include "military/walls/WallPanel.h"

#include <string>

#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingPanelArgs.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/walls/DefenceBuildingData.h"

void WallPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void WallPanel::BindParts() {
  // Awake and Init both come here; whichever is first binds the children and the later call does
  // nothing.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  NameTxt = uibind::Component<engine::Text>(root, "NameTxt");
  hpTxt = uibind::Component<engine::Text>(root, "hpTxt");
  img = uibind::Component<engine::Image>(root, "img");
  hpBar = uibind::Component<engine::Image>(root, "hpBar");
  crashBtn = uibind::Component<engine::Button>(root, "crashBtn");
}

void WallPanel::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
  WallItemData = buildingscreens::RecordOf<DefenceBuildingData>(data);
  producingpanel::OnClick(crashBtn, [this] { Get(); });
  // Hidden before the record is checked, so the early return below leaves no demolish button on
  // show.
  producingpanel::Show(crashBtn, false);
  if (!WallItemData) {
    DevelopHelper::LogError("城墙面板数据出错");
    return;
  }
  DefenceBuildingData& wall = *WallItemData;
  if (img) img->sprite = std::string(Const::buildingIconPath) + wall.PrefabId;
  producingpanel::SetText(NameTxt, wall.Name());
  const int hp = wall.CurrentHp();
  auto health = wall.Health();
  const int maxHp = health ? health->MaxHp() : 0;
  producingpanel::SetText(hpTxt, producingpanel::Format("{0}/{1}", {std::to_string(hp), std::to_string(maxHp)}));
  // Guards the division: 30 of 40 fills 0.75, while a building without health data fills 0.
  producingpanel::SetFill(hpBar, maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f);
  if (crashBtn) {
    if (auto* label = crashBtn->gameObject()->GetComponentInChildren<engine::Text>(true)) label->text = "摧毁";
  }
  const bool busy = wall.State == BuildingState::Building || wall.State == BuildingState::Working;
  producingpanel::Show(crashBtn, !busy);
}

void WallPanel::Get() {
  if (!WallItemData) return;
  // The callback uses this panel after the player's answer, so it is tied to the panel's object
  // through WhileOpen.
  ChoicePop("摧毁", "是否要摧毁这单个建筑?", producingpanel::WhileOpen(gameObject(), [this] {
              producingpanel::Demolish(WallItemData);
              Close();
            }),
            nullptr);
}
