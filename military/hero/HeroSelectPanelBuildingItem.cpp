/*
 * Fills one row of a hero list from the hero given to Init. Configure can replace the default part
 * names, Bind resolves them to components once, and Init binds again by itself, so it works before
 * or after Awake. Names read after the first Bind have no effect.
 */
#include "military/hero/HeroSelectPanelBuildingItem.h"

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HeroSelectPanelBuildingItem::Configure(const nlohmann::json& s) {
  const char* keys[4] = {"valueTxt", "nameTxt", "img", "btn"};
  for (int i = 0; i < 4; ++i) uibind::Read(s, keys[i], names_[i]);
}

void HeroSelectPanelBuildingItem::Awake() { Bind(); }

void HeroSelectPanelBuildingItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  valueTxt = uibind::Component<engine::Text>(root, names_[0]);
  nameTxt = uibind::Component<engine::Text>(root, names_[1]);
  img = uibind::Component<engine::Image>(root, names_[2]);
  btn = uibind::Component<engine::Button>(root, names_[3]);
}

void HeroSelectPanelBuildingItem::Init(const std::shared_ptr<HeroData>& h, int valueInt,
                                       std::function<void(const std::shared_ptr<HeroData>&)> call) {
  Bind();
  data = h;
  if (btn) {
    // Rows can be initialised again; without this, one tap would also report the hero of an
    // earlier Init.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([h, call] {
      if (call) call(h);
    });
  }
  if (valueTxt) valueTxt->text = std::to_string(valueInt);
  // The hero must not be null from here on.
  if (nameTxt) nameTxt->text = h->HeroName();
  if (img) img->sprite = std::string(Const::heroTexture) + std::string(h->HeroId);
}
