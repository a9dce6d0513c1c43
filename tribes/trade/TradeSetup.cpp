/*
 * Registers the trade dialogs' components under their names and lists the dialogs for the
 * developer switch. Each list entry pairs a dialog name with an opener that takes the typed tribe
 * and an error string, and returns whether the dialog opened. Openers that need a tribe resolve it
 * through OtherTribe first, then pass it on as the dialog's payload. The trade offer dialog gets
 * an event line instead, either stored or made up on the spot.
 */
#include "tribes/trade/TradeSetup.h"

#include <any>
#include <memory>
#include <string>

#include "core/goods/GoodsData.h"
#include "core/relations/EnemyEventLineData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/TradeData.h"
#include "core/services/DevTools.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/ui/PanelBase.h"
#include "core/ui/UIManager.h"
#include "engine/Template.h"
#include "tribes/trade/FriendSelectPanel.h"
#include "tribes/trade/GivePanel1.h"
#include "tribes/trade/GoodListPanel.h"
#include "tribes/trade/GoodsSelectPanel.h"
#include "tribes/trade/ImportPanel.h"
#include "tribes/trade/LeftoverPanels.h"
#include "tribes/trade/PlunderPanel.h"
#include "tribes/trade/SurrenderPanel.h"
#include "tribes/trade/ThirdTribeActPanel.h"

namespace tradepanels {
namespace {

// A dialog without an id of its own, opened from its template by name as UIManager::ShowPanel
// opens one by id.
bool OpenTemplate(const std::string& name, const std::any& data, std::string& error) {
  engine::GameObject* go = UIManager::CreateScreen("PanelPrefabs/" + name);
  // A template that could not be created and one without a PanelBase component both end as null
  // here, so one check covers the two cases.
  auto* panel = go ? go->GetComponent<PanelBase>() : nullptr;
  if (!panel) {
    error = "the dialog template " + name + " is missing or carries no dialog";
    return false;
  }
  panel->Init(data);
  // Reached only once the panel has been initialised, so a failed open leaves the building click
  // setting as it was.
  GameManager::AlllowBuildingClick(false);
  return true;
}

// Opens a dialog by id and turns a refusal from ShowPanel into a readable error; the error string
// is left untouched on success.
bool Open(PanelName name, const std::any& data, std::string& error) {
  if (UIManager::ShowPanel(name, data, false)) return true;
  error = "the dialog template " + std::string(PanelNameText(name)) + " is missing or carries no dialog";
  return false;
}

// The tribe named on the driver's line, other than the player's.
std::shared_ptr<PartyData> OtherTribe(const std::string& tribe, std::string& error) {
  // Each path that returns null also fills in the error, which lets callers stop on a null tribe
  // without adding a message of their own.
  if (tribe.empty()) {
    error = "name the tribe the dialog is for: dev-panel NAME TRIBE";
    return nullptr;
  }
  if (tribe == GameManager::PlayerPartyId()) {
    error = "the dialog is for another tribe than the player's";
    return nullptr;
  }
  auto p = EnemyManager::GetParty(tribe);
  if (!p) error = "no tribe " + tribe + " in this game";
  return p;
}

devtools::PanelOpener ForTribe(PanelName name) {
  // The id is captured by value because the opener is stored and called long after ForTribe has
  // returned.
  return [name](const std::string& tribe, std::string& error) {
    auto p = OtherTribe(tribe, error);
    // The short circuit keeps the error from OtherTribe when there is no tribe. Otherwise p
    // travels as a shared_ptr to PartyData, the exact type that the Refresh methods of
    // SurrenderPanel and ThirdTribeActPanel cast to.
    return p && Open(name, p, error);
  };
}

devtools::PanelOpener WithoutArgument(PanelName name) {
  // The typed tribe is ignored and the payload is empty, so a cast of it to any type finds
  // nothing.
  return [name](const std::string&, std::string& error) { return Open(name, std::any(), error); };
}

// The tribe's latest stored trade offer to the player; without one a sample offer of that
// tribe, kept out of the save (answering it changes nothing).
std::shared_ptr<EnemyEventLineData> OfferOf(const std::shared_ptr<PartyData>& tribe) {
  if (GameManager::pdata) {
    const auto& lines = GameManager::pdata->_enemyEventLine.View();
    // Searching from the back makes the last matching entry win: with offers from this tribe at
    // positions 1 and 4, the one at 4 is returned. Null entries and lines without a trade are
    // skipped.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (*it && (*it)->trade && (*it)->hostId == tribe->PartyId) return *it;
  }
  // Reached when there is no player data or no stored match. The new line is only returned, not
  // added to the player's event lines, so it lives as long as its holders do.
  auto line = std::make_shared<EnemyEventLineData>();
  // The id is built from the tribe's own, so samples for two different tribes get different ids.
  line->lineId = "devOffer" + std::string(tribe->PartyId);
  line->hostId = tribe->PartyId;
  line->clientId = GameManager::PlayerPartyId();
  line->eventType = InteractType::Outport;
  line->trade = std::make_shared<TradeData>();
  // The sample offers 100 wood and 200 food for a price of 300.
  line->trade->goods = engine::serial::List<std::shared_ptr<GoodsData>>::CopyOf(
      {std::make_shared<GoodsData>("wood", 100), std::make_shared<GoodsData>("food", 200)});
  line->trade->price = 300;
  line->trade->isExport = true;
  return line;
}

}  // namespace

// Ties each component class to the name it is registered under. A new component class in these
// dialogs needs a line here as well as its include above.
void RegisterComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<GoodsSelectPanelItem>("GoodsSelectPanelItem");
  ComponentRegistry::Register<GoodsSelectPanelDetail>("GoodsSelectPanelDetail");
  ComponentRegistry::Register<ImportPanel>("ImportPanel");
  ComponentRegistry::Register<OutportPanel>("OutportPanel");
  ComponentRegistry::Register<GivePanel1>("GivePanel1");
  ComponentRegistry::Register<GoodsSelectPanel>("GoodsSelectPanel");
  ComponentRegistry::Register<GoodListPanel>("GoodListPanel");
  // ThirdTribeActPanel itself is not registered: its RecordLine is pure virtual, so only the two
  // subclasses can be instantiated.
  ComponentRegistry::Register<AlienatePanel>("AlienatePanel");
  ComponentRegistry::Register<FavorBothPanel>("FavorBothPanel");
  ComponentRegistry::Register<FriendSelectPanel>("FriendSelectPanel");
  ComponentRegistry::Register<FriendSelectIcon>("FriendSelectIcon");
  ComponentRegistry::Register<SurrenderPanel>("SurrenderPanel");
  ComponentRegistry::Register<PlunderPanel>("PlunderPanel");
  ComponentRegistry::Register<PlunderPanelHeroIcon>("PlunderPanelHeroIcon");
  ComponentRegistry::Register<BorrowPanel>("BorrowPanel");
  ComponentRegistry::Register<HoldPanel>("HoldPanel");
  ComponentRegistry::Register<HoldPanelItem>("HoldPanelItem");
  ComponentRegistry::Register<InteractPanel>("InteractPanel");
  ComponentRegistry::Register<EnemyPanel>("EnemyPanel");
  ComponentRegistry::Register<EnemySoilderBarBox>("EnemySoilderBarBox");
  ComponentRegistry::Register<SmallEnemyPanelSoilderBar>("SmallEnemyPanelSoilderBar");
  ComponentRegistry::Register<PoliticsPanel>("PoliticsPanel");
}

// Fills the developer list with a name, a help text and an opener per dialog. Nothing is opened
// here; the openers run when a dialog is asked for.
void RegisterDeveloperPanels() {
  devtools::RegisterPanel("ImportPanel", "buy goods from TRIBE", ForTribe(PanelName::ImportPanel));
  devtools::RegisterPanel("OutportPanel", "sell goods to TRIBE", ForTribe(PanelName::OutportPanel));
  devtools::RegisterPanel("GivePanel1", "a gift of free choice to TRIBE", [](const std::string& tribe, std::string& error) {
    auto p = OtherTribe(tribe, error);
    // This dialog is opened by template name through OpenTemplate, while the other entries go
    // through a PanelName id.
    return p && OpenTemplate("GivePanel1", p, error);
  });
  devtools::RegisterPanel("GoodsSelectPanel", "the goods picker of a buy (no tribe)",
                          [](const std::string&, std::string& error) {
                            // The payload is the interaction type itself, not a tribe, and it
                            // selects the buying side of the picker.
                            return Open(PanelName::GoodsSelectPanel, InteractType::Import, error);
                          });
  devtools::RegisterPanel("GoodListPanel", "TRIBE's trade offer (its latest stored one, else a sample)",
                          [](const std::string& tribe, std::string& error) {
                            auto p = OtherTribe(tribe, error);
                            // OfferOf reads the tribe's id without a null check, so it must stay
                            // behind the test of p. It returns a line in either case, stored or
                            // sample.
                            return p && Open(PanelName::GoodListPanel, OfferOf(p), error);
                          });
  devtools::RegisterPanel("AlienatePanel", "sow discord between TRIBE and a third tribe",
                          ForTribe(PanelName::AlienatePanel));
  devtools::RegisterPanel("FavorBothPanel", "favour TRIBE and a third tribe", ForTribe(PanelName::FavorBothPanel));
  devtools::RegisterPanel("FriendSelectPanel", "the tribes TRIBE has relations with, the player's left out",
                          ForTribe(PanelName::FriendSelectPanel));
  devtools::RegisterPanel("SurrenderPanel", "persuade TRIBE to surrender", ForTribe(PanelName::SurrenderPanel));
  // From here on the entries take no tribe, and anything typed after the dialog's name has no
  // effect.
  devtools::RegisterPanel("PlunderPanel", "the plunder dialog (no tribe)", WithoutArgument(PanelName::PlunderPanel));
  devtools::RegisterPanel("BorrowPanel", "the borrow dialog (empty)", WithoutArgument(PanelName::BorrowPanel));
  devtools::RegisterPanel("HoldPanel", "the hold dialog (empty)", WithoutArgument(PanelName::HoldPanel));
  devtools::RegisterPanel("InteractPanel", "the old interaction dialog (empty)",
                          WithoutArgument(PanelName::InteractPanel));
  devtools::RegisterPanel("EnemyPanel", "the old enemy camp dialog (empty)", WithoutArgument(PanelName::EnemyPanel));
  devtools::RegisterPanel("PoliticsPanel", "the politics dialog (empty)", WithoutArgument(PanelName::PoliticsPanel));
}

}  // namespace tradepanels
