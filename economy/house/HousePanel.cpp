/*
 * Shows one house record and turns the player's taps into changes on it. Refresh checks the record
 * it is given and keeps it in HouseItemData, which Redraw and the button handlers then work on.
 * The recruiting switch, the rewarded fill and demolition act only after a confirmation or video,
 * through callbacks wrapped in WhileOpen. Switching recruiting redraws the dialog, while filling
 * or demolishing the house closes it.
 */
#include "economy/house/HousePanel.h"

#include <string>

#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiBind.h"
#include "economy/house/HouseData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using producingpanel::OnClick;
using producingpanel::SetFill;
using producingpanel::SetText;
using producingpanel::Show;

// Null in gives null out, so a template without the part yields a null button here.
engine::Button* ButtonOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

}  // namespace

void HousePanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void HousePanel::BindParts() {
  // Awake, Init and Refresh each call this, so the parts are bound whichever comes first; the flag
  // limits the lookup to one run.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  head = uibind::Component<engine::Image>(root, "head");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  currentPeopleTxt = uibind::Component<engine::Text>(root, "currentPeopleTxt");
  maxPeopleTxt = uibind::Component<engine::Text>(root, "maxPeopleTxt");
  workPeopleTxt = uibind::Component<engine::Text>(root, "workPeopleTxt");
  introducitonTxt = uibind::Component<engine::Text>(root, "introducitonTxt");
  hireSpeedTxt = uibind::Component<engine::Text>(root, "hireSpeedTxt");
  headBtn = uibind::Component<engine::Button>(root, "headBtn");
  fastMoveInBtn = uibind::Component<engine::Button>(root, "fastMoveInBtn");
  upBtn = uibind::Component<engine::Button>(root, "upBtn");
  destroyBtn = uibind::Component<engine::Button>(root, "destroyBtn");
  currentPeopleImg = uibind::Component<engine::Image>(root, "currentPeopleImg");
  workPeopleImg = uibind::Component<engine::Image>(root, "workPeopleImg");
  star = uibind::Object(root, "star");
  starContainer = uibind::Object(root, "starContainer");
  isOnGo = uibind::Object(root, "isOnGo");
  isOffGo = uibind::Object(root, "isOffGo");
}

void HousePanel::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
}

void HousePanel::Refresh(const std::any& data) {
  BindParts();
  // Checked before AnyBuilding so that an empty value gets its own log line. Both failures return
  // before HouseItemData is assigned, so the dialog keeps the house it had.
  if (!data.has_value()) {
    DevelopHelper::LogError("房屋面板数据数据为空");
    return;
  }
  auto building = producingpanel::AnyBuilding(data);
  auto house = std::dynamic_pointer_cast<HouseData>(building);
  if (!house) {
    DevelopHelper::LogError(std::string("房屋面板数据出错：") + (building ? typeid(*building).name() : data.type().name()));
    return;
  }
  HouseItemData = house;
  Redraw();
}

// HouseItemData must be set before this runs: Refresh assigns it first, and the switch handlers
// return early without it.
void HousePanel::Redraw() {
  HouseData& h = *HouseItemData;
  Show(isOnGo, h.isOn);
  Show(isOffGo, !h.isOn);
  OnClick(ButtonOf(isOnGo), [this] { TurnOff(); });
  OnClick(ButtonOf(isOffGo), [this] { TurnOn(); });

  SetText(nameTxt, h.Name() + producingpanel::Format("（Lv:{0}）", {std::to_string(h.Lv)}));
  SetText(introducitonTxt, h.Introduction());
  // With a capacity of 20, 12 inhabitants and 5 of them at work, the texts read 7 free, 5 working
  // and 20 capacity; the bars fill to 0.6 for all inhabitants and 0.25 for the workers.
  SetText(currentPeopleTxt, "空闲人口:" + std::to_string(h.FreePeople()));
  SetText(workPeopleTxt, "工作人口:" + std::to_string(h.workPeople));
  SetText(maxPeopleTxt, "人口容量:" + std::to_string(h.MaxPopulation()));
  SetFill(workPeopleImg, h.WorkFill());
  SetFill(currentPeopleImg, h.PopulationFill());

  Show(fastMoveInBtn, !GameManager::IsFreshDrama());
  OnClick(fastMoveInBtn, [this] { FastMoveIn(); });
  Show(upBtn, CanUp(h.Lv, h.MaxLv()));
  OnClick(upBtn, [this] { UpGrade(); });
  OnClick(destroyBtn, [this] { DestroyHouse(); });
}

void HousePanel::TurnOn() {
  if (!HouseItemData) return;
  // Declining has no action, as the last argument is null. SetRecruiting changes isOn, so the
  // redraw after it swaps the two switch buttons.
  ChoicePop("开启招募", "是否开启这个居民建筑的招募？开启后，外来的人口可搬入部落成为我们的居民。",
            producingpanel::WhileOpen(gameObject(), [this] {
              HouseItemData->SetRecruiting(true);
              Redraw();
            }),
            nullptr);
}

void HousePanel::TurnOff() {
  if (!HouseItemData) return;
  ChoicePop("停止招募", "是否停止这个房屋的招募？如果停止，这个将不再接受新的居民搬入。",
            producingpanel::WhileOpen(gameObject(), [this] {
              HouseItemData->SetRecruiting(false);
              Redraw();
              TipPop("成功关闭这个居民建筑的招募，这将不允许新的人口搬入这个建筑", "提示");
            }),
            nullptr);
}

void HousePanel::FastMoveIn() {
  if (!HouseItemData) return;
  TryPlayAd("立即搬入", "看一段小广告？立即让这个房子住满人！", producingpanel::WhileOpen(gameObject(), [this] {
              HouseItemData->FastMoveIn();
              Close();
            }));
}

void HousePanel::UpGrade() {
  if (!HouseItemData) return;
  // RequestUpgrade also serves the market dialog, so this panel hands in its own way to show a tip
  // and to close.
  producingpanel::RequestUpgrade(
      HouseItemData, producingpanel::UpgradeText::FromNextRow, "该性质居民建筑已经升级到最大等级",
      [this](const std::string& text, const std::string& title) { TipPop(text, title); }, [this] { Close(); });
}

void HousePanel::DestroyHouse() {
  if (!HouseItemData) return;
  ChoicePop("摧毁建筑", "确定要摧毁这个建筑？",
            producingpanel::WhileOpen(gameObject(), [this] {
              producingpanel::Demolish(HouseItemData);
              // The location panel is refreshed after the demolition, so it draws the state that
              // Demolish left.
              StateHooks::refreshLocationPanel();
              Close();
            }),
            nullptr);
}
