/*
 * Fills one row of the hero picker and routes its tap to the callback given to Init. Bind looks
 * the parts up once, from Awake or from Init, whichever comes first.
 */
#include "military/hero/HeroSelectPanelItem.h"

#include <string>

#include "core/rules/Const.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HeroSelectPanelItem::Awake() { Bind(); }

void HeroSelectPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  lvTxt = uibind::Component<engine::Text>(root, "lvTxt");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  img = uibind::Component<engine::Image>(root, "img");
  starTxt = uibind::Component<engine::Text>(root, "starTxt");
  // A button on the row itself wins; the child is only the fallback.
  btn = root->GetComponent<engine::Button>();
  if (!btn) btn = uibind::Component<engine::Button>(root, "btn");
}

void HeroSelectPanelItem::Init(const std::shared_ptr<HeroData>& h, std::function<void()> call) {
  Bind();
  data = h;
  if (btn) {
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([call] {
      if (call) call();
    });
  }
  // A null hero still replaces the tap callback, but leaves the old texts and portrait in place.
  if (!h) return;
  if (lvTxt) lvTxt->text = std::to_string(h->Lv);
  if (nameTxt) nameTxt->text = h->HeroName();
  if (img) img->sprite = std::string(Const::heroTexture) + std::string(h->HeroId);
  if (starTxt) {
    std::string stars;
    // Star() of 3 gives "★★★"; 0 gives an empty text.
    for (int i = 0; i < h->Star(); ++i) stars += "★";
    starTxt->text = stars;
  }
}
