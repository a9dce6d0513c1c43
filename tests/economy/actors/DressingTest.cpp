// The dressings: level pieces in the owner's colour, the market's, pasture's, iron house's and
// field's pieces by level, the house spots by level and winter, and their spawners called.
#include <nlohmann/json.hpp>

#include "core/rules/DataConstructor.h"
#include "economy/building/StandardBuildingPerformance.h"
#include "economy/field/FieldData.h"
#include "economy/field/FieldPerformance.h"
#include "economy/house/BuildingHousePosition.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/ironhouse/IronhousePerformance.h"
#include "economy/market/MarketData.h"
#include "economy/market/MarketPerformance.h"
#include "economy/pasture/PastureData.h"
#include "economy/pasture/PastruePereformance.h"
#include "economy/warehouse/WarehousePosition.h"
#include "engine/render/SpriteRenderer.h"
#include "map/background/ColoredItem.h"
#include "tests/economy/actors/ActorWorld.h"

namespace actortest {
namespace {

// Refreshes building dressings with a record at chosen levels and compares the pieces left active,
// and their pictures, with tables. Each test hangs named pieces below one view object, adds the
// dressing to that view and places a building through ActorWorld. It then calls Start, changes the
// level or the month and calls Refresh again, since a change to the record shows only after that.
// Piece builds pieces that can take a tribe's colour, Plain those whose picture the dressing sets
// itself or leaves alone.
const char* kColourPics[] = {"orange", "purple", "blue", "green"};

class Dressings : public ActorWorld {
 protected:
  engine::GameObject* root = nullptr;
  void SetUp() override {
    ActorWorld::SetUp();
    root = engine::GameObject::Create("view");
  }
  // A piece below the view with a picture per tribe colour.
  engine::GameObject* Piece(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    // A starting picture unlike all the colours, so a match with the owner's colour proves that
    // the piece was tinted.
    go->AddComponent<engine::SpriteRenderer>()->sprite = "template";
    auto* c = go->AddComponent<ColoredItemPerformance>();
    c->organge = kColourPics[0];
    c->purper = kColourPics[1];
    c->blue = kColourPics[2];
    c->green = kColourPics[3];
    // The game starts in month 3 and the tests with coloured pieces never change it, so "snowy"
    // would only turn up if the season were read wrongly.
    c->organgeWinter = c->purperWinter = c->blueWinter = c->greenWinter = "snowy";
    return go;
  }
  engine::GameObject* Plain(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    go->AddComponent<engine::SpriteRenderer>();
    return go;
  }
  static std::string Pic(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->sprite; }
  // The colour's number is used as an index, so kColourPics must stay in the order of the colour
  // enum.
  static std::string ColourPic(MapItemData& d) { return kColourPics[static_cast<int>(d.BuildingColor())]; }
  // The names of the pieces shown, in the order given.
  static std::string Shown(const std::vector<engine::GameObject*>& pieces) {
    // Joins the names of active pieces with single spaces. They follow the order of the argument
    // and not the order in which they were shown, which keeps the tables stable.
    std::string out;
    for (engine::GameObject* p : pieces)
      if (p->activeSelf()) out += (out.empty() ? "" : " ") + p->name;
    return out;
  }
};

TEST_F(Dressings, AWarehousePieceOpensAtItsLevelAndClosesAtAnother) {
  auto* A = Piece("A");
  auto* B = Piece("B");
  auto* C = Piece("C");
  auto* dressing = root->AddComponent<WarehousePosition>();
  // A opens at 1 and closes at 4, B opens at 3 and has no closing level. Level 3 therefore shows
  // both and level 4 only B, which is still there at 9, a level without any entry.
  dressing->opens = {{1, {A}}, {3, {B}}};
  dressing->closes = {{4, {A}}, {1, {C}}};
  auto store = Building<WareHouseData>("warehouse", 10, true);
  auto house = Building<HouseData>("house", 11, true, 5);
  Start();
  struct Row {
    int lv;
    const char* shown;
  };
  // Opened at a, closed at b: shown from a to b - 1; a piece only closed never shows.
  for (const Row& r : {Row{0, ""}, Row{1, "A"}, Row{2, "A"}, Row{3, "A B"}, Row{4, "B"}, Row{9, "B"}}) {
    store->Lv = r.lv;
    dressing->Refresh(store);
    EXPECT_EQ(Shown({A, B, C}), r.shown) << "level " << r.lv;
  }
  EXPECT_EQ(Pic(B), ColourPic(*store)) << "shown pieces take the owner's colour";
  // This house is at level 5, where B would be open, so the empty result comes from the kind of
  // record and not from its level.
  dressing->Refresh(house);
  EXPECT_EQ(Shown({A, B, C}), "") << "any other record shows nothing";
}

TEST_F(Dressings, TheStandardDressingUsesTheSameRuleForAnyBuildingAndCallsItsSpawner) {
  auto* A = Piece("A");
  auto* B = Piece("B");
  auto* dressing = root->AddComponent<StandardBuildingPerformance>();
  auto* spawner = root->AddComponent<HouseActorPerformance>();
  spawner->manGo = "building2d/actors/houseMan";
  spawner->actorPathes = {{1, 0, 0}};
  // A opens at 2 and stays, B is open at 1 and 2: both show at level 2, only A at level 3.
  dressing->opens = {{2, {A}}, {1, {B}}};
  dressing->closes = {{3, {B}}};
  // The dressing reaches the spawner through this field; the test never calls the spawner itself,
  // so the figures counted below come from Refresh.
  dressing->actorPerf = spawner;
  auto house = Building<HouseData>("house", 11, true, 2);
  house->currentPopulation = 45;
  Start();
  dressing->Refresh(house);
  EXPECT_EQ(Shown({A, B}), "A B");
  EXPECT_EQ(spawner->Figures().size(), 2u);
  house->Lv = 3;
  dressing->Refresh(house);
  EXPECT_EQ(Shown({A, B}), "A");
}

TEST_F(Dressings, MarketPiecesComeAndGoWithTheLevel) {
  std::vector<engine::GameObject*> pieces;
  for (int k = 1; k <= 9; ++k) pieces.push_back(Piece("item" + std::to_string(k)));
  auto* dressing = root->AddComponent<MarketPerformance>();
  // The dressing is not handed its pieces but looks them up by name, so item1 to item9 have to
  // exist below the view before it is used.
  dressing->Configure(nlohmann::json::object());
  auto market = Building<MarketData>("market", 10, true, 1);
  Start();
  struct Row {
    int lv;
    const char* shown;
  };
  // Pieces leave as well as come: 1 and 3 go at level 4, and 2 goes at level 6. Pieces 4 and 5
  // arrive at level 2, 6 at 3, 7 and 8 at 4, and 9 at 5.
  const Row rows[] = {
      {1, "item1 item2 item3"},
      {2, "item1 item2 item3 item4 item5"},
      {3, "item1 item2 item3 item4 item5 item6"},
      {4, "item2 item4 item5 item6 item7 item8"},
      {5, "item2 item4 item5 item6 item7 item8 item9"},
      {6, "item4 item5 item6 item7 item8 item9"},
  };
  for (const Row& r : rows) {
    market->Lv = r.lv;
    dressing->Refresh(market);
    EXPECT_EQ(Shown(pieces), r.shown) << "level " << r.lv;
  }
  // The last row left the market at level 6, with pieces 1 to 3 hidden; they carry the owner's
  // colour all the same.
  for (engine::GameObject* p : pieces) EXPECT_EQ(Pic(p), ColourPic(*market)) << p->name << ": hidden ones are tinted too";
}

TEST_F(Dressings, IronHousePiecesFiveToFourteenComeWithTheLevels) {
  std::vector<engine::GameObject*> pieces;
  for (int k = 1; k <= 14; ++k) pieces.push_back(Piece("i" + std::to_string(k)));
  auto* dressing = root->AddComponent<IronhousePerformance>();
  // Here the pieces are handed over as a list and their place in it counts: index 0 is i1, index 6
  // is i7.
  for (engine::GameObject* p : pieces) dressing->items.push_back(p->GetComponent<ColoredItemBase>());
  auto iron = Building<IronHouseData>("ironhouse", 10, true, 1);
  auto house = Building<HouseData>("house", 11, true, 1);
  Start();
  struct Row {
    int lv;
    const char* shown;
  };
  // Pieces 1 to 4 and 12 show in each row. The others join and stay: 5 and 6 at level 2, 7 to 9 at
  // 3, 10 and 11 at 4, 13 and 14 at 5.
  const Row rows[] = {
      {1, "i1 i2 i3 i4 i12"},
      {2, "i1 i2 i3 i4 i5 i6 i12"},
      {3, "i1 i2 i3 i4 i5 i6 i7 i8 i9 i12"},
      {4, "i1 i2 i3 i4 i5 i6 i7 i8 i9 i10 i11 i12"},
      {5, "i1 i2 i3 i4 i5 i6 i7 i8 i9 i10 i11 i12 i13 i14"},
  };
  for (const Row& r : rows) {
    iron->Lv = r.lv;
    dressing->Refresh(iron);
    EXPECT_EQ(Shown(pieces), r.shown) << "level " << r.lv;
  }
  // Another record only tints its pieces.
  for (engine::GameObject* p : pieces) p->SetActive(false);
  dressing->Refresh(house);
  EXPECT_EQ(Pic(pieces[6]), ColourPic(*house));
}

TEST_F(Dressings, PasturePiecesAndHousePicturesByLevelAndWinter) {
  std::vector<engine::GameObject*> h;
  for (int k = 1; k <= 5; ++k) h.push_back(Plain("h" + std::to_string(k)));
  std::vector<engine::GameObject*> objects;
  for (const char* n : {"bar1", "bar2", "prop", "bigstateProp", "tower"}) objects.push_back(Plain(n));
  auto* dressing = root->AddComponent<PastruePereformance>();
  dressing->Configure(nlohmann::json{{"housePic", "hut"}, {"houseMidPic", "mid"}, {"houseWinterPic", "hut_w"}, {"houseWinterMidPic", "mid_w"}});
  auto pasture = Building<PastureData>("pasture1", 10, true, 1);
  Start();
  struct Row {
    int lv;
    const char* houses;
    const char* objects;
  };
  // One house shows per level, up to the five there are. By level 4 the small bar and prop have
  // given way to bar2 and bigstateProp, and the tower joins at 5.
  const Row rows[] = {
      {1, "h1", "bar1 prop"},
      {2, "h1 h2", "bar1 prop"},
      {4, "h1 h2 h3 h4", "bar2 bigstateProp"},
      {5, "h1 h2 h3 h4 h5", "bar2 bigstateProp tower"},
  };
  for (const Row& r : rows) {
    pasture->Lv = r.lv;
    dressing->Refresh(pasture);
    EXPECT_EQ(Shown(h), r.houses) << "level " << r.lv;
    EXPECT_EQ(Shown(objects), r.objects) << "level " << r.lv;
  }
  // Piece k shows the bigger house from level 5 + k.
  pasture->Lv = 7;
  dressing->Refresh(pasture);
  // At level 7 the first piece (from 6) and the second (from 7) show the bigger house, while the
  // third still waits for 8.
  EXPECT_EQ(Pic(h[0]) + " " + Pic(h[1]) + " " + Pic(h[2]), "mid mid hut");
  // Winter swaps in the winter pictures without touching the split by level: the first piece stays
  // the bigger house, the third the small one.
  Month(12);
  dressing->Refresh(pasture);
  EXPECT_EQ(Pic(h[0]) + " " + Pic(h[2]), "mid_w hut_w");
}

TEST_F(Dressings, FieldPiecesByLevel) {
  std::vector<engine::GameObject*> p;
  for (int k = 1; k <= 4; ++k) p.push_back(Plain("p" + std::to_string(k)));
  auto* dressing = root->AddComponent<FieldPerformance>();
  auto field = Building<FieldData>("field1", 10, true, 1);
  Start();
  // Indexed by level less one. Level 1 shows nothing and each level after it adds a piece, until
  // all four stand at level 5; level 6 adds no more.
  const char* shown[] = {"", "p1", "p1 p2", "p1 p2 p3", "p1 p2 p3 p4", "p1 p2 p3 p4"};
  for (int lv = 1; lv <= 6; ++lv) {
    field->Lv = lv;
    dressing->Refresh(field);
    EXPECT_EQ(Shown(p), shown[lv - 1]) << "level " << lv;
  }
}

TEST_F(Dressings, HutSpotsFillInWithTheLevelsAndGrowFromLevelFour) {
  std::vector<engine::GameObject*> spots;
  for (const char* n : kHouseSpotNames) spots.push_back(Plain(n));
  // The tree has a weather picture of its own and no level, so it shows whether Refresh also
  // passes the season on to other parts of the view.
  Plain("centerTree")->AddComponent<SpriteWeather>()->winter = "bare";
  auto* dressing = root->AddComponent<BuildingHousePosition>();
  dressing->Configure(nlohmann::json{{"normalHousePic", "hut"}, {"upHousePic", "big"}, {"normalHouseWinterPic", "hut_w"}, {"upHouseWinterPic", "big_w"}});
  auto house = Building<HouseData>("house", 10, true, 1);
  Start();
  struct Row {
    int month;
    int lv;
    const char* shown;
    const char* pic;
  };
  // Level and season act independently. The level decides which spots show and, from 4 on, the
  // bigger picture; months 1 and 12 turn either picture into its winter form. Level 4 adds no
  // spot, it only changes the picture.
  const Row rows[] = {
      {3, 1, "p2 p3 p7 p8", "hut"},
      {3, 2, "p2 p3 p4 p6 p7 p8", "hut"},
      {3, 3, "p1 p2 p3 p4 p6 p7 p8 p9", "hut"},
      {3, 4, "p1 p2 p3 p4 p6 p7 p8 p9", "big"},
      {1, 3, "p1 p2 p3 p4 p6 p7 p8 p9", "hut_w"},
      {12, 4, "p1 p2 p3 p4 p6 p7 p8 p9", "big_w"},
  };
  for (const Row& r : rows) {
    Month(r.month);
    house->Lv = r.lv;
    dressing->Refresh(house);
    EXPECT_EQ(Shown(spots), r.shown) << r.month << "/" << r.lv;
    // Hidden spots get the picture too, so a spot that opens later already looks like the others.
    for (engine::GameObject* s : spots) EXPECT_EQ(Pic(s), r.pic) << r.month << "/" << r.lv << " " << s->name;
  }
  // The last row left the month at 12, so the winter picture is due.
  EXPECT_EQ(Pic(root->Find("centerTree")), "bare") << "the tree follows the season";
}

TEST_F(Dressings, StoneHouseSpotsFillInOneLevelAtATime) {
  std::vector<engine::GameObject*> spots;
  for (const char* n : kHouseSpotNames) {
    engine::GameObject* go = Plain(n);
    // Unlike the hut's, each of these spots carries a SpriteWeather.
    go->AddComponent<SpriteWeather>();
    spots.push_back(go);
  }
  auto* dressing = root->AddComponent<BuildingHousePosition_stoneHouse>();
  // Only a normal and a winter picture are given; the stone house has no bigger form at higher
  // levels.
  dressing->Configure(nlohmann::json{{"normalHousePic", "stone"}, {"normalHouseWinterPic", "stone_w"}});
  auto house = Building<HouseData>("stonehouse", 10, true, 1);
  Start();
  // After the first four, each level adds one spot: p4, then p6, p1 and p9. The hut above gets the
  // same spots in pairs.
  const char* shown[] = {"p2 p3 p7 p8", "p2 p3 p4 p7 p8", "p2 p3 p4 p6 p7 p8", "p1 p2 p3 p4 p6 p7 p8",
                         "p1 p2 p3 p4 p6 p7 p8 p9"};
  for (int lv = 1; lv <= 5; ++lv) {
    house->Lv = lv;
    dressing->Refresh(house);
    EXPECT_EQ(Shown(spots), shown[lv - 1]) << "level " << lv;
    EXPECT_EQ(Pic(spots[0]), "stone");
  }
  // Month 2 counts as winter as well. The record is unchanged, so the new picture comes from the
  // month alone.
  Month(2);
  dressing->Refresh(house);
  EXPECT_EQ(Pic(spots[7]), "stone_w");
}

}  // namespace
}  // namespace actortest
