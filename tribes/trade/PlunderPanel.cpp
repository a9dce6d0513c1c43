/*
 * Shows fixed plunder chances and lets each of three hero places ask for a hero. A press opens the
 * hero choice and leaves a callback in GameManager; when run, it calls PickUp, which reads the
 * shared bridgeHeroData and redraws the place. There is one callback slot, so the place pressed
 * last is the one that answers.
 */
#include "tribes/trade/PlunderPanel.h"

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PlunderPanelHeroIcon::Awake() { Bind(); }

void PlunderPanelHeroIcon::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  btn = uibind::Component<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
}

void PlunderPanelHeroIcon::Refresh() {
  Bind();
  if (btn) {
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] {
      UIManager::ShowPanel(PanelName::HeroSelectPanel, std::any(), false);
      // The callback is kept in GameManager and can outlive this dialog, so it holds an object
      // reference instead of this, and looks the icon up again when it runs.
      engine::ObjectRef self(gameObject());
      GameManager::bridgeCallback = [self] {
        engine::GameObject* o = self.get();
        auto* icon = o && !o->destroyed() ? o->GetComponent<PlunderPanelHeroIcon>() : nullptr;
        if (icon) icon->PickUp();
      };
    });
  }
  // Without a hero the picture and name stay as they are; the button above is bound all the same.
  if (!currentSelectHero) return;
  if (img) img->sprite = std::string(Const::heroTexture) + std::string(currentSelectHero->HeroId);
  if (nameTxt) nameTxt->text = currentSelectHero->HeroName();
}

void PlunderPanelHeroIcon::PickUp() {
  if (GameManager::bridgeHeroData) currentSelectHero = GameManager::GetHero(GameManager::bridgeHeroData->OnlyId);
  // Emptied after reading, so that another place's PickUp does not take the same hero.
  GameManager::bridgeHeroData = nullptr;
  Refresh();
}

void PlunderPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void PlunderPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  totalTxt = uibind::Component<engine::Text>(root, "totalTxt");
  successTxt = uibind::Component<engine::Text>(root, "successTxt");
  avoidTxt = uibind::Component<engine::Text>(root, "avoidTxt");
  goBtn = uibind::Component<engine::Button>(root, "goBtn");
  h1 = uibind::Component<PlunderPanelHeroIcon>(root, "h1");
  h2 = uibind::Component<PlunderPanelHeroIcon>(root, "h2");
  h3 = uibind::Component<PlunderPanelHeroIcon>(root, "h3");
}

void PlunderPanel::Refresh(const std::any&) {
  BindParts();
  // Fixed numbers: no plunder rule computes them.
  if (totalTxt) totalTxt->text = Util::Fill("掠夺能力:{0}%", {"8"});
  if (successTxt) successTxt->text = Util::Fill("成功率:{0}%", {"22"});
  if (avoidTxt) avoidTxt->text = Util::Fill("闪避:{0}%", {"23"});
  if (goBtn) {
    goBtn->onClick.RemoveAllListeners();
    goBtn->onClick.AddListener([this] { Go(); });
  }
  for (PlunderPanelHeroIcon* h : {h1, h2, h3})
    if (h) h->Refresh();
}
