// Which figures the spawners make for a record: how many, where, in which state, and for whom.
#include "core/services/DevelopHelper.h"
#include "engine/DevLog.h"
#include "economy/actors/ActorPerformance.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/field/FieldData.h"
#include "economy/field/FieldPerformance.h"
#include "economy/market/MarketData.h"
#include "economy/pasture/PastureData.h"
#include "economy/production/ProductionData.h"
#include "tests/economy/actors/ActorWorld.h"

namespace actortest {
namespace {

using engine::Vec3;

// Feeds building records to the spawners and checks the figures that Refresh leaves behind:
// number, class, place, state and path. Path points are local to the building, so the fixture puts
// each spawner at kAt and W gives the world point to expect; a building at the origin would hide a
// forgotten offset. Most tests refresh one spawner several times, which also shows that the new
// figures replace the old ones. The counting and point-collecting rules are static functions and
// are checked directly with tables.
const Vec3 kAt{100, 50, 0};
// The points differ only in x and are all distinct, so a wrong order or a swapped point shows in a
// comparison.
const Vec3 a{1, 0, 0}, b{2, 0, 0}, c{3, 0, 0}, d{4, 0, 0}, e{5, 0, 0};

// Only the offset is added, with no rotation or scale: W(b) is {102, 50, 0}.
Vec3 W(Vec3 p) { return {kAt.x + p.x, kAt.y + p.y, kAt.z + p.z}; }

class Spawners : public ActorWorld {
 protected:
  // The object is moved before the component is added, so the component finds its building at kAt
  // from the start. The caller still has to fill in the template path and the points before
  // Refresh.
  template <class T>
  static T* Spawner() {
    engine::GameObject* go = engine::GameObject::Create("building");
    go->SetPosition(kAt);
    return go->AddComponent<T>();
  }
  // A figure of another class records a failure and is left out, so the size of the result counts
  // only matching figures and the test can go on.
  template <class T>
  static std::vector<T*> FiguresOf(const ActorPerformance& spawner) {
    std::vector<T*> out;
    for (ActorAnimator* f : spawner.Figures()) {
      auto* t = dynamic_cast<T*>(f);
      EXPECT_NE(t, nullptr) << "every figure is of the spawner's class";
      if (t) out.push_back(t);
    }
    return out;
  }
};

TEST_F(Spawners, AHouseShowsOneVillagerPerTwentyPeopleFromOneToFive) {
  struct Row {
    int people;
    int figures;
  };
  // The rows fit people / 20 rounded down, at least one if anybody lives there and at most five:
  // 19 gives 0, raised to 1; 99 gives 4; 400 gives 20, cut to 5.
  const Row rows[] = {{0, 0}, {1, 1}, {19, 1}, {20, 1}, {40, 2}, {99, 4}, {100, 5}, {400, 5}};
  for (const Row& r : rows) EXPECT_EQ(HouseActorPerformance::FigureCount(r.people), r.figures) << r.people;

  auto mine = Building<HouseData>("house", 10, true);
  auto theirs = Building<HouseData>("house", 11, false);
  Start();
  auto* spawner = Spawner<HouseActorPerformance>();
  spawner->manGo = "building2d/actors/houseMan";
  spawner->actorPathes = {a, b, c};
  // The same spawner serves all rows, so the count also proves that earlier villagers are gone:
  // after the row with one figure, 40 people must give 2 and not 3.
  for (const Row& r : rows) {
    mine->currentPopulation = r.people;
    spawner->Refresh(mine);
    const auto men = FiguresOf<HouseMan>(*spawner);
    ASSERT_EQ(static_cast<int>(men.size()), r.figures) << r.people;
    for (HouseMan* man : men) {
      EXPECT_EQ(man->positions, (std::vector<Vec3>{W(a), W(b), W(c)}));
      const Vec3 p = man->gameObject()->position();
      // Which of the points a villager starts from is left open, so any of the three is accepted.
      EXPECT_TRUE(p == W(a) || p == W(b) || p == W(c));
      EXPECT_EQ(man->State, ActorState::idle);
      EXPECT_EQ(man->gameObject()->parent(), nullptr) << "figures are scene objects of their own";
    }
  }
  // A refresh for another tribe's house removes the old villagers and makes none.
  mine->currentPopulation = 100;
  spawner->Refresh(mine);
  ASSERT_EQ(spawner->Figures().size(), 5u);
  theirs->currentPopulation = 100;
  spawner->Refresh(theirs);
  EXPECT_TRUE(spawner->Figures().empty());
  // The foreign record is still taken over although it gets no figures. The spawner's reference
  // has to be locked before it can be compared.
  EXPECT_EQ(spawner->data.lock(), theirs);
}

// An entry holds a level, the points it adds and the points it takes away. Levels are visited
// downwards whatever the order of the list, so an entry can only take away points that a higher
// level, or the entry itself, has put there.
TEST_F(Spawners, MarketPointsGoFromItsLevelDownToZero) {
  using P = ActorLvPosPair;
  struct Row {
    const char* name;
    std::vector<P> pairs;
    int lv;
    std::vector<Vec3> points;
  };
  // In the second row level 1 adds c and d, then level 0 adds a and takes c, leaving d, a. In the
  // third, level 2 asks to remove a before level 0 has added it, so a stays.
  const Row rows[] = {
      {"level 1 then level 0", {{0, {a, b}, {}}, {1, {c}, {}}}, 1, {c, a, b}},
      {"a lower level removes what a higher one added", {{1, {c, d}, {}}, {0, {a}, {c}}}, 1, {d, a}},
      {"a higher level cannot remove a lower level's point", {{2, {d}, {a}}, {0, {a}, {}}}, 2, {d, a}},
      {"only the first entry of a level", {{1, {c}, {}}, {1, {d}, {}}, {0, {a}, {}}}, 1, {c, a}},
      {"one removal takes the first equal point only", {{1, {a}, {}}, {0, {a}, {a}}}, 1, {a}},
      {"levels above the market's are left out", {{0, {a}, {}}, {3, {e}, {}}}, 2, {a}},
      {"no entries", {}, 4, {}},
  };
  for (const Row& r : rows) EXPECT_EQ(MarketActorPerformance::CollectPoints(r.pairs, r.lv), r.points) << r.name;
}

TEST_F(Spawners, AnOpenMarketOfThePlayerHasItsTraders) {
  auto market = Building<MarketData>("market", 10, true, 1);
  auto other = Building<MarketData>("market", 11, false, 1);
  Start();
  auto* spawner = Spawner<MarketActorPerformance>();
  spawner->manGo = "building2d/actors/marketMan";
  // At level 1 this gives c and d, then a and b with d taken away: three points, hence three
  // traders in the order c, a, b.
  spawner->actorPathes = {{1, {c, d}, {}}, {0, {a, b}, {d}}};
  spawner->Refresh(market);
  EXPECT_TRUE(spawner->Figures().empty()) << "a closed market";
  market->IsOn = true;
  spawner->Refresh(market);
  std::vector<Vec3> at;
  for (MarketMan* man : FiguresOf<MarketMan>(*spawner)) at.push_back(man->gameObject()->position());
  EXPECT_EQ(at, (std::vector<Vec3>{W(c), W(a), W(b)}));
  // The other market is opened first, so its owner is the only reason left for showing nobody.
  other->IsOn = true;
  spawner->Refresh(other);
  EXPECT_TRUE(spawner->Figures().empty()) << "another tribe's market";
}

TEST_F(Spawners, PasturePointsAreEveryLevelZeroEntryAndTheFirstOfItsLevel) {
  using P = ActorPathPair;
  struct Row {
    const char* name;
    std::vector<P> pairs;
    int lv;
    std::vector<Vec3> points;
  };
  // Unlike the market, the list is read in its own order and reading stops at the first entry of
  // the pasture's level. In the third row a and b are collected, {3, {d}} ends the walk and {3,
  // {e}} is never reached.
  const Row rows[] = {
      {"level 0 then its own", {{0, {a}}, {1, {b}}, {2, {c}}}, 1, {a, b}},
      {"level 0 entries after its own one are not reached", {{2, {c}}, {0, {a}}}, 2, {c}},
      {"every level-0 entry before it", {{0, {a}}, {0, {b}}, {3, {d}}, {3, {e}}}, 3, {a, b, d}},
      {"no entry of its level", {{0, {a}}, {1, {b}}}, 4, {a}},
  };
  for (const Row& r : rows) EXPECT_EQ(PastrueActorPerformance::CollectPoints(r.pairs, r.lv), r.points) << r.name;
}

TEST_F(Spawners, AWorkingPastureShowsItsLevelPlusOneAnimalsUpToFour) {
  auto pasture = Building<PastureData>("pasture1", 10, true, 1);
  Start();
  auto* spawner = Spawner<PastrueActorPerformance>();
  // Level 1 collects a, b, c for 2 animals; level 3 skips the level-1 entry and collects a, b, c,
  // d for 4. Level 5 has five points but still 4 animals, so the number of points does not set the
  // count.
  spawner->actorPathes = {{0, {a, b}}, {1, {c}}, {3, {c, d}}, {5, {c, d, e}}};
  spawner->Refresh(pasture);
  EXPECT_TRUE(spawner->Figures().empty()) << "an idle pasture";
  pasture->State = BuildingState::Working;
  // The name of the production picks the animal's template below building2d/animal/, so a working
  // state alone does not say what to show.
  pasture->currentProduction = std::make_shared<ProductionData>("sheep");
  struct Row {
    int lv;
    int animals;
  };
  for (const Row& r : {Row{1, 2}, Row{3, 4}, Row{5, 4}}) {
    pasture->Lv = r.lv;
    spawner->Refresh(pasture);
    const auto animals = FiguresOf<AnimalActor>(*spawner);
    ASSERT_EQ(static_cast<int>(animals.size()), r.animals) << r.lv;
    const std::vector<Vec3> points = spawner->World(PastrueActorPerformance::CollectPoints(spawner->actorPathes, r.lv));
    for (std::size_t i = 0; i < animals.size(); ++i) {
      // Each animal begins at the point of its own index and then walks the whole round from the
      // first point. Animal 1 at level 1 therefore gets b, a, b, c.
      std::vector<Vec3> walk{points[i]};
      walk.insert(walk.end(), points.begin(), points.end());
      EXPECT_EQ(animals[i]->path, walk) << "animal " << i << " at level " << r.lv;
    }
  }
  // An animal without a template: none, and a developer note naming the path.
  std::vector<std::string> notes;
  engine::DevLog::SetSink([&](engine::DevLog::Level, const std::string& m) { notes.push_back(m); });
  pasture->currentProduction = std::make_shared<ProductionData>("dragon");
  spawner->Refresh(pasture);
  // The sink writes into the local list by reference, so it is taken out before that list goes
  // away.
  engine::DevLog::SetSink(nullptr);
  EXPECT_TRUE(spawner->Figures().empty());
  EXPECT_TRUE(stateworld::AnyContains(notes, "building2d/animal/dragon没有实例化出来"));
}

TEST_F(Spawners, ASacrificeHasFiveDancersTheFifthMirrored) {
  Start();
  auto totem = GameManager::GetTotem<TotemData>(1);
  ASSERT_NE(totem, nullptr);
  auto* spawner = Spawner<TotemActorPerformance>();
  spawner->manGo = "building2d/actors/totemMan";
  // There is one point more than there are dancers, so the count of five comes from the spawner
  // and not from the length of the list.
  spawner->actorPathes = {a, b, c, d, e, {6, 0, 0}};
  spawner->Refresh(totem);
  EXPECT_TRUE(spawner->Figures().empty()) << "an idle totem";
  totem->State = BuildingState::Working;
  spawner->Refresh(totem);
  const auto men = FiguresOf<TotemMan>(*spawner);
  ASSERT_EQ(men.size(), 5u);
  const Vec3 points[] = {a, b, c, d, e};
  for (std::size_t i = 0; i < men.size(); ++i) {
    EXPECT_EQ(men[i]->gameObject()->position(), W(points[i]));
    EXPECT_EQ(men[i]->State, ActorState::dance);
    EXPECT_EQ(men[i]->gameObject()->mirror, i == 4) << i;
  }
  auto theirs = GameManager::GetTotem<TotemData>(2);
  // The other tribe's totem is set to work too; without that, an empty result would only repeat
  // the idle case.
  theirs->State = BuildingState::Working;
  spawner->Refresh(theirs);
  EXPECT_TRUE(spawner->Figures().empty()) << "another tribe's sacrifice";
}

TEST_F(Spawners, TreesAndStonesAtWorkHaveTwoWorkersTheSecondMirrored) {
  auto tree = Building<AssetMonoData>("tree1", 10, true);
  auto stone = Building<AssetMonoData>("stone1", 11, true);
  Start();
  auto* fellers = Spawner<TreeActorPerformace>();
  fellers->manGo = "building2d/actors/treeMan";
  // Three points for the trees and two for the stones must both give two workers, so the third
  // tree point stays unused.
  fellers->actorPathes = {a, b, c};
  auto* diggers = Spawner<StoneActorPerformance>();
  diggers->manGo = "building2d/actors/stoneMan";
  diggers->actorPathes = {a, b};
  fellers->Refresh(tree);
  diggers->Refresh(stone);
  EXPECT_TRUE(fellers->Figures().empty());
  EXPECT_TRUE(diggers->Figures().empty());
  // The same spawners are refreshed again with only the state changed, so the workers appear
  // because of Working and nothing else.
  tree->State = stone->State = BuildingState::Working;
  fellers->Refresh(tree);
  diggers->Refresh(stone);
  const auto cutters = FiguresOf<TreeMan>(*fellers);
  const auto miners = FiguresOf<StoneMan>(*diggers);
  ASSERT_EQ(cutters.size(), 2u);
  ASSERT_EQ(miners.size(), 2u);
  EXPECT_EQ(cutters[0]->State, ActorState::fell);
  EXPECT_EQ(miners[0]->State, ActorState::dig);
  EXPECT_FALSE(cutters[0]->gameObject()->mirror);
  EXPECT_TRUE(cutters[1]->gameObject()->mirror);
  EXPECT_TRUE(miners[1]->gameObject()->mirror);
  EXPECT_EQ(cutters[1]->gameObject()->position(), W(b));
}

// Fields keep their workers in a pool of object references instead of the figure list the other
// spawners offer, so these tests need their own way to read them.
class FieldWorkers : public Spawners {
 protected:
  // The second path is the first one reversed, so a worker's first point tells which path was
  // used: a for one, e for the other. The resting places differ in y and cannot be mistaken for
  // path points.
  FieldPerformance* Dressing() {
    auto* field = Spawner<FieldPerformance>();
    field->manGo = "building2d/actors/fieldMan";
    field->manPath = {a, b, c, d, e};
    field->manSildePath = {e, d, c, b, a};
    field->sitPos = {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}};
    return field;
  }
  // A reference that no longer leads to an object is skipped, as is an object without the worker
  // component, so the size counts only workers that are really there.
  static std::vector<FieldMan*> Workers(const FieldPerformance& f) {
    std::vector<FieldMan*> out;
    for (const engine::ObjectRef& ref : f._menPool)
      if (engine::GameObject* go = ref.get())
        if (auto* man = go->GetComponent<FieldMan>()) out.push_back(man);
    return out;
  }
};

TEST_F(FieldWorkers, AWorkingFieldShowsItsLevelInWorkersUpToFourForEveryTribe) {
  auto mine = Building<FieldData>("field1", 10, true, 6);
  auto theirs = Building<FieldData>("field1", 11, false, 2);
  Start();
  auto* field = Dressing();
  field->Refresh(mine);
  EXPECT_TRUE(field->_menPool.empty()) << "an idle field";
  mine->State = theirs->State = BuildingState::Working;
  // TargetTime minus FinishTime is 1 here and the first path is expected; further down it is 5 - 3
  // = 2 and the second path is.
  mine->TargetTime = 5;
  mine->FinishTime = 4;
  field->Refresh(mine);
  auto men = Workers(*field);
  ASSERT_EQ(men.size(), 4u) << "level 6 still shows four";
  // Every worker but the last stays at a single point, the one of his own index.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(men[i]->path, (std::vector<Vec3>{W(field->manPath[i])}));
  // The last worker gets his own point and then the path from that same point to its end, which is
  // why d appears twice.
  EXPECT_EQ(men[3]->path, (std::vector<Vec3>{W(d), W(d), W(e)})) << "the last one walks the rest";
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(men[i]->sleepPosition, W(field->sitPos[i]));

  // Another tribe's field, two rounds into the work: the second path.
  engine::World::Frame(kFrame);
  theirs->TargetTime = 5;
  theirs->FinishTime = 3;
  field->Refresh(theirs);
  engine::World::Frame(kFrame);
  men = Workers(*field);
  ASSERT_EQ(men.size(), 2u);
  EXPECT_EQ(men[0]->path, (std::vector<Vec3>{W(e)}));
  // With two workers the last has index 1 on the reversed path: d first, then d, c, b, a.
  EXPECT_EQ(men[1]->path, (std::vector<Vec3>{W(d), W(d), W(c), W(b), W(a)}));
}

}  // namespace
}  // namespace actortest
