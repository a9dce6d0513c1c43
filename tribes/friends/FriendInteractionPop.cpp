/*
 * Shows the act buttons that fit the player's relation to one tribe and opens the panel of the act
 * that is pressed. Init keeps the tribe in ed, lets RefreshButton pick the layout from the
 * relationship's isBrother flag, and wires the gift, alliance and break buttons. A press goes
 * through OpenAct, which reads ed at that moment and answers with a pop-up instead of a panel when
 * the tribe was already dealt with this round.
 */
#include "tribes/friends/FriendInteractionPop.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"

namespace {

void Show(engine::Button* b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}

// Old listeners go first because Init runs again for the next tribe shown; without that, one press
// would run the act once for each earlier Init.
void Wire(engine::Button* b, std::function<void()> f) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(f));
}

}  // namespace

void FriendInteractionPop::Awake() { Bind(); }

void FriendInteractionPop::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  auto button = [root](const char* name) { return uibind::Component<engine::Button>(root, name); };
  // The word import has a special meaning in C++20 modules; with this-> in front, the statement
  // does not begin with it.
  this->import = button("import");
  outport = button("outport");
  alliance = button("alliance");
  hold = button("hold");
  giving = button("giving");
  broken = button("broken");
  favorBoth = button("favorBoth");
  borrow = button("borrow");
  surrender = button("surrender");
  alienate = button("alienate");
  plunder = button("plunder");
}

void FriendInteractionPop::Init(const std::shared_ptr<PartyData>& d) {
  Bind();
  ed = d;
  RefreshButton(d);
  Wire(giving, [this] { Giving(); });
  Wire(alliance, [this] { Alliance(); });
  Wire(broken, [this] { Broken(); });
}

// Brother and Default just switch buttons on, so HideAll has to run before them, or the break
// button of an ally shown earlier would stay visible for a tribe that is not allied. With no
// tribe, all three stay hidden.
void FriendInteractionPop::RefreshButton(const std::shared_ptr<PartyData>& d) {
  HideAll();
  if (!d) return;
  if (GameManager::GetRelationship(GameManager::PlayerPartyId(), d->PartyId)->isBrother) {
    Brother();
  } else {
    Default();
  }
}

void FriendInteractionPop::HideAll() {
  Show(giving, false);
  Show(alliance, false);
  Show(broken, false);
}

void FriendInteractionPop::Brother() {
  Show(giving, true);
  Show(broken, true);
}

void FriendInteractionPop::Default() {
  Show(alliance, true);
  Show(giving, true);
}

void FriendInteractionPop::Overcome() {
  HideAll();
  for (engine::Button* b : {import, outport, giving, favorBoth, alienate}) Show(b, true);
}

void FriendInteractionPop::BeOvercome() {
  Overcome();
  Show(borrow, true);
}

// The round test sits here and not in RefreshButton, so it also holds when the tribe was dealt
// with after the menu was drawn.
void FriendInteractionPop::OpenAct(PanelName panel) {
  if (!ed) return;
  if (EnemyManager::IsInteracted(ed->PartyId)) {
    UIManager::ShowPop(Util::GetReporterPopData("本回合已经和" + ed->Name() + "交互过了", true, "提示"));
    return;
  }
  UIManager::ShowPanel(panel, ed, false);
}

void FriendInteractionPop::Giving() { OpenAct(PanelName::GivingPanel); }
void FriendInteractionPop::Alliance() { OpenAct(PanelName::AlliancePanel); }
void FriendInteractionPop::Broken() { OpenAct(PanelName::BreakPanel); }

void FriendInteractionPop::Import() { UIManager::ShowPanel(PanelName::ImportPanel, ed, false); }
void FriendInteractionPop::Outport() { UIManager::ShowPanel(PanelName::OutportPanel, ed, false); }
void FriendInteractionPop::Alienate() { UIManager::ShowPanel(PanelName::AlienatePanel, ed, false); }
void FriendInteractionPop::FavorBoth() { UIManager::ShowPanel(PanelName::FavorBothPanel, ed, false); }
void FriendInteractionPop::Surrender() { UIManager::ShowPanel(PanelName::SurrenderPanel, ed, false); }
void FriendInteractionPop::Plunder() { UIManager::ShowPanel(PanelName::PlunderPanel, std::any(), false); }
void FriendInteractionPop::Borrow() { UIManager::ShowPanel(PanelName::BorrowPanel, std::any(), false); }
void FriendInteractionPop::Hold() { UIManager::ShowPanel(PanelName::HoldPanel, std::any(), false); }
