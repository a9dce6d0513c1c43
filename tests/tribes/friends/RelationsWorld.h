#pragma once
// The computer tribes' world with the relation screen and the act panels wired as the host
// wires them: the shipped relation, act, dialogue, picker and pop-up templates, a tribe table
// of four tribes around the player, and dialogue files of the test's own whose lines name the
// tag they were picked by.
//   Player character 50, wants nothing       Party1 赤岩 character 20, wants food 30 and coin 20
//   Party2 青川 character 80                  Party3 白崖 character 50
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/relations/EnemyManager.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ChatData.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/state/GameManager.h"
#include "core/ui/UIManager.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"
#include "military/MilitarySetup.h"
#include "military/hero/HeroSelectBox.h"
#include "tests/economy/house/PanelWorld.h"
#include "tests/tribes/ai/AiWorld.h"
#include "tribes/TribesSetup.h"
#include "tribes/chat/ChatPanel.h"
#include "tribes/friends/AlliancePanel.h"
#include "tribes/friends/BreakPanel.h"
#include "tribes/friends/FriendInteractionPop.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelDetail.h"
#include "tribes/friends/FriendPanelItem.h"
#include "tribes/friends/GivePanel.h"

namespace relationstest {

inline const char* kPartyConfig =
    "编号\t部落\t名字\t介绍\t性格\t活跃\t想要\t赠送\t颜色\n"
    "Id\tPartyId\tName\tIntroduction\tCharacterValue\tCharactorActiveValue\tNeeds\tGiving\tPartyColor\n"
    "1\tPlayer\t我的部落\t-\t50\t100\t0\t0\t1\n"
    "2\tWild\t荒野\t-\t50\t0\t0\t0\t0\n"
    "3\tParty1\t赤岩部落\t-\t20\t100\tfood*30$coin*20\twood*10\t3\n"
    "4\tParty2\t青川部落\t-\t80\t100\tcoin*10$active*5$people*2\tfood*20\t2\n"
    "5\tParty3\t白崖部落\t-\t50\t100\tfood*500\tiron*3\t4\n";

// Every line's text is its own id, so a test reads which line was picked.
inline std::string ChatFile(const std::vector<std::string>& ids) {
  std::string s = "id\tcontent\tanswer\tpic\tright\n";
  for (const auto& id : ids) s += id + "\t" + id + "-text\t继续\t0\t0\n";
  return s;
}

class RelationsWorld : public paneltest::PanelWorld<aiworld::AiWorld> {
 protected:
  void SetUp() override {
    PanelWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"FriendPanel", "GivingPanel", "AlliancePanel", "BreakPanel", "chatPanel", "HeroSelectPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    WriteTable("PartyConfig", kPartyConfig);
    Write("Csv/chats/enemyChat/alliance.txt",
          ChatFile({"player", "yes_c7_1", "yes_c7_2", "no_c7_1", "yes_c3_1", "no_c2_1"}));
    Write("Csv/chats/enemyChat/giving.txt",
          ChatFile({"player", "yes_c1_7_1", "yes_c3_7_1", "yes_c3_7_2", "yes_c4_7_1", "yes_c5_7_1", "yes_c3_2_1",
                    "ask_c3_7_1"}));
    Write("Csv/chats/enemyChat/break.txt", ChatFile({"player", "yes_c7_1", "ask_c7_1", "yes_c5_1"}));
    KivaConfigReader::ConfigReader::Reset();
    engine::Templates::ClearCache();
    tribes::RegisterTribesComponents();
    military::RegisterMilitaryComponents();
    for (const char* id : {"Party2", "Party3"}) GameManager::pdata->Parties.Add(std::make_shared<PartyData>(id));
    engine::Random::Seed(29);
  }

  void TearDown() override {
    FriendPanel::Instance = nullptr;
    PanelWorld::TearDown();
  }

  // Presses as the shared step does, then lets `settle` more frames run.
  static void Click(std::string_view key, int settle = 1) { UiSteps::Click(key, settle); }
  static std::shared_ptr<PartyData> Me() { return Party("Player"); }
  static std::shared_ptr<RelationshipData> Relation(const std::string& party) {
    return GameManager::GetRelationship(GameManager::PlayerPartyId(), party);
  }
  static void SetRelation(const std::string& party, int value, bool allied = false) {
    auto r = Relation(party);
    r->friendValue(value);
    r->isBrother = allied;
  }

  // The relation screen as the HUD's friend button opens it.
  static FriendPanel* OpenScreen() {
    auto* p = dynamic_cast<FriendPanel*>(UIManager::ShowPanel(PanelName::FriendPanel, std::any(), false));
    EXPECT_NE(p, nullptr);
    Step(2);
    return p;
  }
  // An act panel opened with a tribe, as the act menu opens it.
  template <class Panel>
  static Panel* OpenAct(PanelName name, const std::string& party) {
    auto* p = dynamic_cast<Panel*>(UIManager::ShowPanel(name, EnemyManager::GetParty(party), false));
    EXPECT_NE(p, nullptr);
    Step(2);
    return p;
  }
  // The hero chooser of an act panel answered as the picker would.
  static std::shared_ptr<HeroData> Appoint(HeroSelectBox* box, const std::string& heroId = "rock") {
    auto h = AddHero(heroId + "10000", heroId);
    EXPECT_NE(box, nullptr);
    if (box) box->currentSelectHero = h;
    return h;
  }
  static std::vector<ChatPanel*> Dialogues() {
    std::vector<ChatPanel*> out;
    for (engine::GameObject* r : engine::World::Roots())
      if (!r->destroyed())
        if (auto* c = r->GetComponent<ChatPanel>()) out.push_back(c);
    return out;
  }
  // The two lines of the dialogue on screen, as "icon|text".
  static std::vector<std::string> DialogueLines() {
    std::vector<std::string> out;
    auto open = Dialogues();
    if (open.empty() || !open[0]->d) return out;
    for (const auto& l : open[0]->d->data) out.push_back(l->iconPath + "|" + l->content);
    return out;
  }
  // Presses through the dialogue's lines, each once it is typed out.
  static void FinishDialogue() {
    for (int i = 0; i < 4 && !Dialogues().empty(); ++i) {
      Step(120);
      Click("继续");
    }
    Step(2);
  }
  static std::string Shown(engine::Text* t) { return t ? t->text : "<none>"; }
  static bool Active(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool Active(engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }
};

}  // namespace relationstest
