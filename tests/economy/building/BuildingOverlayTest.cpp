// What a building view draws from its record: the overlay per state, the mirror, the health bar,
// the kinds' overlays and dressing, and a Broken record left as it was.
#include "economy/pasture/PastureData.h"
#include "economy/production/ProductionData.h"
#include "tests/economy/building/BuildingViewWorld.h"

namespace buildingviewtest {
namespace {

// Tests of how a building's view follows its record. Each test adds records and sets their fields
// first, then calls StartOver, and only then fetches the view by its map id with View and reads
// its UI parts, sprites and colours. Later changes to a record reach the view through Refresh,
// OnSpwan or a state change such as StartIdle, so a test that edits a record must trigger one of
// these before it checks the picture again.
class BuildingOverlay : public BuildingViewWorld {
 protected:
  void SetUp() override {
    BuildingViewWorld::SetUp();
    AddTotem(1, "Player", Dot(3, 3), 0, 19, 0, 19);
  }
  // Construction and upgrade share this one bar, so the state alone decides which way it runs.
  static float Fill(BuildingItem* v) { return v->ui->buildingAndUpProgressBar->fillAmount; }
};

// FinishTime counts the weeks still to go out of TargetTime. With 3 of 4 left, construction shows
// the part done, (4 - 3) / 4 = 0.25, while an upgrade shows the part left, 3 / 4 = 0.75. The text
// gives the time left, and four weeks read as one month.
TEST_F(BuildingOverlay, ConstructionFillsTheBarAnUpgradeEmptiesIt) {
  const struct {
    const char* what;
    BuildingState state;
    int finish, target;
    float fill;
    const char* text;
    const char* picture;
  } cases[] = {
      {"construction just begun", BuildingState::Building, 4, 4, 0, "1月", "icons/building"},
      {"construction one week in", BuildingState::Building, 3, 4, 0.25f, "3周", "icons/building"},
      {"upgrade just begun", BuildingState::Uping, 4, 4, 1, "1月", "icons/uping"},
      {"upgrade one week in", BuildingState::Uping, 3, 4, 0.75f, "3周", "icons/uping"},
  };
  int mid = 500;
  for (const auto& c : cases) {
    // Ids run 500, 510, 520, 530, and the integer division turns them into columns 3, 7, 11 and
    // 15, so the houses stand apart on one row.
    auto b = AddBuilding<HouseData>("house", mid, Dot(3 + (mid - 500) / 10 * 4, 6), c.state);
    b->FinishTime = c.finish;
    b->TargetTime = c.target;
    mid += 10;
  }
  StartOver(Dot(8, 6));
  // The second loop walks the same ids in the same order, so the counter has to restart or each
  // case would be checked against another's view.
  mid = 500;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BuildingItem* v = View(mid);
    mid += 10;
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(OverlayShown(v));
    EXPECT_TRUE(v->ui->buildingAndUpingGo->activeSelf());
    EXPECT_FALSE(v->ui->filishBuildingAndUpingGo->activeSelf());
    EXPECT_FLOAT_EQ(Fill(v), c.fill);
    EXPECT_EQ(v->ui->buildProgressTxt->text, c.text);
    EXPECT_EQ(v->ui->targetBuildingImg->sprite, c.picture);
  }
}

TEST_F(BuildingOverlay, AFinishedConstructionShowsTheAcceptMarkerUntilAccepted) {
  auto b = AddBuilding<HouseData>("house", 500, Dot(6, 6), BuildingState::FilishBuilding);
  StartOver(Dot(6, 6));
  BuildingItem* v = View(500);
  EXPECT_TRUE(v->ui->filishBuildingAndUpingGo->activeSelf());
  EXPECT_FALSE(v->ui->buildingAndUpingGo->activeSelf());
  // The click changes the record's state, and the marker must go without the test calling Refresh.
  v->OnClick();
  EXPECT_EQ(b->State, BuildingState::Idle);
  EXPECT_FALSE(v->ui->filishBuildingAndUpingGo->activeSelf()) << "the accept re-binds the view";
}

// The mirror is checked in both directions on one pooled object: a flip left by the previous owner
// must be cleared, and a flip set later must appear.
TEST_F(BuildingOverlay, AFlippedBuildingIsMirroredAfterEveryRefreshAlsoWhenItsObjectIsReused) {
  auto flipped = AddBuilding<HouseData>("house", 500, Dot(6, 6));
  flipped->IsFlip = true;
  auto plain = AddBuilding<HouseData>("house", 510, Dot(12, 6));
  StartOver(Dot(9, 6));
  BuildingItem* a = View(500);
  EXPECT_TRUE(a->body->flipX);
  EXPECT_FALSE(View(510)->body->flipX);
  // Demolishing the flipped one returns its object; the next house of the template takes it.
  engine::GameObject* object = a->gameObject();
  // The object has to be back in the pool before the next house is loaded, otherwise that house
  // could not receive it.
  a->StartCrash(0);
  auto next = AddBuilding<HouseData>("house", 520, Dot(6, 12));
  GameManager::Init();
  MapItem* reused = MapManager::Instance->LoadOneMapItem(next, false);
  ASSERT_NE(reused, nullptr);
  // Without this match the next check would prove little, since a fresh object was never flipped.
  EXPECT_EQ(reused->gameObject(), object) << "the pool hands the same object out again";
  EXPECT_FALSE(static_cast<BuildingItem*>(reused)->body->flipX);
  next->IsFlip = true;
  // Setting IsFlip only changes the record; going idle is what makes the bound view draw it.
  next->StartIdle(9999);
  EXPECT_TRUE(static_cast<BuildingItem*>(reused)->body->flipX);
}

// Both edits would show if the view were redrawn: the bar would move to (4 - 1) / 4 = 0.75 and the
// body would be mirrored. The old 0.25 and the unflipped body prove that binding a Broken record
// skips the drawing.
TEST_F(BuildingOverlay, ABrokenRecordIsNotRedrawn) {
  auto b = AddBuilding<HouseData>("house", 500, Dot(6, 6), BuildingState::Building);
  b->FinishTime = 3;
  b->TargetTime = 4;
  StartOver(Dot(6, 6));
  BuildingItem* v = View(500);
  ASSERT_FLOAT_EQ(Fill(v), 0.25f);
  b->FinishTime = 1;
  b->IsFlip = true;
  b->State = BuildingState::Broken;
  v->OnSpwan(b);
  EXPECT_FLOAT_EQ(Fill(v), 0.25f);
  EXPECT_FALSE(v->body->flipX);
}

TEST_F(BuildingOverlay, TheHealthBarShowsOnlyBelowFullHitPoints) {
  auto b = AddBuilding<HouseData>("house", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  BuildingItem* v = View(500);
  HealthBar* bar = v->Health->barUI;
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  // One point lost is the smallest damage that must bring up the bar; the 0.99 fill follows from a
  // full value of 100.
  b->Health()->Hp(99);
  v->Refresh();
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_EQ(bar->numTxt->text, "99");
  EXPECT_FLOAT_EQ(bar->hpImg->fillAmount, 0.99f);
}

TEST_F(BuildingOverlay, TheStandInNamesTheBuildingInItsTribesColourFrostedInWinter) {
  AddBuilding<HouseData>("house", 500, Dot(6, 6));
  StartOver(Dot(6, 6));
  BuildingItem* v = View(500);
  EXPECT_EQ(v->body->label, "民居");
  EXPECT_TRUE(v->body->missingArt());
  EXPECT_EQ(v->body->sprite, "Art/buildings/house");
  EXPECT_EQ(v->body->placeholderColor, PlaceholderViews::TribeColour("Player"));
  // The season comes from the game clock, not from the record, so the view needs a Refresh to pick
  // up the winter art and colour.
  GameManager::pdata->gameTime = GameTime(1, 12, 1, 1);
  v->Refresh();
  EXPECT_EQ(v->body->sprite, "Art/buildings/house_winter");
  EXPECT_EQ(v->body->placeholderColor, PlaceholderViews::Frosted(PlaceholderViews::TribeColour("Player")));
  EXPECT_EQ(v->bg->GetComponent<engine::SpriteRenderer>()->sprite, "Art/ground/winter");
}

TEST_F(BuildingOverlay, AHouseShowsRecruitingOffOrItsFillUntilFull) {
  Write("Configs/HouseConfig.txt", "id\tprefab\tlv\tmax\nId\tPrefabId\tLv\tMaxPopulation\n1\thouse\t1\t40\n");
  // Drops the tables already read, so that the capacity of 40 written above is the one in force.
  KivaConfigReader::ConfigReader::Reset();
  auto off = AddBuilding<HouseData>("house", 500, Dot(6, 6));
  auto on = AddBuilding<HouseData>("house", 510, Dot(12, 6));
  on->isOn = true;
  StartOver(Dot(9, 6));
  auto* offUi = dynamic_cast<HouseUI*>(View(500)->ui);
  auto* onUi = dynamic_cast<HouseUI*>(View(510)->ui);
  ASSERT_TRUE(offUi && onUi);
  EXPECT_TRUE(offUi->isOffGo->activeSelf());
  EXPECT_FALSE(offUi->workingGo->activeSelf());
  EXPECT_FALSE(onUi->isOffGo->activeSelf());
  // The fills below rest on this capacity: 10 of 40 gives 0.25, and 40 of 40 counts as full.
  ASSERT_EQ(on->MaxPopulation(), 40);
  on->currentPopulation = 10;
  View(510)->Refresh();
  EXPECT_TRUE(onUi->workingGo->activeSelf());
  EXPECT_FLOAT_EQ(onUi->workingBar->fillAmount, 0.25f);
  on->currentPopulation = 40;
  View(510)->Refresh();
  EXPECT_FALSE(onUi->workingGo->activeSelf()) << "a full house hides its bar";
}

TEST_F(BuildingOverlay, AnIronHouseAtWorkShowsTheSmokeOfItsLevelAndHidesItWhenDone) {
  auto iron = AddBuilding<IronHouseData>("ironhouse", 500, Dot(6, 6), BuildingState::Working);
  // Level 3 lies between the thresholds: it lights the first two smoke pieces but not the third.
  iron->Lv = 3;
  iron->currentProduction = std::make_shared<MaterialData>("iron");
  iron->FinishTime = 2;
  iron->TargetTime = 4;
  StartOver(Dot(6, 6));
  auto* v = View<BuildingIronHouse>(500);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->smokingPair.size(), 3u);
  EXPECT_TRUE(v->smokingPair[0].Go.get()->activeSelf());
  EXPECT_TRUE(v->smokingPair[1].Go.get()->activeSelf());
  EXPECT_FALSE(v->smokingPair[2].Go.get()->activeSelf()) << "the level-5 piece";
  auto* ui = dynamic_cast<ProductionBuildingUi*>(v->ui);
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->workingGo->activeSelf());
  EXPECT_FLOAT_EQ(ui->workingBar->fillAmount, 0.5f);
  EXPECT_EQ(ui->workingTxt->text, "2周");
  EXPECT_EQ(ui->targetWorkImg->sprite, "Art/goods/iron");
  EXPECT_FALSE(ui->workHeroGo->activeSelf()) << "no hero at work";
  // The product is cleared along with the work, and going idle must then hide the smoke at every
  // level, including the two pieces shown before.
  iron->currentProduction = nullptr;
  iron->StartIdle(9999);
  for (const auto& p : v->smokingPair) EXPECT_FALSE(p.Go.get()->activeSelf());
}

// The shipped pasture and iron house carry the pieces their dressing shows by level: the
// pasture's sheds, fences, hay, trough and tower, the iron house's yard pieces.
TEST_F(BuildingOverlay, TheShippedPastureAndIronHouseShowTheirLevelsPieces) {
  // Pieces mostly add up with the level, but at level 4 the pasture swaps bar1 for bar2 and prop
  // for bigstateProp. In the iron house i12 is present from level 1, ahead of its number.
  const struct {
    int lv;
    const char* pasture;
    const char* iron;
  } cases[] = {
      {1, "h1 bar1 prop", "i1 i2 i3 i4 i12"},
      {2, "h1 h2 bar1 prop", "i1 i2 i3 i4 i5 i6 i12"},
      {3, "h1 h2 h3 bar1 prop", "i1 i2 i3 i4 i5 i6 i7 i8 i9 i12"},
      {4, "h1 h2 h3 h4 bar2 bigstateProp", "i1 i2 i3 i4 i5 i6 i7 i8 i9 i10 i11 i12"},
      {5, "h1 h2 h3 h4 h5 bar2 bigstateProp tower", "i1 i2 i3 i4 i5 i6 i7 i8 i9 i10 i11 i12 i13 i14"},
  };
  const char* pastureParts[] = {"h1", "h2", "h3", "h4", "h5", "bar1", "bar2", "prop", "bigstateProp", "tower"};
  std::vector<std::string> ironParts;
  for (int i = 1; i <= 14; ++i) ironParts.push_back("i" + std::to_string(i));
  // Joins the names of the active parts with spaces in the order of the given list, so the
  // expected strings must keep that order too. A part absent from the template fails by name and
  // the loop goes on; a fatal ASSERT cannot be used here because the lambda returns a value.
  auto shown = [](engine::GameObject* view, const auto& names) {
    std::string out;
    for (const auto& name : names) {
      engine::GameObject* part = view->Find(name);
      EXPECT_NE(part, nullptr) << name;
      if (part && part->activeSelf()) out += (out.empty() ? "" : " ") + std::string(name);
    }
    return out;
  };
  int mid = 500;
  for (const auto& c : cases) {
    // Each level takes 20 ids: the pasture gets the first and the iron house the one 10 higher, in
    // the same column but on another row. For id 540 the column is 3 + 40 / 20 * 3 = 9.
    AddBuilding<PastureData>("pasture1", mid, Dot(3 + (mid - 500) / 20 * 3, 6))->Lv = c.lv;
    AddBuilding<IronHouseData>("ironhouse", mid + 10, Dot(3 + (mid - 500) / 20 * 3, 10))->Lv = c.lv;
    mid += 20;
  }
  StartOver(Dot(9, 8));
  mid = 500;
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.lv));
    BuildingItem* pasture = View(mid);
    BuildingItem* iron = View(mid + 10);
    mid += 20;
    ASSERT_NE(pasture, nullptr);
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(shown(pasture->gameObject(), pastureParts), c.pasture);
    EXPECT_EQ(shown(iron->gameObject(), ironParts), c.iron);
  }
}

// The test adds no warehouse, so the wheat has nowhere to go. The refused click must leave both
// the finished state and the product in place, or the harvest would be lost.
TEST_F(BuildingOverlay, CollectingWithoutRoomTipsAndKeepsTheProduct) {
  auto field = AddBuilding<FieldData>("field1", 500, Dot(6, 6), BuildingState::FilishSth);
  field->currentProduction = std::make_shared<PlantData>("wheat");
  field->FinishTime = 999;
  StartOver(Dot(6, 6));
  View(500)->OnClick();
  Step(15);
  EXPECT_TRUE(Shows("仓库不足"));
  EXPECT_EQ(field->State, BuildingState::FilishSth);
  ASSERT_NE(field->currentProduction, nullptr);
}

}  // namespace
}  // namespace buildingviewtest
