/*
 * Fills one row of the relation screen from a tribe and links its toggle to the detail area. Init
 * writes the texts, replaces the toggle's listener and calls ChangeColor, which picks the mark
 * through MarkOf and takes colours and pictures from the open FriendPanel. Rows are reused, so
 * Init also has to undo what the previous tribe left behind. People and soldiers are summed over
 * the tribe's totems whenever the row is filled.
 */
#include "tribes/friends/FriendPanelItem.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelDetail.h"

void FriendPanelItem::Awake() { Bind(); }

void FriendPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, "img");
  tg = uibind::Component<engine::Toggle>(root, "tg");
  // Without a child "tg" the toggle is looked for on the row object itself.
  if (!tg) tg = root->GetComponent<engine::Toggle>();
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  lvTxt = uibind::Component<engine::Text>(root, "lvTxt");
  friendValueTxt = uibind::Component<engine::Text>(root, "friendValueTxt");
  soilderTotol = uibind::Component<engine::Text>(root, "soilderTotol");
  peopleTxt = uibind::Component<engine::Text>(root, "peopleTxt");
  stateImg = uibind::Component<engine::Image>(root, "stateImg");
  friendStar = uibind::Component<engine::Image>(root, "friendStar");
  headOutline = uibind::Component<engine::Image>(root, "headOutline");
  boxOutline = uibind::Component<engine::Image>(root, "boxOutline");
  interactedGo = uibind::Object(root, "interactedGo");
}

int FriendPanelItem::PeopleOf(const std::string& partyId) {
  int people = 0;
  for (const auto& totem : GameManager::GetPartyAllTotems(partyId))
    for (const auto& house : GameManager::GetAllSpItemInTotem<HouseData>(totem->Mid)) people += house->currentPopulation;
  return people;
}

int FriendPanelItem::SoldiersOf(const std::string& partyId) {
  int soldiers = 0;
  for (const auto& totem : GameManager::GetPartyAllTotems(partyId))
    for (const auto& barracks : GameManager::GetAllSpItemInTotem<SoilderHouseData>(totem->Mid))
      soldiers += barracks->TotalSoilderCount();
  return soldiers;
}

// The later a flag is tested, the stronger it is: a relation at 95 starts as "love", becomes
// "brother" when allied, and ends as "overcome" if beOvercome is set too. A relation at 75 with no
// flag has no mark.
std::string FriendPanelItem::MarkOf(const RelationshipData& rd) {
  std::string mark = FriendPanel::BandMark(rd.friendValue());
  if (rd.isBrother) mark = "brother";
  if (rd.isOvercome) mark = "father";
  if (rd.beOvercome) mark = "overcome";
  return mark;
}

void FriendPanelItem::Init(const std::shared_ptr<PartyData>& d) {
  Bind();
  party = d;
  if (!d) return;
  if (img) img->sprite = std::string(Const::enemyTexture) + std::string(d->PartyId);
  if (nameTxt) nameTxt->text = d->Name();
  if (lvTxt) lvTxt->text = "Lv:" + std::to_string(d->Lv);
  if (friendValueTxt) friendValueTxt->text = std::to_string(EnemyManager::GetEnemyRelationshipToMe(d->PartyId));
  if (soilderTotol) soilderTotol->text = "0";
  if (tg) {
    // Listeners of the tribe this row showed before must go, or a toggle would also open that
    // tribe's detail.
    tg->onValueChanged.RemoveAllListeners();
    const std::string id = d->PartyId;
    // The listener keeps the id alone and looks up the tribe and the screen when the toggle
    // changes. It holds no pointer to the row or the tribe, and does nothing if the screen has
    // closed or the tribe is no longer found.
    tg->onValueChanged.AddListener([id](bool) {
      FriendPanel* screen = FriendPanel::Instance;
      if (!screen || !screen->detail) return;
      if (auto p = EnemyManager::GetParty(id)) screen->detail->ShowDetail(p);
    });
  }
  // Must come before ChangeColor, which switches the picture on for a mark but does not switch it
  // off; otherwise a reused row would keep the old tribe's mark.
  if (stateImg) stateImg->gameObject()->SetActive(false);
  ChangeColor(*GameManager::GetRelationship(GameManager::PlayerPartyId(), d->PartyId));
  if (interactedGo) interactedGo->SetActive(EnemyManager::IsInteracted(d->PartyId));
  if (peopleTxt) peopleTxt->text = Util::GetNumStr(PeopleOf(d->PartyId));
  if (soilderTotol) soilderTotol->text = Util::GetNumStr(SoldiersOf(d->PartyId));
}

// The mark and the tint are separate: an ally at 30 gets the "brother" picture but the danger
// colour, since the flags do not affect the band. With no open screen, the tint is left as it was.
void FriendPanelItem::ChangeColor(const RelationshipData& rd) {
  const std::string mark = MarkOf(rd);
  FriendPanel* screen = FriendPanel::Instance;
  if (stateImg && !mark.empty()) {
    stateImg->gameObject()->SetActive(true);
    stateImg->sprite = screen ? screen->GetSprite(mark) : std::string();
  }
  if (!screen) return;
  const engine::Color c = screen->GetValueColor(rd.friendValue());
  for (engine::Image* i : {friendStar, headOutline, boxOutline})
    if (i) i->color = c;
  if (friendValueTxt) friendValueTxt->color = c;
}
