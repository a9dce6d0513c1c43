// The weekly round: one routine, one step per frame, with the progress panel between steps.
#include <exception>
#include <stdexcept>

#include "core/rules/Const.h"
#include "core/services/ObjectPool.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "core/state/TimeManager.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/view/MapItem.h"
#include "map/background/WeaherController.h"
#include "map/round/DailyEventPanelData.h"

namespace {

// What the bar shows after each step: its value and the text of the step that follows.
struct StepMark {
  int value;
  const char* text;
};
constexpr StepMark kAfterStep[9] = {
    {20, "处理时间中"},         {28, "清算将领中"},         {50, "数据处理中"},
    {55, "其他势力正在结算中"}, {80, "其他势力正在思考中"}, {85, "正在打扫卫生"},
    {88, "收集日常事件中"},     {90, "天气变化中"},         {100, "处理完成"},
};

}  // namespace

bool MapManager::CheckCanNext() {
  if (!GameManager::IsFreshDrama()) return true;
  std::string text = "需要先处理完以下事件才能进行哦:\n";
  bool waiting = false;
  for (const auto& totem : GameManager::GetPartyAllTotems<MapBuildingData>(GameManager::PlayerPartyId())) {
    for (const auto& record : GameManager::GetAllItemInTotem(totem->Mid)) {
      auto building = std::dynamic_pointer_cast<MapBuildingData>(record);
      if (!building || building->State != BuildingState::FilishBuilding) continue;
      text += "[$" + RecordKinds::TotemName(*totem) + "]·建筑" + building->Name() + "已经完成但是没有验收\n";
      waiting = true;
    }
  }
  if (!waiting) return true;
  UIManager::ShowPop(Util::GetReporterPopData(text, true, "提示"));
  return false;
}

void MapManager::NextRound() {
  if (!GameManager::pdata || roundRunning_) return;
  if (!CheckCanNext()) return;
  WinterChangeThisDay = false;
  PanelBase* panel = UIManager::ShowPanel(PanelName::DailyEventPanel, DailyEventPanelData(10, "开始结算中"), false);
  progressPanel_ = panel ? panel->gameObject() : nullptr;
  ShowProgress(15, "天气正在转变");
  roundRunning_ = true;
  StartRoutine(NextRoundDelgate());
  StateHooks::refreshHud();
}

engine::Routine MapManager::NextRoundDelgate() {
  for (int step = 0; step < 9; ++step) {
    RunRoundStep(step);
    if (step == 8) break;
    co_await engine::NextFrame{};
  }
  // The slot file goes to disk on the writer thread while the frames go on; the round ends
  // (and the next may start) only once it is in place and its summary stamped.
  while (Util::SaveWriting()) co_await engine::NextFrame{};
  GuardRoundCall(kAfterStep[6].text, [] { Util::FinishSave(); });
  roundRunning_ = false;
  // The week moved people, goods and buildings the HUD counts (workers back from finished
  // work, newcomers, food eaten): show where they stand now.
  StateHooks::refreshHud();
}

void MapManager::ClearStrandedUnitViews() {
  if (!ObjectPool::Instance) return;
  std::vector<MapItem*> stranded;
  for (const auto& [name, objects] : ObjectPool::Instance->pool) {
    for (const engine::ObjectRef& r : objects) {
      engine::GameObject* go = r.get();
      MapItem* view = go && go->activeSelf() ? go->GetComponent<MapItem>() : nullptr;
      if (!view || !view->data || !RecordKinds::IsMovingUnit(*view->data)) continue;
      GameManager::ItemPtr held;
      if (!GameManager::TryGetItemData(view->data->Mid, held) || held != view->data) stranded.push_back(view);
    }
  }
  for (MapItem* view : stranded) view->Clear();
}

void MapManager::RunRoundStep(int step) {
  const StepMark mark = kAfterStep[step];
  // The text on the bar while this step runs names it in a failure message.
  const char* running = step == 0 ? "天气正在转变" : kAfterStep[step - 1].text;
  auto& pd = *GameManager::pdata;
  switch (step) {
    case 0:
      GuardRoundCall(running, [] { TimeManager::PassOneWeek(1); });
      break;
    case 1:
      GuardRoundCall(running, [] { MapHooks::aiPassOneRound(); });
      break;
    case 2:
      GuardRoundCall(running, [] { MapHooks::heroPassOneRound(); });
      break;
    case 3:
      GuardRoundCall(running, [] { GameManager::PassOneRound(1); });
      GuardRoundCall(running, [] { ClearStrandedUnitViews(); });
      break;
    case 4:
      GuardRoundCall(running, [] { MapHooks::enemyPassOneRound(1); });
      break;
    case 5:
      GuardRoundCall(running, [] { MapHooks::aiExecute(); });
      break;
    case 6:
      GuardRoundCall(running, [] {
        StateHooks::addPlayerEvent(Const::PlayerEventStr_Passround, 1, "0");
      });
      break;
    case 7:
      GuardRoundCall(running, [] { MapHooks::reportPassOneRound(); });
      GuardRoundCall(running, [&pd] {
        // A save that did not reach the disk is the player's to know, and the slot's summary
        // stays at the date of the file that is still there. The summary is stamped only once
        // the file is in place, with the date the file holds.
        static constexpr const char* kLost = "这一回合没能存档，上一次的存档仍然保留，下一回合结束时会再试。";
        auto stamp = [name = std::string(pd.SaveFileName), time = pd.gameTime](bool placed, const std::string& why) {
          if (!placed) {
            Util::ShowSaveFailed(kLost, why);
            return;
          }
          MapHooks::updateSaveInfo(name, time);
        };
        std::string why;
        if (!Util::SaveInBackground(pd.SaveFileName, stamp, &why)) Util::ShowSaveFailed(kLost, why);
      });
      GuardRoundCall(running, [this] { RefreshWeather(); });
      break;
    default:
      break;
  }
  ShowProgress(mark.value, mark.text);
  if (step == 8) MapHooks::writeMsgLog("··新的回合开始了：" + pd.gameTime.ToString());
}

void MapManager::GuardRoundCall(const char* what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    DevelopHelper::LogError(std::string("round step failed (") + what + "): " + e.what());
    UIManager::ShowSystemPop(std::string("回合结算出错（") + what + "），其余的结算照常进行。");
  } catch (...) {
    DevelopHelper::LogError(std::string("round step failed (") + what + ")");
    UIManager::ShowSystemPop(std::string("回合结算出错（") + what + "），其余的结算照常进行。");
  }
}

void MapManager::ShowProgress(int value, const std::string& text) {
  engine::GameObject* go = progressPanel_.get();
  auto* panel = go ? go->GetComponent<PanelBase>() : nullptr;
  if (panel) panel->Refresh(DailyEventPanelData(value, text));
}

void MapManager::WinterChangeCall(const std::any&) { WinterChangeThisDay = true; }

void MapManager::RefreshWeather() {
  if (WeaherController::Instance) WeaherController::Instance->Refresh();
}
