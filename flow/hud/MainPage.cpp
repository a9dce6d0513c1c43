/*
 * Runs the main HUD page: finds its parts, wires its buttons and redraws it from the game state.
 * Init makes the page the shared Instance, and most hooks reach it through that pointer, so before
 * Init they do nothing. RefreshUI redraws the whole page and calls RefreshLocation for what
 * depends on the camera's totem; that part can also be refreshed alone. Buttons whose use depends
 * on the place get their taps there, the others once in Init. A separate cancel mode swaps the
 * page's body for a single cancel button until it is tapped or closed.
 */
#include "flow/hud/MainPage.h"

#include <nlohmann/json.hpp>

#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/MissionConfig.h"
#include "core/services/ColorConfig.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "core/ui/UiPops.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/hud/FastClickBox.h"
#include "flow/hud/EventPanelItem.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/InfoBox.h"
#include "flow/hud/MsgBox.h"
#include "flow/hud/WarehouseBar.h"
#include "flow/user/UserData.h"
#include "flow/user/UserManager.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"

MainPage* MainPage::Instance = nullptr;

namespace {

// Called from most taps so that a building's menu does not stay open over a new panel or round.
void HideActionMenu() {
  if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
}

// Touches the object only when its state differs, so repeated refreshes do not switch it
// needlessly. A missing part is ignored.
void Show(engine::Button* b, bool shown) {
  if (b && b->gameObject()->activeSelf() != shown) b->gameObject()->SetActive(shown);
}

void Show(engine::GameObject* go, bool shown) {
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// A panel button's label: black while it can be used, grey while it only explains why not.
void LabelColour(engine::Button* b, bool enabled) {
  if (!b) return;
  if (auto* label = b->gameObject()->GetComponentInChildren<engine::Text>(true))
    label->color = enabled ? engine::Color::Black() : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

// Replaces whatever was bound before. Refreshes bind the same buttons again and again, and adding
// without clearing would make one tap act several times.
void OnTap(engine::Button* b, std::function<void()> tap) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(tap));
}

void OpenPanel(PanelName name) { UIManager::ShowPanel(name, std::any(), false); }

// The tip-style pop-up from the player's reporter that only explains.
void ExplainTip(const std::string& text) {
  // Without a record of the player's own party the speaker is "cm".
  auto me = EnemyManager::GetMe();
  UiPops::TipPop(text, "提示", me ? me->Reporter() : std::string("cm"));
}

// The parts found by name, one line per field: its key in the template settings is the field's name.
constexpr const char* kFields[] = {
    "info",          "interBox",   "missionItem",  "fastClicker",  "msgBox",       "mipMapGo",       "uiContainer",
    "CancelBtn",     "buildingBtn", "heroBtn",     "friendBtn",    "searchBtn",    "bagBtn",         "headBtn",
    "settingBtn",    "helpBtn",    "shopBtn",      "goWarBtn",     "nextRoundBtn", "timeTxt",        "activeTxt",
    "localTotemTxt", "unameTxt",   "seasonBar",    "seasonBg",     "headOutline1", "headOutline2",   "boxBg",
    "timeBg",        "headBg",     "buildingRedDot", "inventoryRedDot", "friendRedDot", "heroRedDot", "placeRedDot",
    "shopRedDot"};

// The word is also the stem of the palette keys. Month 5 gives "spring" and month 6 "summer"; 12,
// 1, 2 and any number outside 1 to 12 give "winter".
const char* SeasonOf(int month) {
  if (month >= 3 && month <= 5) return "spring";
  if (month >= 6 && month <= 8) return "summer";
  if (month >= 9 && month <= 11) return "autumn";
  return "winter";
}

}  // namespace

void MainPage::Configure(const nlohmann::json& s) {
  for (const char* field : kFields) {
    std::string name;
    uibind::Read(s, field, name);
    // Only names that differ from the field are kept; PartName returns the field's own name for
    // the rest.
    if (!name.empty() && name != field) names_.emplace_back(field, name);
  }
  uibind::Read(s, "spring", spring);
  uibind::Read(s, "summer", summer);
  uibind::Read(s, "autumn", autumn);
  uibind::Read(s, "winter", winter);
}

std::string MainPage::PartName(const char* field) const {
  for (const auto& [f, name] : names_)
    if (f == field) return name;
  return field;
}

void MainPage::Awake() { Bind(); }

void MainPage::OnDestroy() {
  // Only the page that is the current Instance clears it, so removing another page leaves the
  // pointer alone.
  if (Instance == this) Instance = nullptr;
}

void MainPage::Bind() {
  // Awake and Init both come here, and whichever is first does the lookup. Configure must have run
  // by then for its names to count.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  auto obj = [&](const char* f) { return uibind::Object(root, PartName(f)); };
  auto btn = [&](const char* f) { return uibind::Component<engine::Button>(root, PartName(f)); };
  auto txt = [&](const char* f) { return uibind::Component<engine::Text>(root, PartName(f)); };
  auto img = [&](const char* f) { return uibind::Component<engine::Image>(root, PartName(f)); };
  info = uibind::Component<InfoBox>(root, PartName("info"));
  interBox = obj("interBox");
  missionItem = obj("missionItem");
  fastClicker = uibind::Component<FastClickBoxController>(root, PartName("fastClicker"));
  msgBox = uibind::Component<MsgBox>(root, PartName("msgBox"));
  mipMapGo = obj("mipMapGo");
  uiContainer = obj("uiContainer");
  CancelBtn = btn("CancelBtn");
  buildingBtn = btn("buildingBtn");
  heroBtn = btn("heroBtn");
  friendBtn = btn("friendBtn");
  searchBtn = btn("searchBtn");
  bagBtn = btn("bagBtn");
  headBtn = btn("headBtn");
  settingBtn = btn("settingBtn");
  helpBtn = btn("helpBtn");
  shopBtn = btn("shopBtn");
  goWarBtn = btn("goWarBtn");
  nextRoundBtn = btn("nextRoundBtn");
  timeTxt = txt("timeTxt");
  activeTxt = txt("activeTxt");
  localTotemTxt = txt("localTotemTxt");
  unameTxt = txt("unameTxt");
  seasonBar = img("seasonBar");
  seasonBg = img("seasonBg");
  headOutline1 = img("headOutline1");
  headOutline2 = img("headOutline2");
  boxBg = img("boxBg");
  timeBg = img("timeBg");
  headBg = img("headBg");
  buildingRedDot = obj("buildingRedDot");
  inventoryRedDot = obj("inventoryRedDot");
  friendRedDot = obj("friendRedDot");
  heroRedDot = obj("heroRedDot");
  placeRedDot = obj("placeRedDot");
  shopRedDot = obj("shopRedDot");
  // The cancel button stays hidden until RigisteCancelAction needs it.
  if (CancelBtn) CancelBtn->gameObject()->SetActive(false);
}

void MainPage::Init() {
  Bind();
  // Must be set before RefreshUI, because RefreshLocation returns at once while there is no
  // Instance.
  Instance = this;
  InitBtnListener();
  if (info) info->BindToggle();
  GameManager::alllowCameraMove = true;
  GameManager::AlllowBuildingClick(true);
  RefreshUI();
  if (fastClicker) fastClicker->Open();
  SetBattleLog();
}

// Sets the taps that are the same everywhere. The building, bag and shop buttons are missing here
// because RefreshLocation binds them for the totem in focus.
void MainPage::InitBtnListener() {
  OnTap(nextRoundBtn, [] {
    if (MapManager::Instance) MapManager::Instance->NextRound();
    HideActionMenu();
  });
  OnTap(settingBtn, [] {
    OpenPanel(PanelName::SettingPanel);
    HideActionMenu();
  });
  OnTap(helpBtn, [] {
    OpenPanel(PanelName::HelpPanel);
    HideActionMenu();
  });
  OnTap(goWarBtn, [] { OpenPanel(PanelName::LineupPanel); });
  OnTap(heroBtn, [] {
    OpenPanel(PanelName::HeroPanel);
    HideActionMenu();
  });
  OnTap(friendBtn, [] {
    OpenPanel(PanelName::FriendPanel);
    HideActionMenu();
  });
  OnTap(searchBtn, [] {
    OpenPanel(PanelName::SearchPanel);
    HideActionMenu();
  });
  // An empty tap still clears any listener the button had.
  OnTap(headBtn, [] {});
  if (CancelBtn) CancelBtn->onClick.RemoveAllListeners();
}

void MainPage::Update() {
  if (engine::Input::GetKeyDown("x")) HudHooks::place2DoAttack();
}

void MainPage::ShowBody(bool shown) { Show(uiContainer, shown); }

void MainPage::RefreshUI() {
  // The body is shown even without player data; only the figures below need it.
  Show(uiContainer, true);
  if (!GameManager::pdata) return;
  auto me = EnemyManager::GetMe();
  const int points = me ? me->ActiveValue : 0;
  if (activeTxt) activeTxt->text = std::to_string(points);
  // The bar named for the season shows the player's activity points against their maximum, while
  // the season's own progress goes to headOutline1 below. With no party record the bar gets 0 of
  // 0.
  if (seasonBar)
    seasonBar->fillAmount = WarehouseBar::Fill(static_cast<float>(points), static_cast<float>(me ? me->ActiveMaxValue() : 0));
  if (headOutline1) headOutline1->fillAmount = WarehouseBar::Fill(Util::GetSeasonPercent(), 1);
  RefreshLocation();
  const GameTime& t = GameManager::pdata->gameTime;
  if (timeTxt) timeTxt->text = std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.week) + "周";
  RefreshHead();
  RefreshMissonItem();
  HudHooks::refreshInteractBox();
}

void MainPage::RefreshHead() {
  if (!GameManager::pdata) return;
  const std::string s = SeasonOf(GameManager::pdata->gameTime.month);
  const std::string& picture = s == "spring" ? spring : s == "summer" ? summer : s == "autumn" ? autumn : winter;
  if (seasonBar) seasonBar->sprite = picture;
  if (seasonBg) seasonBg->sprite = picture;
  // The season pictures are already set here, so a palette that fails to load leaves only the
  // colours as they were.
  ColorConfig palette;
  if (!ColorConfig::LoadPalette(palette)) return;
  // In April, for example, the keys are "springDeep", "springMid" and "spring": deep for the name
  // and activity figure, mid for the smaller texts, plain for the backgrounds.
  const engine::Color deep = palette.Get(s + "Deep");
  const engine::Color mid = palette.Get(s + "Mid");
  const engine::Color plain = palette.Get(s);
  if (unameTxt) unameTxt->color = deep;
  if (headOutline2) headOutline2->color = deep;
  if (activeTxt) activeTxt->outlineColor = deep;
  if (headOutline1) headOutline1->color = mid;
  if (localTotemTxt) localTotemTxt->color = mid;
  if (timeTxt) timeTxt->color = mid;
  for (engine::Image* bg : {timeBg, boxBg, headBg})
    if (bg) bg->color = plain;
}

void MainPage::RefreshLocation() {
  if (!Instance || !GameManager::pdata) return;
  if (info) info->Refresh();
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  auto totem = focus == -1 ? nullptr : GameManager::FindTotemRecord(focus);
  // The player's own ground needs an area in focus, a record for it and the player's party as its
  // owner. If one is lacking, the place is treated as foreign and its buttons are hidden.
  const bool own = focus != -1 && totem && totem->PartyId() == GameManager::PlayerPartyId();
  const bool tutorial = GameManager::IsFreshDrama();
  // The tutorial hides the quick list and the mini-map object, and the list is refreshed only
  // while it can be seen.
  if (fastClicker) Show(fastClicker->gameObject(), !tutorial);
  Show(mipMapGo, !tutorial);
  if (!tutorial && fastClicker) fastClicker->Refresh();
  if (own) {
    Show(buildingBtn, true);
    Show(bagBtn, true);
    LabelColour(buildingBtn, true);
    OnTap(buildingBtn, [] {
      OpenPanel(PanelName::BuildingPanel);
      HideActionMenu();
    });
    Show(friendBtn, true);
    Show(shopBtn, true);
    // Searching opens from totem level 3 on.
    Show(searchBtn, totem->Lv > 2);
    // Depends on the heroes of the whole party, not on those near this totem.
    Show(heroBtn, !EnemyManager::GetPartyAllHero(GameManager::PlayerPartyId()).empty());
    if (localTotemTxt) localTotemTxt->text = "繁荣度:" + std::to_string(GameManager::GetTotemBuildingValue(focus));
    BindOwnButtons(own);
    const int index = GameManager::pdata->CurrentMissionIndex;
    // During the tutorial the mission's row has the last word, so this must follow the general
    // rules above. A row with BuildBtn 1 and HeroBtn 0 shows building and hides heroes even if the
    // player has some. An index outside 0 to 39, or one without a row, leaves the general rules in
    // force, and the search button follows them in any case.
    if (tutorial && index >= 0 && index <= 39) {
      int rows = 0;
      if (auto mission = GetMission(index, rows)) {
        Show(buildingBtn, mission->BuildBtn == 1);
        Show(heroBtn, mission->HeroBtn == 1);
        Show(bagBtn, mission->InventryBtn == 1);
        Show(shopBtn, mission->MarketBtn == 1);
        Show(friendBtn, mission->FriendBtn == 1);
      }
    }
  } else {
    if (localTotemTxt) localTotemTxt->text = "非领地";
    for (engine::Button* b : {buildingBtn, friendBtn, heroBtn, bagBtn, shopBtn, searchBtn}) Show(b, false);
  }
  if (unameTxt) unameTxt->text = GameManager::pdata->PlayerCustomName;
}

// The bag and the shop work only where the totem has a warehouse (not under construction) or
// an open market; otherwise their taps explain why.
void MainPage::BindOwnButtons(bool own) {
  if (!own) return;
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  bool bag = false;
  if (auto warehouses = GameManager::GetTotemWarehouses(focus))
    for (const auto& w : warehouses)
      if (w->State != BuildingState::Building) bag = true;
  // Grey is only a look: the button can still be tapped, and its tap then gives the explanation.
  LabelColour(bagBtn, bag);
  if (bag) {
    OnTap(bagBtn, [this] {
      OpenPanel(PanelName::BagPanel);
      // Opening the bag counts as having seen the news, so its red dot goes out.
      Show(inventoryRedDot, false);
      RefreshUI();
      HideActionMenu();
    });
  } else {
    OnTap(bagBtn, [] {
      HideActionMenu();
      ExplainTip("当前图腾范围内，没有任何的仓库建筑");
    });
  }
  bool shop = false;
  // Without the reader no market can be recognised, so the shop is treated as closed.
  if (HudHooks::marketOpen) {
    auto it = GameManager::TotemItems.find(focus);
    if (it != GameManager::TotemItems.end())
      for (const auto& item : it->second)
        if (item && !item->IsSide && !item->IsGarbage && HudHooks::marketOpen(*item)) shop = true;
  }
  LabelColour(shopBtn, shop);
  if (shop) {
    OnTap(shopBtn, [this] {
      HideActionMenu();
      OpenPanel(PanelName::ShopPanel);
      Show(shopRedDot, false);
      RefreshUI();
    });
  } else {
    OnTap(shopBtn, [] {
      HideActionMenu();
      ExplainTip("当前图腾范围内，没有市场建筑，或者没有任意的市场建筑在营业中");
    });
  }
}

void MainPage::RefreshMissonItem() {
  // Hidden first, so that every early return below leaves it hidden: no player data, no tutorial,
  // or mission index -1.
  Show(missionItem, false);
  if (!GameManager::pdata || !GameManager::IsFreshDrama() || GameManager::pdata->CurrentMissionIndex == -1) return;
  // The item is made active before its Init runs through the hook.
  Show(missionItem, true);
  HudHooks::initMissionItem();
}

void MainPage::SetBattleLog() {
  // Whether the message box shows is the current user's own setting.
  if (msgBox) Show(msgBox->gameObject(), UserManager::Current().battleLogPanelSwitch);
}

// Searches by Id, not by position in the table. maxCount receives the number of rows even when no
// row matches and the result is null.
std::shared_ptr<const KivaConfigReader::MissionConfig> MainPage::GetMission(int index, int& maxCount) {
  const auto& rows = KivaConfigReader::ConfigReader::Get<KivaConfigReader::MissionConfig>();
  maxCount = static_cast<int>(rows.size());
  for (const auto& row : rows)
    if (row && row->Id == index) return row;
  return nullptr;
}

void MainPage::RigisteCancelAction(std::function<void()> Call) {
  // Without a cancel button nothing changes. Hiding the body anyway would leave the player no
  // button to bring it back.
  if (!CancelBtn) return;
  if (!CancelBtn->gameObject()->activeSelf()) CancelBtn->gameObject()->SetActive(true);
  Show(uiContainer, false);
  // The caller's action runs first, then the menu and the virtual tiles are cleared away, and last
  // the cancel mode ends. An empty action is allowed: the tap then only tidies up.
  CancelBtn->onClick.AddListener([this, Call = std::move(Call)] {
    if (Call) Call();
    HideActionMenu();
    if (MapManager::Instance) MapManager::Instance->HideVirtualTiles();
    CloseCancelAction();
  });
}

// Ends the cancel mode without running the registered action, for callers that finished their task
// another way. The listeners are dropped so that an old action cannot run the next time the button
// is shown.
void MainPage::CloseCancelAction() {
  Show(uiContainer, true);
  if (!CancelBtn) return;
  CancelBtn->onClick.RemoveAllListeners();
  CancelBtn->gameObject()->SetActive(false);
}

void MainPage::WriteMsgLog(const std::string& str) {
  if (msgBox) msgBox->Write(str);
}

// Gives null if the template cannot be made, and adds a Canvas only where the template brings
// none. The new page is not yet the Instance; that waits for Init.
engine::GameObject* MainPage::Create() {
  engine::GameObject* go = engine::Templates::Instantiate("PanelPrefabs/MainPage");
  if (!go) return nullptr;
  if (!go->GetComponent<engine::Canvas>()) go->AddComponent<engine::Canvas>();
  return go;
}

// Before Init there is no Instance, so the scene's root objects are searched for a page, passing
// over those already destroyed.
MainPage* MainPage::FindInScene() {
  if (Instance) return Instance;
  for (engine::GameObject* root : engine::World::Roots())
    if (auto* hud = root->GetComponent<MainPage>(); hud && !root->destroyed()) return hud;
  return nullptr;
}

void MainPage::InstallHooks() {
  // This hook cannot rely on Instance, since the Init it calls is what sets it.
  MapHooks::initHud = [] {
    if (MainPage* hud = FindInScene()) hud->Init();
  };
  MapHooks::writeMsgLog = [](const std::string& line) {
    // Like the hooks below, this reads Instance at each call instead of keeping a page, so it
    // follows the page of the current scene and does nothing when there is none.
    if (Instance) Instance->WriteMsgLog(line);
  };
  MapHooks::rigisteCancelAction = [](std::function<void()> call) {
    if (Instance) Instance->RigisteCancelAction(std::move(call));
  };
  MapHooks::closeCancelAction = [] {
    if (Instance) Instance->CloseCancelAction();
  };
  MapHooks::setHudShown = [](bool shown) {
    if (Instance) Instance->ShowBody(shown);
  };
  StateHooks::refreshHud = [] {
    if (Instance) Instance->RefreshUI();
  };
  StateHooks::refreshLocationPanel = [] {
    if (Instance) Instance->RefreshLocation();
  };
  // RefreshMissonItem calls this after showing the item; an item without an EventPanelItem is left
  // as it is.
  HudHooks::initMissionItem = [] {
    if (!Instance || !Instance->missionItem) return;
    if (auto* item = Instance->missionItem->GetComponent<EventPanelItem>()) item->Init();
  };
}
