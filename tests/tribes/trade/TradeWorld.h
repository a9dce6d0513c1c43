#pragma once
// The unreached diplomacy dialogs over the barracks screen's world (HUD, the player's heroes,
// the shipped goods and hero tables): the shipped templates of these dialogs, the dialogue,
// goods detail and hero choice, four tribes (Player, Party1..Party3) and the act's dialogue.
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/relations/EnemyEventLineData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/services/DevTools.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "economy/EconomySetup.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "military/hero/HeroSelectBox.h"
#include "tests/military/barracks/BarracksScreenWorld.h"
#include "tribes/TribesSetup.h"
#include "tribes/chat/ChatPanel.h"
#include "tribes/trade/GoodsPicker.h"

namespace tradetest {

inline const char* kTribes =
    "id\tparty\tname\tintro\tc\tca\tneeds\tgiving\tcolor\n"
    "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
    "1\tPlayer\t我的部落\t-\t50\t100\t0\t0\t1\n"
    "2\tWild\t荒野\t-\t50\t0\t0\t0\t0\n"
    "3\tParty1\t赤岩部落\t-\t20\t100\t0\t0\t3\n"
    "4\tParty2\t青河部落\t-\t20\t100\t0\t0\t4\n"
    "5\tParty3\t白羽部落\t-\t20\t100\t0\t0\t5\n";

class TradeWorld : public barracksscreen::BarracksScreenWorld {
 protected:
  void SetUp() override {
    BarracksScreenWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"ImportPanel", "OutportPanel", "GivePanel1", "GoodsSelectPanel", "GoodListPanel",
                          "AlienatePanel", "FavorBothPanel", "FriendSelectPanel", "SurrenderPanel", "PlunderPanel",
                          "BorrowPanel", "HoldPanel", "InteractPanel", "EnemyPanel", "PoliticsPanel", "chatPanel",
                          "GoodDetailPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "res" / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(root / "res" / "Csv" / "chats");
    std::filesystem::copy_file(shipped / "Csv" / "chats" / "inter12.txt", root / "res" / "Csv" / "chats" / "inter12.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Write("Configs/PartyConfig.txt", kTribes);
    KivaConfigReader::ConfigReader::Reset();
    engine::Templates::ClearCache();
    economy::RegisterEconomyComponents();
    tribes::RegisterTribesComponents();
    for (const char* id : {"Party2", "Party3"}) GameManager::pdata->Parties.Add(std::make_shared<PartyData>(id));
    devtools::SetEnabled(false);
  }

  void TearDown() override {
    devtools::SetEnabled(false);
    BarracksScreenWorld::TearDown();
  }

  static std::shared_ptr<PartyData> Tribe(const std::string& id) { return EnemyManager::GetParty(id); }

  // A relation record of the pair at `value`, appended to the state's list.
  static std::shared_ptr<RelationshipData> Relate(const std::string& a, const std::string& b, int value) {
    auto r = std::make_shared<RelationshipData>(a, b);
    r->friendValue(value);
    GameManager::pdata->_relations.Add(r);
    return r;
  }

  // Opens a dialog by id and lets it settle.
  template <class Panel>
  static Panel* Open(PanelName name, const std::any& data) {
    auto* p = dynamic_cast<Panel*>(UIManager::ShowPanel(name, data, false));
    EXPECT_NE(p, nullptr) << PanelNameText(name);
    Step(2);
    return p;
  }
  template <class Panel>
  static Panel* Find() {
    for (engine::GameObject* r : engine::World::Roots())
      if (r && !r->destroyed())
        if (auto* p = r->GetComponent<Panel>()) return p;
    return nullptr;
  }

  // Shown cells of a pool.
  static std::vector<GoodsSelectPanelItem*> Shown(const std::vector<engine::ObjectRef>& pool) {
    std::vector<GoodsSelectPanelItem*> out;
    for (const auto& ref : pool)
      if (engine::GameObject* o = ref.get(); o && o->activeSelf())
        if (auto* c = o->GetComponent<GoodsSelectPanelItem>()) out.push_back(c);
    return out;
  }
  static std::vector<std::string> Chosen(const GoodsPickerBase* p) {
    std::vector<std::string> out;
    for (const auto& g : p->selectGoodsData) out.push_back(g->GoodsId + "x" + std::to_string(g->Count));
    return out;
  }
  static std::shared_ptr<GoodsData> Goods(const std::string& id, int n) { return std::make_shared<GoodsData>(id, n); }

  static bool CanPress(std::string_view key) { return !engine::UiQuery::FindPressable(key).empty(); }
  // Live top-level objects named `name` (an open dialog is one).
  static int RootsNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed() && r->name == name) ++n;
    return n;
  }
  // Closes every open pop-up.
  static void CloseTips() {
    for (int i = 0; i < 10; ++i) {
      auto found = engine::UiQuery::FindPressable("了解");
      if (found.empty()) return;
      engine::UiQuery::Press(found[0], [] { Step(); });
      Step(40);
    }
    ADD_FAILURE() << "a tip does not close";
  }
  static void PickHero(HeroSelectBox* box, const std::shared_ptr<HeroData>& h) {
    ASSERT_NE(box, nullptr);
    box->currentSelectHero = h;
    box->Refresh();
  }
  // Plays the open dialogue to its end.
  static void PlayDialogueThrough() {
    for (int i = 0; i < 10; ++i) {
      ChatPanel* c = Find<ChatPanel>();
      if (!c) return;
      Step(90);
      if (c->answer) Click(c->answer->text);
      Step(2);
    }
  }
};

}  // namespace tradetest
