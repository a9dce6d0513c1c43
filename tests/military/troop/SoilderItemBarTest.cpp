// A troop's bar over its view, made from the shipped template: shown at any hit points, the
// hero's portrait and level, the rounds of food, the buff icons (reused) and the colour of the
// troop's state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/state/HealthData.h"
#include "engine/EngineSetup.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/troop/SoilderItemHealth.h"
#include "military/troop/SoilderItemUI.h"
#include "tests/military/troop/TroopWorld.h"

namespace {

using troopworld::TroopWorld;

// Each test gets one view object with the shipped bar template below it and a health component
// that finds that bar. A test changes a troop's record, calls Refresh on the health component and
// reads the result from the bar's own widgets. Nothing follows the record by itself here, so a
// change to the record is checked only after another Refresh. SetUp has to copy the template and
// register the component classes before it instantiates the bar.
class TroopBar : public TroopWorld {
 protected:
  SoilderItemHealth* health = nullptr;
  SoilderItemUI* bar = nullptr;

  // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so the tests may use
  // health and bar without a null check.
  void SetUp() override {
    TroopWorld::SetUp();
    engine::World::Reset();
    engine::Templates::ClearCache();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    std::filesystem::create_directories(root / "building2d");
    // copy_file without options fails when the target already exists, so every test needs a root
    // that does not hold this file yet.
    std::filesystem::copy_file(shipped / "building2d" / "soilderHpBar.json", root / "building2d" / "soilderHpBar.json");
    engine::RegisterUiComponents();
    military::RegisterMilitaryComponents();
    // A troop view: its health component and, below it, the bar from the template.
    engine::GameObject* view = engine::GameObject::Create("infantry");
    ASSERT_NE(engine::Templates::Instantiate("building2d/soilderHpBar", view), nullptr);
    const nlohmann::json settings = {{"barUI", "hpBar"}};
    health = dynamic_cast<SoilderItemHealth*>(view->AddComponent(std::make_unique<SoilderItemHealth>(), &settings));
    ASSERT_NE(health, nullptr);
    // The bar is asked for only after one frame has run on the finished object tree.
    engine::World::Frame(1.0f / 60);
    bar = health->TroopBar();
    ASSERT_NE(bar, nullptr);
  }
  // The engine objects go first, while the base world still stands. Emptying the template cache at
  // both ends keeps a test from getting a template that was loaded from another test's root.
  void TearDown() override {
    engine::World::Reset();
    engine::Templates::ClearCache();
    TroopWorld::TearDown();
  }

  // The hero is made before the troop that names it. The ids are fixed, so a second call in one
  // test would use the same hero and troop ids again.
  std::shared_ptr<SoilderItemData> Infantry(const std::string& party, int soldiers) {
    Hero("hero-1", "h2", party)->Lv = 7;
    return Troop(1500000001, party, Dot(4, 4), soldiers, "hero-1");
  }
  // The pictures of the shown icons, in order.
  std::vector<std::string> Icons() const {
    std::vector<std::string> out;
    // buffGos also holds the hidden icons: its size tells how many objects exist, the returned
    // list how many are shown.
    for (engine::GameObject* go : bar->buffGos)
      if (go->activeSelf()) out.push_back(go->GetComponent<engine::Image>()->sprite);
    return out;
  }
};

TEST_F(TroopBar, ShowsAtFullAndAtAnyHitPointsWithHeroAndFood) {
  auto troop = Infantry("Player", 30);
  troop->Health->lastRound = 12;
  ASSERT_EQ(troop->Health->Hp(), troop->Health->MaxHp());
  // Switched off by hand, so only Refresh can be what turns it on again.
  bar->gameObject()->SetActive(false);
  health->Refresh(troop->Health, SoilderItemHealth::kMayAct);
  EXPECT_TRUE(bar->gameObject()->activeSelf()) << "a troop at full strength still shows its bar";
  EXPECT_EQ(health->Data, troop->Health);
  EXPECT_EQ(bar->numTxt->text, "30");
  EXPECT_FLOAT_EQ(bar->hpImg->fillAmount, 1);
  EXPECT_EQ(bar->lvTxt->text, "7");
  EXPECT_EQ(bar->img->sprite, "Art/HeroPic/h2");
  EXPECT_EQ(bar->lastRoundTxt->text, "12");
  // The fill is current over maximum hit points: 30/30 gave 1 above, 0/30 gives 0, and an empty
  // troop does not hide its bar.
  troop->Health->Hp(0);
  health->Refresh(troop->Health);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_EQ(bar->numTxt->text, "0");
  EXPECT_FLOAT_EQ(bar->hpImg->fillAmount, 0);
}

TEST_F(TroopBar, BuffsComeFirstThenDebuffsAndIconsAreKeptForReuse) {
  auto troop = Infantry("Player", 30);
  troop->Health->AddBuff(std::make_shared<BuffData>("激昂", 2));
  troop->Health->AddBuff(std::make_shared<BuffData>("坚守", 1));
  troop->Health->AddDeBuff(std::make_shared<BuffData>("虚弱", 3));
  health->Refresh(troop->Health, SoilderItemHealth::kMayAct);
  EXPECT_EQ(Icons(), (std::vector<std::string>{"Art/buffs/激昂", "Art/buffs/坚守", "Art/buffs/虚弱"}));
  ASSERT_EQ(bar->buffGos.size(), 3u);
  // A copy of the pointers, so the later checks compare object identity and not just the number of
  // icons.
  const std::vector<engine::GameObject*> made = bar->buffGos;
  for (engine::GameObject* go : made) EXPECT_EQ(go->parent(), bar->buffContainer);
  EXPECT_FALSE(bar->buffItem->activeSelf()) << "the icon template itself stays hidden";

  troop->Health->DropAllBuff();
  troop->Health->DropAllDeBuff();
  troop->Health->AddDeBuff(std::make_shared<BuffData>("混乱", 1));
  // Three icons shrink to one: the first object takes the new picture and the other two are
  // switched off, not destroyed.
  health->Refresh(troop->Health, SoilderItemHealth::kMayAct);
  EXPECT_EQ(Icons(), std::vector<std::string>{"Art/buffs/混乱"});
  EXPECT_EQ(bar->buffGos, made) << "no new icon objects: two are kept hidden";
  EXPECT_FALSE(made[1]->activeSelf());
  EXPECT_FALSE(made[2]->activeSelf());

  // Four buffs: one more object than ever before, the three kept ones first.
  for (const char* id : {"a", "b", "c", "d"}) troop->Health->AddBuff(std::make_shared<BuffData>(id, 1));
  // Four buffs and the one debuff still held need 5 icons: the 3 kept objects are used first and 2
  // are added behind them.
  health->Refresh(troop->Health, SoilderItemHealth::kMayAct);
  ASSERT_EQ(bar->buffGos.size(), 5u);
  EXPECT_EQ(std::vector<engine::GameObject*>(bar->buffGos.begin(), bar->buffGos.begin() + 3), made);
  EXPECT_EQ(Icons().size(), 5u);
}

TEST_F(TroopBar, ColoursFollowTheStateAndGreyKeepsTheRoundsOutline) {
  auto troop = Infantry("Player", 30);
  const engine::Color normal = bar->normalColor, acted = bar->activedColor, enemy = bar->enemyColor;
  // If two of these colours were equal, the rows below could not tell one state from another.
  ASSERT_NE(normal, acted);
  ASSERT_NE(normal, enemy);
  struct Row {
    const char* what;
    int state;
    // The outline of the rounds has its own column because the acted state repaints every other
    // part and leaves this one as it was.
    engine::Color paint, roundOutline;
  };
  // Each row starts from the enemy colours so that a part left unpainted shows.
  const Row rows[] = {
      {"may act", SoilderItemHealth::kMayAct, normal, normal},
      {"acted", SoilderItemHealth::kActed, acted, enemy},
      {"another tribe", SoilderItemHealth::kEnemy, enemy, enemy},
      {"unknown state", 9, enemy, enemy},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    bar->SetEnemy();
    health->Refresh(troop->Health, r.state);
    EXPECT_EQ(bar->lvTxt->color, r.paint);
    EXPECT_EQ(bar->hpImg->color, r.paint);
    EXPECT_EQ(bar->numTxt->outlineColor, r.paint);
    EXPECT_EQ(bar->outlineHead->color, r.paint);
    EXPECT_EQ(bar->outlineBar->color, r.paint);
    EXPECT_EQ(bar->lastRoundTxt->outlineColor, r.roundOutline);
  }
}

TEST_F(TroopBar, TheStateComesFromTheTribeAndTheTurn) {
  auto own = Infantry("Player", 30);
  EXPECT_EQ(SoilderItemHealth::StateOf(*own), SoilderItemHealth::kMayAct);
  // The flag is written directly, so StateOf is tested on the stored value and not through the
  // ActionDone setter.
  own->_activeDone = true;
  EXPECT_EQ(SoilderItemHealth::StateOf(*own), SoilderItemHealth::kActed);
  // This overload takes the troop itself and works out the state, where the other tests pass
  // health and state.
  health->Refresh(*own);
  EXPECT_EQ(bar->hpImg->color, bar->activedColor);
  Hero("hero-2", "h1", "Party1");
  auto other = Troop(1500000002, "Party1", Dot(6, 6), 20, "hero-2");
  // The other tribe's troop has acted too, which shows that the tribe decides before the turn
  // does.
  other->_activeDone = true;
  EXPECT_EQ(SoilderItemHealth::StateOf(*other), SoilderItemHealth::kEnemy);
  health->Refresh(*other);
  EXPECT_EQ(bar->hpImg->color, bar->enemyColor);
  EXPECT_EQ(bar->numTxt->text, "20");
}

}  // namespace
