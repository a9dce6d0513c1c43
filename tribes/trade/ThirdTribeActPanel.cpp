/*
 * Drives a dialog that needs two tribes and a hero before it can record a mission. Refresh draws
 * the target and wires the buttons; the second box opens a picker whose answer comes back through
 * GameManager's bridgeCallback and bridgeEnemyData, and PickUp stores it and redraws. Go checks
 * both choices and asks for confirmation, then the subclass's RecordLine decides which
 * EnemyManager call is made.
 */
#include "tribes/trade/ThirdTribeActPanel.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/DiplomacyActs.h"
#include "tribes/trade/ActDialogue.h"

void ThirdTribeActPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void ThirdTribeActPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  thisImg = uibind::Component<engine::Image>(root, "thisImg");
  otherImg = uibind::Component<engine::Image>(root, "otherImg");
  ohterEnemyBtn = uibind::Component<engine::Button>(root, "ohterEnemyBtn");
  thisTxt = uibind::Component<engine::Text>(root, "thisTxt");
  otherTxt = uibind::Component<engine::Text>(root, "otherTxt");
  bothValue = uibind::Component<engine::Text>(root, "bothValue");
  heroBox = uibind::Component<HeroSelectBox>(root, "heroBox");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
}

void ThirdTribeActPanel::Refresh(const std::any& data) {
  BindParts();
  if (const auto* p = std::any_cast<std::shared_ptr<PartyData>>(&data)) thieEnemyData = *p;
  if (!thieEnemyData) return;
  if (thisImg) thisImg->sprite = tradepanels::TribePicture(thieEnemyData->PartyId);
  if (thisTxt) thisTxt->text = thieEnemyData->Name();
  if (ohterEnemyBtn) {
    ohterEnemyBtn->onClick.RemoveAllListeners();
    ohterEnemyBtn->onClick.AddListener([this] {
      // The callback is stored in GameManager and can outlast this panel, so it captures an object
      // reference instead of this and looks the panel up again. If the object is gone or
      // destroyed, it does nothing.
      engine::ObjectRef self(gameObject());
      GameManager::bridgeCallback = [self] {
        engine::GameObject* o = self.get();
        auto* panel = o && !o->destroyed() ? o->GetComponent<ThirdTribeActPanel>() : nullptr;
        if (panel) panel->PickUp();
      };
      UIManager::ShowPanel(PanelName::FriendSelectPanel, thieEnemyData, false);
    });
  }
  if (goBtn) {
    goBtn->onClick.RemoveAllListeners();
    goBtn->onClick.AddListener([this] { Go(); });
  }
  if (heroBox) heroBox->Refresh();
  // Until a third tribe is picked, the right-hand widgets keep what they had. The buttons are
  // wired above this return, so the picker is reachable on the first showing.
  if (!otherEnemy) return;
  if (otherImg) otherImg->sprite = tradepanels::TribePicture(otherEnemy->PartyId);
  if (otherTxt) otherTxt->text = otherEnemy->Name();
  if (bothValue) {
    auto r = GameManager::GetRelationship(thieEnemyData->PartyId, otherEnemy->PartyId);
    // A pair with no relationship record shows 0.
    bothValue->text = std::to_string(r ? r->friendValue() : 0);
  }
}

void ThirdTribeActPanel::PickUp() {
  otherEnemy = GameManager::bridgeEnemyData;
  // The shared slot is emptied once taken, so this pick does not linger there for a later reader.
  GameManager::bridgeEnemyData = nullptr;
  // Passing the stored target back in satisfies the cast in Refresh and leaves the target
  // unchanged, while the new third tribe gets drawn.
  Refresh(thieEnemyData);
}

void ThirdTribeActPanel::Go() {
  if (!thieEnemyData) return;
  if (!otherEnemy) {
    diplomacy::ReporterTip("点击上边第二个方框，选择你要对" + thieEnemyData->Name() + "进行挑拨的部落");
    return;
  }
  if (diplomacy::PickedHeroId(heroBox).empty()) {
    diplomacy::ReporterTip("点击下方【点击任命】，选择此次外交的执行将领，之后才能执行");
    return;
  }
  diplomacy::Confirm(*this, "赠送", "确定要执行这次交易吗?", [this] {
                           const std::string client = thieEnemyData->PartyId;
                           // The target goes in as client and the picked tribe as the last
                           // argument; both are ids, so swapping them would still compile.
                           RecordLine(GameManager::PlayerPartyId(), client, diplomacy::PickedHeroId(heroBox),
                                      otherEnemy->PartyId);
                           tradepanels::PlayActDialogue(*this, client);
                         });
}

void AlienatePanel::RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                               const std::string& otherId) {
  EnemyManager::GoToAlienate(hostId, clientId, heroId, otherId);
}

void FavorBothPanel::RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                                const std::string& otherId) {
  EnemyManager::GoToFavorBoth(hostId, clientId, heroId, otherId);
}
