/*
 * Turns the inspected state of one slot into a row and a tap action. Refresh() has three outcomes:
 * an empty slot leads to the scenario list, a damaged one shows the problem, and a good one shows
 * its summary; the last two share the tap that opens the detail. The taps find the second start
 * screen through its static instance at the moment they run and do nothing when it is gone.
 */
#include "flow/start/SavesBoxItem.h"

#include <nlohmann/json.hpp>

#include "core/rules/ConfigReader.h"
#include "core/rules/DramaConfig.h"
#include "engine/DevLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowUi.h"
#include "flow/start/StartPageSecondPanel.h"
#include "flow/user/SaveInfo.h"

namespace {

const char* const kFields[4] = {"btn", "img", "nameTxt", "timeTxt"};
constexpr const char* kEmptyPicture = "Art/ui/null";
constexpr const char* kPartyPictures = "Art/enemyPic/";

}  // namespace

const char* SavesBoxItem::ProblemText(SlotState::Problem problem) {
  switch (problem) {
    case SlotState::Problem::Unreadable: return "存档文件无法读取";
    case SlotState::Problem::NoSummary:  // shown from the empty summary, not as damaged
    case SlotState::Problem::None: break;
  }
  return "";
}

void SavesBoxItem::Configure(const nlohmann::json& s) {
  flowui::Read(s, "saveIndex", saveIndex);
  for (int i = 0; i < 4; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void SavesBoxItem::Awake() { Bind(); }

void SavesBoxItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  btn = flowui::Component<engine::Button>(root, names_[0]);
  img = flowui::Component<engine::Image>(root, names_[1]);
  nameTxt = flowui::Component<engine::Text>(root, names_[2]);
  timeTxt = flowui::Component<engine::Text>(root, names_[3]);
  // A long scenario and tribe name stays inside its row: smaller, then cut with "…".
  for (engine::Text* t : {nameTxt, timeTxt})
    if (t && t->fit == engine::TextFit::None) {
      t->fit = engine::TextFit::ShrinkThenEllipsis;
      t->wrap = false;
    }
}

void SavesBoxItem::Refresh(const std::string& sName) {
  Bind();
  // Both the empty and the used case add a listener below, so the old one must go before either.
  if (btn) btn->onClick.RemoveAllListeners();
  // A mismatch is only logged and the row is still drawn. The tap passes on saveIndex, so an item
  // numbered 2 that is given "kiva_3" would open slot 2.
  if (sName != SaveSlots::SaveName(saveIndex))
    engine::DevLog::Error("the slot item " + gameObject()->Path() + " has the number " + std::to_string(saveIndex) +
                          " but shows " + sName);
  const SlotState state = SaveSlots::Inspect(saveIndex, sName);
  // Copied so that the listeners capture the number and not this item.
  const int index = saveIndex;
  if (!state.used) {
    if (img) img->sprite = kEmptyPicture;
    flowui::SetText(nameTxt, "");
    flowui::SetText(timeTxt, "");
    if (btn)
      btn->onClick.AddListener([index] {
        if (StartPageSecondPanel::Instance) StartPageSecondPanel::Instance->LoadDramaList(index);
      });
    // An empty slot ends here, so the code below may count on a used one.
    return;
  }
  // Dereferenced below without a test: Inspect() has to give a readable used slot a summary, even
  // if an empty one.
  const std::shared_ptr<SaveInfo> info = state.info;
  if (state.damaged()) {
    if (img) img->sprite = kEmptyPicture;
    flowui::SetText(nameTxt, kDamagedName);
    flowui::SetText(timeTxt, ProblemText(state.problem));
  } else {
    const auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::DramaConfig>(
        [&](const KivaConfigReader::DramaConfig& d) { return d.DramaId == info->DramaId; });
    // A scenario missing from the table shows its id: with id "x9" and tribe "A" the row reads
    // "错误x9(A)".
    const std::string dramaName = row ? row->DramaName : "错误" + std::string(info->DramaId);
    flowui::SetText(nameTxt, dramaName + "(" + std::string(info->UserName) + ")");
    flowui::SetText(timeTxt, info->Time.ToString());
    if (img) img->sprite = kPartyPictures + std::string(info->PlayerPartyId);
  }
  // Damaged slots get this tap too, which keeps their deletion reachable.
  if (btn)
    btn->onClick.AddListener([info, index] {
      if (StartPageSecondPanel::Instance) StartPageSecondPanel::Instance->OnClickSave(info, index);
    });
}
