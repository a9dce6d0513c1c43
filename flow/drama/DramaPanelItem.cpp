/*
 * Fills one row of the scenario list and decides what a tap on it does. Init binds the parts on
 * first use, resets the mark, writes the texts and then picks one of three states: playable,
 * waiting for an earlier scenario, or not developed. Each state sets its own tap listener, and
 * only the playable one gets the normal colours and reaches the caller's callback.
 */
#include "flow/drama/DramaPanelItem.h"

#include <nlohmann/json.hpp>

#include "core/rules/DramaConfig.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowUi.h"
#include "flow/user/UserManager.h"

using KivaConfigReader::DramaConfig;

namespace {
const char* const kFields[5] = {"btn", "nameTxt", "timeTxt", "selectGo", "finishedGo"};
}  // namespace

void DramaPanelItem::Configure(const nlohmann::json& s) {
  flowui::Read(s, "disableBgColor", disableBgColor);
  flowui::Read(s, "normalBgColor", normalBgColor);
  flowui::Read(s, "disableTxtColor", disableTxtColor);
  flowui::Read(s, "normalTxtColor", normalTxtColor);
  for (int i = 0; i < 5; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void DramaPanelItem::Awake() { Bind(); }

// Looks the parts up once. Init calls it as well as Awake, so a row can be filled whichever of the
// two runs first.
void DramaPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  btn = flowui::Component<engine::Button>(root, names_[0]);
  nameTxt = flowui::Component<engine::Text>(root, names_[1]);
  timeTxt = flowui::Component<engine::Text>(root, names_[2]);
  selectGo = flowui::Object(root, names_[3]);
  finishedGo = flowui::Object(root, names_[4]);
}

// Tints the button's image and both texts; a part the template lacks is skipped.
void DramaPanelItem::Paint(engine::Color bg, engine::Color txt) {
  if (btn)
    if (auto* image = btn->GetComponent<engine::Image>()) image->color = bg;
  if (nameTxt) nameTxt->color = txt;
  if (timeTxt) timeTxt->color = txt;
}

void DramaPanelItem::Init(const std::shared_ptr<const DramaConfig>& d, Choose call) {
  Bind();
  gameObject()->SetActive(true);
  NoSelect();
  if (!d) return;
  flowui::SetText(nameTxt, d->DramaName);
  flowui::SetText(timeTxt, std::to_string(d->Year) + "年" + std::to_string(d->Month) + "月" + std::to_string(d->Week) + "周");
  // Listeners add up, so the old ones go first; otherwise a row filled twice would answer one tap
  // twice.
  if (btn) btn->onClick.RemoveAllListeners();
  flowui::Show(finishedGo.get(), UserManager::IsFinishedDrama(d->DramaId));
  // Every row starts greyed; only the unlocked branch below paints it normal again.
  Paint(disableBgColor, disableTxtColor);
  if (d->IsDeveloperBuild != 0) {
    if (UserManager::IsUnlockDrama(d->NeedFinishDramaId)) {
      Paint(normalBgColor, normalTxtColor);
      if (btn)
        btn->onClick.AddListener([this, d, call] {
          // The callback runs before the mark is set, so a callback that clears the marks of all
          // rows does not wipe this one.
          if (call) call(d);
          Select();
        });
    } else if (btn) {
      btn->onClick.AddListener([] { UIManager::ShowSystemPop("通关上一个剧本解锁这个剧本"); });
    }
    return;
  }
  flowui::SetText(nameTxt, "(未开发)" + d->DramaName);
  if (btn)
    btn->onClick.AddListener([] { UIManager::ShowSystemPop("暂未开发，可以关注微信公众号【青石工坊】获取最新进展哦。"); });
}

void DramaPanelItem::Select() { flowui::Show(selectGo.get(), true); }

void DramaPanelItem::NoSelect() { flowui::Show(selectGo.get(), false); }
