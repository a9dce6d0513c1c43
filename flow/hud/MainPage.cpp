#include "flow/hud/MainPage.h"

#include <nlohmann/json.hpp>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/hud/MsgBox.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"

MainPage* MainPage::Instance = nullptr;

namespace {

void HideActionMenu() {
  if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
}

}  // namespace

void MainPage::Configure(const nlohmann::json& s) {
  const char* keys[8] = {"uiContainer", "timeTxt", "activeTxt", "localTotemTxt", "unameTxt", "nextRoundBtn", "CancelBtn", "msgBox"};
  for (int i = 0; i < 8; ++i) uibind::Read(s, keys[i], names_[i]);
}

void MainPage::Awake() { Bind(); }

void MainPage::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MainPage::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  uiContainer = uibind::Object(root, names_[0]);
  timeTxt = uibind::Component<engine::Text>(root, names_[1]);
  activeTxt = uibind::Component<engine::Text>(root, names_[2]);
  localTotemTxt = uibind::Component<engine::Text>(root, names_[3]);
  unameTxt = uibind::Component<engine::Text>(root, names_[4]);
  nextRoundBtn = uibind::Component<engine::Button>(root, names_[5]);
  CancelBtn = uibind::Component<engine::Button>(root, names_[6]);
  msgBox = uibind::Component<MsgBox>(root, names_[7]);
  if (CancelBtn) CancelBtn->gameObject()->SetActive(false);
}

void MainPage::Init() {
  Bind();
  Instance = this;
  InitBtnListener();
  GameManager::alllowCameraMove = true;
  GameManager::AlllowBuildingClick(true);
  RefreshUI();
}

void MainPage::InitBtnListener() {
  if (nextRoundBtn) {
    nextRoundBtn->onClick.RemoveAllListeners();
    nextRoundBtn->onClick.AddListener([] {
      if (MapManager::Instance) MapManager::Instance->NextRound();
      HideActionMenu();
    });
  }
  if (CancelBtn) CancelBtn->onClick.RemoveAllListeners();
}

void MainPage::RefreshUI() {
  if (uiContainer && !uiContainer->activeSelf()) uiContainer->SetActive(true);
  if (!GameManager::pdata) return;
  if (activeTxt) {
    auto me = EnemyManager::GetMe();
    activeTxt->text = std::to_string(me ? me->ActiveValue : 0);
  }
  RefreshLocation();
  const GameTime& t = GameManager::pdata->gameTime;
  if (timeTxt) timeTxt->text = std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.week) + "周";
}

void MainPage::RefreshLocation() {
  if (!Instance || !GameManager::pdata) return;
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  auto totem = GameManager::FindTotemRecord(focus);
  const bool own = focus != -1 && totem && totem->PartyId() == GameManager::PlayerPartyId();
  if (localTotemTxt) localTotemTxt->text = own ? "繁荣度:" + std::to_string(GameManager::GetTotemBuildingValue(focus)) : "非领地";
  if (unameTxt) unameTxt->text = GameManager::pdata->PlayerCustomName;
}

void MainPage::RigisteCancelAction(std::function<void()> Call) {
  if (!CancelBtn) return;
  if (!CancelBtn->gameObject()->activeSelf()) CancelBtn->gameObject()->SetActive(true);
  if (uiContainer) uiContainer->SetActive(false);
  CancelBtn->onClick.AddListener([this, Call = std::move(Call)] {
    if (Call) Call();
    HideActionMenu();
    if (MapManager::Instance) MapManager::Instance->HideVirtualTiles();
    CloseCancelAction();
  });
}

void MainPage::CloseCancelAction() {
  if (uiContainer && !uiContainer->activeSelf()) uiContainer->SetActive(true);
  if (!CancelBtn) return;
  CancelBtn->onClick.RemoveAllListeners();
  CancelBtn->gameObject()->SetActive(false);
}

void MainPage::WriteMsgLog(const std::string& str) {
  if (msgBox) msgBox->Write(str);
}

engine::GameObject* MainPage::Create() {
  engine::GameObject* go = engine::Templates::Instantiate("PanelPrefabs/MainPage");
  if (!go) return nullptr;
  if (!go->GetComponent<engine::Canvas>()) go->AddComponent<engine::Canvas>();
  return go;
}

MainPage* MainPage::FindInScene() {
  if (Instance) return Instance;
  for (engine::GameObject* root : engine::World::Roots())
    if (auto* hud = root->GetComponent<MainPage>(); hud && !root->destroyed()) return hud;
  return nullptr;
}

void MainPage::InstallHooks() {
  MapHooks::initHud = [] {
    if (MainPage* hud = FindInScene()) hud->Init();
  };
  MapHooks::writeMsgLog = [](const std::string& line) {
    if (Instance) Instance->WriteMsgLog(line);
  };
  MapHooks::rigisteCancelAction = [](std::function<void()> call) {
    if (Instance) Instance->RigisteCancelAction(std::move(call));
  };
  MapHooks::closeCancelAction = [] {
    if (Instance) Instance->CloseCancelAction();
  };
  StateHooks::refreshHud = [] {
    if (Instance) Instance->RefreshUI();
  };
  StateHooks::refreshLocationPanel = [] {
    if (Instance) Instance->RefreshLocation();
  };
}
