/*
 * Small helpers for the diplomacy dialogs: they read the hero pick, put up the reporter's pops,
 * and play the closing dialogue with its follow-up steps. They keep no state of their own; what
 * must last until a dialogue ends travels inside its finish step.
 */
#include "tribes/trade/DiplomacyActs.h"

#include <memory>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/HeroData.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/Object.h"
#include "flow/hud/MainPage.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/trade/RelationScreenLink.h"

namespace diplomacyacts {

std::string PickedHeroId(const HeroSelectBox* box) {
  if (!box || !box->currentSelectHero) return "";
  const std::string id = box->currentSelectHero->OnlyId;
  // The no-hero id is turned into an empty string, so callers need just one test for "nobody
  // picked".
  return id == Const::nullHeroID ? "" : id;
}

void Tip(const std::string& text) { UIManager::ShowPop(Util::GetReporterPopData(text, true, "提示")); }

void Confirm(const std::string& title, const std::string& text, std::function<void()> yes) {
  UIManager::ShowPop(PopData(false, title, text, PanelBase::Reporter, PopType::hero, std::move(yes), "是的", "不", nullptr));
}

void PlayActDialogue(PanelBase* panel, const std::string& tribeId, std::function<void()> more) {
  // A null panel is allowed: the reference is then empty, and the finish step still refreshes and
  // runs `more` but has nothing to close.
  engine::ObjectRef owner(panel ? panel->gameObject() : nullptr);
  auto finish = [owner, tribeId, more = std::move(more)] {
    if (MainPage::Instance) MainPage::Instance->RefreshUI();
    relationscreen::ShowTribeAgain(tribeId);
    if (more) more();
    // The panel is resolved after the other steps, as any of them may have destroyed its object.
    engine::GameObject* o = owner.get();
    if (!o || o->destroyed()) return;
    if (auto* p = o->GetComponent<PanelBase>()) p->Close();
  };
  std::shared_ptr<AChatData> chat = DataConstructor::GetChat("inter12");
  if (!chat) {
    DevelopHelper::LogError("the dialogue inter12 is missing: the act ends without it");
    chat = std::make_shared<AChatData>();
  }
  chat->OnFilish = finish;
  UIManager::ShowDialog(chat);
}

std::string TribePicture(const std::string& tribeId) { return std::string(Const::enemyTexture) + tribeId; }

std::string TribeName(const std::string& tribeId) {
  // An unknown tribe shows its id, so the label is not left blank.
  auto p = EnemyManager::GetParty(tribeId);
  return p ? p->Name() : tribeId;
}

}  // namespace diplomacyacts
