/*
 * Shows one choice at a time and gives the sure button its meaning. Both Refresh() overloads start
 * from the idle state, fill the texts, uncover the detail through ShowChosen() and rebind the
 * buttons to the slot or scenario at hand. A saved game goes through LoadGame() to the map, a
 * scenario through StartDrama() to the name entry. Deleting passes two pop-ups, then returns the
 * detail to idle and has the second start screen reload its slots.
 */
#include "flow/start/DramaMapDetail.h"

#include <nlohmann/json.hpp>

#include "core/rules/ConfigReader.h"
#include "core/rules/DramaConfig.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/platform/PlatformKits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/FlowUi.h"
#include "flow/drama/LoginPanel.h"
#include "flow/drama/NewGame.h"
#include "flow/start/SavesBoxItem.h"
#include "flow/start/StartPageSecondPanel.h"
#include "flow/user/SaveInfo.h"
#include "flow/user/SaveSlots.h"
#include "flow/user/UserManager.h"

using KivaConfigReader::DramaConfig;

namespace {

// The order must match names_ and the indexes used in Bind(): position 5 is the sure button in all
// three.
const char* const kFields[10] = {"CurrentPartyImg", "dramaName", "dramaContentName", "dramaNewIntroduction",
                                 "dramaHardText", "sureBtn", "freeDramaBtn", "deleteSaveBtn", "nullMask", "loginPage"};

constexpr const char* kTutorial = "freshmandrama";
constexpr const char* kFirstMainDrama = "drama001";

// The result is null when no row has the id; the saved-game Refresh() turns that into an error
// text.
std::shared_ptr<const DramaConfig> FindDrama(const std::string& id) {
  return KivaConfigReader::ConfigReader::First<DramaConfig>([&](const DramaConfig& d) { return d.DramaId == id; });
}

// The detail is reused for each choice, so the previous choice's listener has to go; otherwise one
// tap would also act on the earlier slot.
void Rebind(engine::Button* b, std::function<void()> call) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(call));
}

// The deletion's confirmation: "继续" goes on, "不" ends it.
void Confirm(const std::string& text, std::function<void()> next) {
  UIManager::ShowPop(PopData(false, "警告", text, "system", PopType::system, std::move(next), "继续", "不", nullptr));
}

}  // namespace

void DramaMapDetail::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 10; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void DramaMapDetail::Awake() { Bind(); }

void DramaMapDetail::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  CurrentPartyImg = flowui::Object(root, names_[0]);
  dramaName = flowui::Component<engine::Text>(root, names_[1]);
  dramaContentName = flowui::Component<engine::Text>(root, names_[2]);
  dramaNewIntroduction = flowui::Component<engine::Text>(root, names_[3]);
  dramaHardText = flowui::Component<engine::Text>(root, names_[4]);
  sureBtn = flowui::Component<engine::Button>(root, names_[5]);
  freeDramaBtn = flowui::Component<engine::Button>(root, names_[6]);
  deleteSaveBtn = flowui::Component<engine::Button>(root, names_[7]);
  nullMask = flowui::Object(root, names_[8]);
  loginPage = flowui::Component<LoginPanel>(root->Root(), names_[9]);
}

void DramaMapDetail::SetIdle() {
  Bind();
  flowui::Show(nullMask.get(), true);
  flowui::Show(sureBtn, false);
  flowui::Show(freeDramaBtn, false);
  flowui::Show(CurrentPartyImg.get(), false);
  // The cover hides the texts; emptied too, they cannot outlive what they described.
  for (engine::Text* t : {dramaName, dramaContentName, dramaNewIntroduction, dramaHardText}) flowui::SetText(t, "");
}

// The delete button is switched here and not in SetIdle(), where the cover is up. A scenario gets
// it hidden, as its slot has no save to delete.
void DramaMapDetail::ShowChosen(bool savedGame) {
  flowui::Show(sureBtn, true);
  flowui::Show(CurrentPartyImg.get(), true);
  flowui::Show(nullMask.get(), false);
  flowui::Show(deleteSaveBtn, savedGame);
}

void DramaMapDetail::Refresh(const std::shared_ptr<SaveInfo>& info, int saveDotIndex) {
  // Going idle first means that a null summary leaves the cover up and the texts empty.
  SetIdle();
  if (!info) return;
  // The slot is inspected anew, so the detail follows the state of the file now and not the one at
  // the time the slot list was drawn.
  const SlotState state = SaveSlots::Inspect(saveDotIndex, SaveSlots::SaveName(saveDotIndex));
  const auto row = FindDrama(info->DramaId);
  // Damage is tested before the scenario row: a readable summary with a known scenario still shows
  // as damaged when its game cannot be read.
  if (state.damaged()) {
    flowui::SetText(dramaName, SavesBoxItem::kDamagedName);
    flowui::SetText(dramaContentName, std::string(SavesBoxItem::ProblemText(state.problem)) + "。");
    flowui::SetText(dramaNewIntroduction, "可以删除这个存档，再在这个位置开始新的剧本。");
    flowui::SetText(dramaHardText, "");
  } else if (row) {
    flowui::SetText(dramaName, row->DramaName + "(" + std::string(info->UserName) + ")");
    flowui::SetText(dramaContentName, row->Content);
    flowui::SetText(dramaNewIntroduction, row->DramaNewIntro);
    flowui::SetText(dramaHardText, "难度:" + row->DramaHard);
  } else {
    // A scenario the table no longer has: say so rather than keep the last detail's texts.
    flowui::SetText(dramaName, "错误" + std::string(info->DramaId) + "(" + std::string(info->UserName) + ")");
    flowui::SetText(dramaContentName, "");
    flowui::SetText(dramaNewIntroduction, "");
    flowui::SetText(dramaHardText, "");
  }
  // A damaged slot is uncovered as well, since its delete button is the way to free the slot; its
  // sure button ends in the refusal of LoadGame().
  ShowChosen(true);
  Rebind(deleteSaveBtn, [this, saveDotIndex] { DeleteSave(saveDotIndex); });
  // The listener shares ownership of the summary, which therefore lives as long as the button may
  // need it.
  Rebind(sureBtn, [this, info] { LoadGame(info); });
}

void DramaMapDetail::LoadGame(const std::shared_ptr<SaveInfo>& info) {
  std::shared_ptr<PlayerData> game;
  // The name comes from the summary, so it must be a plain file name and exist before it is read.
  // A null summary, a refused name, a missing file and an unreadable one all leave the game null
  // and lead to the same pop-up.
  if (info && Util::IsPlainFileName(std::string(info->SaveName)) && SaveSlots::Exists(std::string(info->SaveName)))
    game = SaveSlots::ReadGame(std::string(info->SaveName));
  if (!game) {
    UIManager::ShowSystemPop(kDamagedSaveMessage);
    return;
  }
  // The game read above travels inside the action and replaces the running one only when the
  // loading screen runs it; a refusal leaves the running game untouched.
  Util::LoadGap("map", [game] {
    engine::Platform::RewardedVideo().Load();
    GameManager::pdata = game;
  });
}

void DramaMapDetail::Refresh(const std::shared_ptr<const DramaConfig>& drama, int saveDotIndex) {
  SetIdle();
  if (!drama) return;
  flowui::SetText(dramaName, drama->DramaName);
  flowui::SetText(dramaContentName, drama->Content);
  flowui::SetText(dramaNewIntroduction, drama->DramaNewIntro);
  flowui::SetText(dramaHardText, "难度:" + drama->DramaHard);
  ShowChosen(false);
  Rebind(sureBtn, [this, drama, saveDotIndex] { StartDrama(drama, saveDotIndex); });
}

void DramaMapDetail::StartDrama(const std::shared_ptr<const DramaConfig>& drama, int saveDotIndex) {
  if (!drama) return;
  // Checked before any pop-up or name entry, so the player does not type a name for a scenario
  // that cannot start.
  if (!NewGame::ScenarioReadable(drama->DramaId)) {
    UIManager::ShowSystemPop(kBadDramaMessage);
    return;
  }
  // The continuation holds the login page itself and not this detail, because the pop-up may call
  // it later.
  LoginPanel* login = loginPage;
  auto openLogin = [login, drama, saveDotIndex] {
    if (login) login->Refrsh(drama, saveDotIndex);
  };
  // The suggestion appears only for "drama001" while the tutorial is unfinished. Another scenario,
  // or a finished tutorial, opens the name entry at once.
  if (drama->DramaId != kFirstMainDrama || UserManager::IsFinishedDrama(kTutorial)) {
    openLogin();
    return;
  }
  UIManager::ShowPop(PopData(false, "开始剧本",
                             "您还没有完成新手任务，建议先体验新手教程，熟悉游戏玩法再开始游玩正式剧本，当然您也可以直接进入这个剧本。这样可能会导致您不熟悉游戏玩法。是否直接进入这个剧本？",
                             "", PopType::system, openLogin, "进入", "返回", nullptr));
}

void DramaMapDetail::DeleteSave(int saveDotIndex) {
  // The second question sits inside the first one's continuation, so it appears only after "继续",
  // and the files go only after the second "继续".
  Confirm("请两次(第一次)确认是否删除这个存档，删除存档后可以在这个存档位置放入新的剧本存档，删除存档后操作将无法撤回。",
          [this, saveDotIndex] {
            Confirm("请两次(第二次)确认是否删除这个存档，删除存档后可以在这个存档位置放入新的剧本存档，删除存档后操作将无法撤回。",
                    [this, saveDotIndex] { DeleteFiles(saveDotIndex); });
          });
}

void DramaMapDetail::DeleteFiles(int saveDotIndex) {
  // The files go before the summary: a summary left without its file reads as an empty slot, while
  // a file without a summary would still be a used one.
  SaveSlots::DeleteFiles(saveDotIndex);
  UserManager::DeleteSaveInfo(saveDotIndex);
  Util::TitlePop("存档已删除");
  SetNull();
  // Reloading comes last, so the slots are drawn from the state after the deletion.
  if (StartPageSecondPanel::Instance) StartPageSecondPanel::Instance->LoadSave();
}
