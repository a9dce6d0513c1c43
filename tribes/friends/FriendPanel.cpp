/*
 * Lists the living tribes other than the player's and holds the rule that turns a relation value
 * into a band, a colour and a mark. Init publishes the screen in Instance, and Close or OnDestroy
 * withdraws it; the rows use it to find their colours, their mark pictures and the detail area.
 * LoadEnemyItems rebuilds the rows from the player's data and then empties the detail, so a picked
 * tribe does not stay shown across a refresh.
 */
#include "tribes/friends/FriendPanel.h"

#include <nlohmann/json.hpp>

#include "core/relations/PartyData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiJson.h"
#include "tribes/friends/FriendPanelDetail.h"
#include "tribes/friends/FriendPanelItem.h"

// The tests run from the top down, so each needs just its lower bound: 89 fails the first and
// passes the second, giving good. Values outside 0 to 100 still get a band, -5 hate and 120 love.
RelationBand FriendPanel::BandOf(int value) {
  if (value >= 90) return RelationBand::love;
  if (value >= 70) return RelationBand::good;
  if (value >= 40) return RelationBand::normal;
  if (value >= 20) return RelationBand::danger;
  return RelationBand::hate;
}

std::string FriendPanel::BandMark(int value) {
  switch (BandOf(value)) {
    case RelationBand::love:
      return "love";
    case RelationBand::hate:
      return "hate";
    default:
      return "";
  }
}

// The colours are passed from the lowest band to the highest. All five have the same type, so a
// swapped pair compiles and simply tints wrongly.
engine::Color FriendPanel::BandColor(int value, const engine::Color& hate, const engine::Color& danger,
                                     const engine::Color& normal, const engine::Color& good, const engine::Color& love) {
  switch (BandOf(value)) {
    case RelationBand::love:
      return love;
    case RelationBand::good:
      return good;
    case RelationBand::normal:
      return normal;
    case RelationBand::danger:
      return danger;
    case RelationBand::hate:
      break;
  }
  return hate;
}

// The pictures come in the order hate, love, brother, father, overcome, which is not the order in
// which the class declares its sprite fields. They are all strings, so the compiler does not
// notice a mix-up.
std::string FriendPanel::MarkSprite(const std::string& mark, const std::string& hateSprite,
                                    const std::string& loveSprite, const std::string& brotherSprite,
                                    const std::string& fatherSprite, const std::string& overcomeSprite) {
  if (mark == "hate") return hateSprite;
  if (mark == "love") return loveSprite;
  if (mark == "brother") return brotherSprite;
  if (mark == "father") return fatherSprite;
  if (mark == "overcome") return overcomeSprite;
  return "";
}

engine::Color FriendPanel::GetValueColor(int value) const { return BandColor(value, hate, danger, normal, good, love); }

std::string FriendPanel::GetSprite(const std::string& mark) const {
  return MarkSprite(mark, hateSprite, loveSprite, brotherSprite, fatherSprite, overcomeSprite);
}

void FriendPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  hate = engine::uijson::ReadColor(s, "hate", engine::Color::FromHex("#c0473a"));
  danger = engine::uijson::ReadColor(s, "danger", engine::Color::FromHex("#d98a35"));
  normal = engine::uijson::ReadColor(s, "normal", engine::Color::FromHex("#8a7a5a"));
  good = engine::uijson::ReadColor(s, "good", engine::Color::FromHex("#5aa045"));
  love = engine::uijson::ReadColor(s, "love", engine::Color::FromHex("#d0508a"));
  uibind::Read(s, "brotherSprite", brotherSprite);
  uibind::Read(s, "loveSprite", loveSprite);
  uibind::Read(s, "overcomeSprite", overcomeSprite);
  uibind::Read(s, "fatherSprite", fatherSprite);
  uibind::Read(s, "hateSprite", hateSprite);
}

void FriendPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void FriendPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  noGo = uibind::Object(root, "noGo");
  detail = uibind::Component<FriendPanelDetail>(root, "detail");
}

void FriendPanel::OnDestroy() {
  // The act panels test the screen before they refresh it: a closed screen is no screen.
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

// Instance is set before the base Init, so rows that get built from there on already find the
// screen for their colours and marks.
void FriendPanel::Init(const std::any& data) {
  BindParts();
  Instance = this;
  PanelBase::Init(data);
}

// The comparison with this keeps an older screen from clearing the entry of a newer one that has
// taken its place; OnDestroy tests the same for a screen that goes away without Close.
void FriendPanel::Close() {
  if (Instance == this) Instance = nullptr;
  PanelBase::Close();
}

void FriendPanel::Refresh(const std::any& data) {
  PanelBase::Refresh(data);
  LoadEnemyItems();
}

// Skips empty entries, the player's own tribe and dead tribes. Without player data the list stays
// empty and noGo appears.
void FriendPanel::LoadEnemyItems() {
  BindParts();
  ClearPool();
  friendItemPools.clear();
  const std::string me = GameManager::PlayerPartyId();
  if (GameManager::pdata) {
    for (const auto& party : GameManager::pdata->Parties) {
      if (!party || party->PartyId == me || party->IsDead()) continue;
      engine::GameObject* row = GetItem();
      auto* item = row ? row->GetComponent<FriendPanelItem>() : nullptr;
      if (!item) continue;
      // A reused row starts unpicked; its toggle's old listener goes in Init.
      if (item->tg) item->tg->SetIsOnWithoutNotify(false);
      item->Init(party);
      friendItemPools.push_back(item);
    }
  }
  if (noGo) noGo->SetActive(friendItemPools.empty());
  // Comes last because the toggles were reset silently: no row is picked now, so the detail must
  // not go on showing the tribe of the former listing.
  if (detail) detail->ShowNull();
}
