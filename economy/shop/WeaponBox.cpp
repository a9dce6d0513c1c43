/*
 * Fills a scrolling list with one cell per weapon of the player's party. Each opening clears the
 * old cells and builds new ones, and each cell keeps a shared pointer to its weapon for the click
 * that opens the dialog.
 */
#include "economy/shop/WeaponBox.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/WeaponConfig.h"
#include "core/services/SoundManager.h"
#include "core/state/WeaponData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/shop/ShopHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void WeaponBox::Open(const std::any& data) {
  PageBase::Open(data);
  // The clear comes before the party check, so it happens even when there is no player party.
  ClearPool();
  auto me = EnemyManager::GetMe();
  if (!me) return;
  for (const auto& w : me->_weapons) {
    if (!w) continue;
    engine::GameObject* row = GetItem();
    auto* cell = row ? row->GetComponent<WeaponBoxItem>() : nullptr;
    // Rows share one template, so a missing cell component would repeat for each weapon: the loop
    // ends instead of skipping.
    if (!cell) break;
    cell->Init(w);
  }
}

void WeaponBoxItem::Awake() { Bind(); }

void WeaponBoxItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  lvTxt = uibind::Component<engine::Text>(root, "lvTxt");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  btn = uibind::Component<engine::Button>(root, "btn");
}

void WeaponBoxItem::Init(const std::shared_ptr<WeaponData>& w) {
  // Init may run before Awake; bound_ makes the later Bind return at once.
  Bind();
  data = w;
  if (img) img->sprite = "Art/SkillPic/" + std::string(w->WeaponId);
  producingpanel::SetText(lvTxt, "Lv:" + std::to_string(w->Lv));
  auto row = KivaConfigReader::WeaponConfig::Find(std::string(w->WeaponId));
  producingpanel::SetText(nameTxt, row ? row->Name : std::string(w->WeaponId));
  producingpanel::OnClick(btn, [this] { OnClick(); });
}

void WeaponBoxItem::OnClick() {
  if (!data) return;
  SoundManager::Efm(EfmType::Click);
  // The treasure dialog lives with the heroes, above the economy; the military installs it.
  ShopHooks::openTreasure(data);
}
