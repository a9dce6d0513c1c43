/*
 * Keeps one hero pick for the owning dialog and gets it through the hero picker. Refresh wires the
 * button, a tap opens HeroSelectPanel, and the pick is stored in currentSelectHero. Refresh then
 * runs again to draw the pick.
 */
#include "military/hero/HeroSelectBox.h"

#include <string>

#include "core/rules/Const.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/hero/HeroSelectPanel.h"

void HeroSelectBox::Awake() { Bind(); }

void HeroSelectBox::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  contentTxt = uibind::Component<engine::Text>(root, "contentTxt");
  btn = root->GetComponent<engine::Button>();
  if (!btn) btn = uibind::Component<engine::Button>(root, "btn");
}

void HeroSelectBox::Refresh(OnChange OnSelectChange) {
  Bind();
  if (btn) {
    // Refresh runs again after a pick. Without this the listeners would pile up, and one tap would
    // open the picker several times.
    btn->onClick.RemoveAllListeners();
    engine::ObjectRef self(gameObject());
    btn->onClick.AddListener([self, OnSelectChange] {
      HeroSelectPanel::OpenForFreeHero([self, OnSelectChange](const std::shared_ptr<HeroData>& h) {
        // The owning dialog may have closed while the picker was open.
        engine::GameObject* o = self.get();
        auto* box = o && !o->destroyed() ? o->GetComponent<HeroSelectBox>() : nullptr;
        if (!box) return;
        // Stored before the callback runs, so an owner that reads currentSelectHero inside it
        // finds the new pick.
        box->currentSelectHero = h;
        box->Refresh(OnSelectChange);
        if (OnSelectChange) OnSelectChange(h);
      });
    });
  }
  // Without a pick, or with one whose HeroId is empty, the portrait and texts keep what they show.
  if (currentSelectHero && !currentSelectHero->HeroId.empty()) {
    if (img) img->sprite = std::string(Const::heroTexture) + std::string(currentSelectHero->HeroId);
    if (nameTxt) nameTxt->text = currentSelectHero->HeroName();
    ShowWord();
  }
}

void HeroSelectBox::ShowWord() {
  if (contentTxt && currentSelectHero) contentTxt->text = currentSelectHero->HeroName() + "xxx";
}
