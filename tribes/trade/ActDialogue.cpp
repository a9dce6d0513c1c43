/*
 * Closes an act by playing a dialogue whose finish step does all the follow-up work. The step
 * holds its own copies of the tribe id and the callback, and a reference to the panel's object,
 * since it runs after this function's arguments may be gone.
 */
#include "tribes/trade/ActDialogue.h"

#include <memory>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/ui/PanelBase.h"
#include "core/ui/UIManager.h"
#include "engine/Object.h"
#include "flow/hud/MainPage.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelDetail.h"

namespace tradepanels {

void PlayActDialogue(PanelBase& panel, const std::string& tribeId, std::function<void()> more) {
  engine::ObjectRef owner(panel.gameObject());
  auto finish = [owner, tribeId, more = std::move(more)] {
    if (MainPage::Instance) MainPage::Instance->RefreshUI();
    if (FriendPanel* screen = FriendPanel::Instance)
      if (screen->detail) screen->detail->ShowDetail(EnemyManager::GetParty(tribeId));
    if (more) more();
    // Looked up only now, after `more` has run, because the panel may have been destroyed during
    // the dialogue or by that callback.
    engine::GameObject* o = owner.get();
    if (!o || o->destroyed()) return;
    if (auto* p = o->GetComponent<PanelBase>()) p->Close();
  };
  std::shared_ptr<AChatData> chat = DataConstructor::GetChat("inter12");
  if (!chat) {
    DevelopHelper::LogError("the dialogue inter12 is missing: the act ends without it");
    // An empty chat still carries the finish step, so a missing file does not leave the act
    // without its follow-up.
    chat = std::make_shared<AChatData>();
  }
  chat->OnFilish = finish;
  UIManager::ShowDialog(chat);
}

std::string TribePicture(const std::string& tribeId) { return std::string(Const::enemyTexture) + tribeId; }

std::string TribeName(const std::string& tribeId) {
  auto p = EnemyManager::GetParty(tribeId);
  return p ? p->Name() : tribeId;
}

}  // namespace tradepanels
