// The tutorial's counters, its mission chain and the chain's scripted steps.
#include "flow/report/GameEventManager.h"

#include <set>

#include "core/rules/ChatData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MissionConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameEndHooks.h"
#include "core/state/GameEventData.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UIManager.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/MainPage.h"
#include "flow/user/UserManager.h"
#include "map/MapHooks.h"

namespace {

using KivaConfigReader::MissionConfig;

// The missions already passed by the check running now: a chain whose next id leads back to
// one of them stops instead of going round for ever.
std::set<int>* passedInThisCheck = nullptr;

void RefreshHud() {
  if (MainPage::Instance) MainPage::Instance->RefreshUI();
}

}  // namespace

// Counters are keyed by the pair of id and _subId; the first report of a pair creates its record.
// Each change runs the mission check at once, so on return the chain may already have moved on and
// a dialogue may have been requested. Outside the tutorial drama nothing is counted.
void GameEventManager::AddPlayerEvent(const std::string& id, int num, const std::string& _subId) {
  if (!GameManager::pdata || !GameManager::IsFreshDrama()) return;
  auto& events = GameManager::pdata->_playerEvents;
  for (const auto& e : events.View()) {
    if (e && e->id == id && e->subId == _subId) {
      e->count += num;
      CheckNewfreshMissionFinish();
      return;
    }
  }
  auto e = std::make_shared<GameEventData>();
  e->id = id;
  e->subId = _subId;
  e->count = num;
  events.Add(std::move(e));
  CheckNewfreshMissionFinish();
}

// With the counters ("a", "1") = 2 and ("a", "2") = 3, asking for "a" with "0" gives 5 and with
// "2" gives 3.
int GameEventManager::GetPlayerEventCount(const std::string& id, const std::string& subId) {
  if (!GameManager::pdata) return 0;
  int sum = 0;
  for (const auto& e : GameManager::pdata->_playerEvents.View()) {
    if (!e || e->id != id) continue;
    if (subId == "0") {
      sum += e->count;
    } else if (e->subId == subId) {
      return e->count;
    }
  }
  return sum;
}

void GameEventManager::CheckNewfreshMissionFinish() {
  if (!GameManager::pdata || GameManager::pdata->CurrentMissionIndex == -1) return;
  // The outermost check owns the set of passed missions; the nested ones share it.
  std::set<int> passed;
  const bool outermost = passedInThisCheck == nullptr;
  if (outermost) passedInThisCheck = &passed;
  // Clears the shared pointer on each way out, including the early return below. Without it the
  // next check would use a set that died with this call's stack frame.
  struct Release {
    bool on;
    ~Release() {
      if (on) passedInThisCheck = nullptr;
    }
  } release{outermost};

  const auto& rows = KivaConfigReader::ConfigReader::Get<MissionConfig>();
  for (const auto& row : rows) {
    auto& pd = *GameManager::pdata;
    if (!row || pd.CurrentMissionIndex == -1 || row->Id != pd.CurrentMissionIndex) continue;
    if (GetPlayerEventCount(row->MissionId, row->MissionSubId) >= row->MissionCount) {
      // A failed insert means this id was already passed. In a chain 5 -> 6 -> 5 whose counts are
      // all met, the second arrival at 5 stops here and 5 stays the current mission.
      if (!passedInThisCheck->insert(row->Id).second) {
        DevelopHelper::LogError("the mission chain leads back to mission " + std::to_string(row->Id) +
                                ", already passed in this check: stopped there");
        RefreshHud();
        return;
      }
      // The index moves on before the trigger and the dialogue run, so an act they report is
      // tested against the next mission and cannot pass this one twice.
      pd.CurrentMissionIndex = row->NextMissionId;
      ExecuteCodeTrigger(row->CodeTrigger);
      // A next id of -1 ends the chain: the trigger above has still run, but there is no closing
      // dialogue, and later checks return at their first line.
      if (row->NextMissionId != -1) {
        ShowDialog(DataConstructor::GetChat("new" + std::to_string(row->Id)));
        // The nested check starts again from the first row, so the next mission is found wherever
        // it stands in the table, and it passes at once if its count was reached earlier.
        CheckNewfreshMissionFinish();
      }
    }
    // Reached for the current mission's row even when its count is still short, so the HUD is
    // redrawn after partial progress too.
    RefreshHud();
  }
}

// A string that matches none of these, the empty one included, does nothing.
void GameEventManager::ExecuteCodeTrigger(const std::string& str) {
  if (str == "totem2attack") {
    Place2DoAttack();
  } else if (str == "finishmission") {
    FinishMission();
  } else if (str == "backmain") {
    BackMain();
  }
}

void GameEventManager::Place2DoAttack() {
  // Both tribes must hold a totem for the attack to have a start and a target.
  if (GameManager::GetPartyAllTotems<MapBuildingData>("Party1").empty() ||
      GameManager::GetPartyAllTotems<MapBuildingData>("Player").empty()) {
    DevelopHelper::Log("Party1 or Player holds no totem: no attack");
    return;
  }
  partyAttackCommand("Party1", "Player");
}

void GameEventManager::FinishMission() {
  if (!GameManager::pdata) return;
  UserManager::UnlockDrama(GameManager::pdata->CurrentDramaId);
}

void GameEventManager::BackMain() {
  auto chat = DataConstructor::GetChat("new43");
  // An empty dialogue stands in for a missing one: ShowDialog then runs the finish action at once,
  // and the player still gets back to the start scene.
  if (!chat) chat = std::make_shared<AChatData>();
  // Back to the start scene without saving: the slot keeps the last round's save.
  chat->OnFilish = [] { Util::LoadGap("start", nullptr); };
  ShowDialog(chat);
}

void GameEventManager::ShowDialog(const std::shared_ptr<AChatData>& chat) {
  if (!chat || chat->data.empty()) {
    DevelopHelper::Log("a dialogue without lines is not shown");
    // Callers put their next step into OnFilish, so dropping it here would leave BackMain, for
    // example, without its scene change.
    if (chat && chat->OnFilish) chat->OnFilish();
    return;
  }
  UIManager::ShowDialog(chat);
}

void GameEventManager::InstallHooks() {
  StateHooks::addPlayerEvent = &GameEventManager::AddPlayerEvent;
  StateHooks::addBuildInfo = &GameEventManager::AddBuildInfo;
  MapHooks::reportPassOneRound = &GameEventManager::PassOneRound;
  HudHooks::place2DoAttack = &GameEventManager::Place2DoAttack;
  GameEndHooks::showDialog = [](std::shared_ptr<AChatData> chat) { ShowDialog(chat); };
}
