/*
 * Fills the picker with a cell for each relation of the given tribe and passes the chosen tribe on
 * through GameManager. FriendSelectPanel clones the cells and gives each a close callback;
 * FriendSelectIcon looks up the relation, draws it and handles the click. The click stores the
 * tribe first, then runs the hand-over callback, and closes the picker last.
 */
#include "tribes/trade/FriendSelectPanel.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelItem.h"
#include "tribes/trade/ActDialogue.h"

void FriendSelectPanel::Refresh(const std::any& data) {
  Bind();
  std::shared_ptr<PartyData> tribe;
  if (const auto* p = std::any_cast<std::shared_ptr<PartyData>>(&data)) tribe = *p;
  // Without a tribe in the argument no cells are made and the picker stays as it is.
  if (!tribe) return;
  if (engine::GameObject* t = itemPrefab.get()) t->SetActive(false);
  const std::string me = GameManager::PlayerPartyId();
  const std::string host = tribe->PartyId;
  for (const auto& r : tribe->Relationships()) {
    if (!r) continue;
    // The host can stand on either side of a record, so the other side is taken: for host A, both
    // the record (A, C) and the record (C, A) give C.
    const std::string other = r->PartyA == host ? std::string(r->PartyB) : std::string(r->PartyA);
    if (other == me) continue;
    engine::GameObject* cell = itemPrefab.get() ? engine::Templates::Clone(itemPrefab.get(), itemContainer.get()) : nullptr;
    if (!cell) continue;
    itemList.emplace_back(cell);
    if (auto* icon = cell->GetComponent<FriendSelectIcon>()) icon->Init(host, other, [this] { Close(); });
    // The template was switched off above, so its copy has to be switched on here, after Init has
    // filled it.
    cell->SetActive(true);
  }
}

engine::Color RelationLook::BandColor(int value) const {
  // Passes the cell's own five colours to the rule in FriendPanel, so the borders between the
  // bands are kept in one place.
  return FriendPanel::BandColor(value, hate, danger, normal, good, love);
}

std::string RelationLook::Sprite(const std::string& mark) const {
  return FriendPanel::MarkSprite(mark, hateSprite, loveSprite, brotherSprite, fatherSprite, overcomeSprite);
}

void FriendSelectIcon::Configure(const nlohmann::json& s) {
  look.hate = engine::uijson::ReadColor(s, "hate", look.hate);
  look.danger = engine::uijson::ReadColor(s, "danger", look.danger);
  look.normal = engine::uijson::ReadColor(s, "normal", look.normal);
  look.good = engine::uijson::ReadColor(s, "good", look.good);
  look.love = engine::uijson::ReadColor(s, "love", look.love);
  uibind::Read(s, "hateSprite", look.hateSprite);
  uibind::Read(s, "loveSprite", look.loveSprite);
  uibind::Read(s, "brotherSprite", look.brotherSprite);
  uibind::Read(s, "fatherSprite", look.fatherSprite);
  uibind::Read(s, "overcomeSprite", look.overcomeSprite);
}

void FriendSelectIcon::Awake() { Bind(); }

void FriendSelectIcon::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  btn = uibind::Component<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  friendValueTxt = uibind::Component<engine::Text>(root, "friendValueTxt");
  stateImg = uibind::Component<engine::Image>(root, "stateImg");
  friendStar = uibind::Component<engine::Image>(root, "friendStar");
  headOutline = uibind::Component<engine::Image>(root, "headOutline");
  boxOutline = uibind::Component<engine::Image>(root, "boxOutline");
}

void FriendSelectIcon::Init(const std::string& host, const std::string& client, std::function<void()> ac) {
  Bind();
  if (img) img->sprite = tradepanels::TribePicture(client);
  if (nameTxt) nameTxt->text = tradepanels::TribeName(client);
  auto rd = GameManager::GetRelationship(host, client);
  // A pair without a relation record reads 0, and its cell keeps the template's colours because
  // ChangeColor is not called.
  if (friendValueTxt) friendValueTxt->text = std::to_string(rd ? rd->friendValue() : 0);
  if (btn) {
    // A cell set up a second time would otherwise keep its old listener, and one click would hand
    // over two picks.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([client, ac = std::move(ac)] {
      // Set before the callback runs, so that the callback can read the chosen tribe from it.
      GameManager::bridgeEnemyData = EnemyManager::GetParty(client);
      if (GameManager::bridgeCallback) {
        // Taken out first: the pick-up may refresh the dialog that set it.
        auto pickUp = GameManager::bridgeCallback;
        pickUp();
      }
      GameManager::bridgeCallback = nullptr;
      if (ac) ac();
    });
  }
  // Hidden first, because ChangeColor shows it only for a relation that has a mark; a reused cell
  // would otherwise keep an old mark.
  if (stateImg) stateImg->gameObject()->SetActive(false);
  if (rd) ChangeColor(*rd);
}

void FriendSelectIcon::ChangeColor(const RelationshipData& rd) {
  Bind();
  // The open relation screen's colours and pictures hold; without one, the cell's own.
  const FriendPanel* screen = FriendPanel::Instance;
  const std::string mark = FriendPanelItem::MarkOf(rd);
  if (stateImg && !mark.empty()) {
    stateImg->sprite = screen ? screen->GetSprite(mark) : look.Sprite(mark);
    stateImg->gameObject()->SetActive(true);
  }
  const engine::Color c = screen ? screen->GetValueColor(rd.friendValue()) : look.BandColor(rd.friendValue());
  // One band colour goes to the star and both outlines, and below to the number; parts absent from
  // the template are skipped.
  for (engine::Image* part : {friendStar, headOutline, boxOutline})
    if (part) part->color = c;
  if (friendValueTxt) friendValueTxt->color = c;
}
