// The scenario description compiler: what a small description turns into, and the errors a
// faulty one gets (line and reason).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/tools/DramaCompiler.h"
#include "core/goods/WareHouseData.h"
#include "core/state/DramaData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Resources.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/DefenceBuildingData.h"

namespace {

// A ten by ten valley: the player's totem A with its buildings, a computer tribe's totem B, a
// wild totem W; a road, reeds on blocked tiles, a tree inside A's area and a stone outside
// every area.
std::string BaseText(int extraColumns = 0) {
  // Both the size line and the ten ground rows grow by the same padding, so the text stays
  // consistent at any width. BaseText(50) gives "size 10 60" and rows of 60 characters, and no
  // fault but the width is added.
  std::string pad(static_cast<std::size_t>(extraColumns), '.');
  // Coordinates are row,column, and the first map line is the highest row. With ten rows the
  // "====" line is sixth from the top, so it is row 9 - 5 = 4 and its tiles are 4,0 to 4,3. Items
  // are placed by the same rule: 't' on that line is the tree at 4,5 and 's' is the stone at 7,7.
  // The expected positions in the tests all depend on this.
  return "drama freshmandrama\n"
         "size 10 " + std::to_string(10 + extraColumns) + "\n"
         "\n"
         "[legend]\n"
         "= road\n"
         "~ blocked prop:reed1   # reeds in the marsh\n"
         ", prop:grass1\n"
         "t item:tree1\n"
         "s item:stone1\n"
         "\n"
         "[ground]\n"
         ".....~~..." + pad + "\n"
         ".........." + pad + "\n"
         ",......s.." + pad + "\n"
         ".........." + pad + "\n"
         ".........." + pad + "\n"
         "====.t...." + pad + "\n"
         ".........." + pad + "\n"
         ".........." + pad + "\n"
         ".........." + pad + "\n"
         ".........." + pad + "\n"
         "\n"
         "[tribes]\n"
         "Player\n"
         "Party1 active=80\n"
         "\n"
         "[heroes]\n"
         "Player h1 lv=3\n"
         "Player h1\n"
         "Party1 h3\n"
         "\n"
         "[totems]\n"
         "A totem1 3,3 Player name=河谷 area=square:3\n"
         "B totem1 9,9 Party1 name=赤岩 lv=2 area=rect:8,8,9,9\n"
         "W totem_wild 9,2 Wild name=荒丘 area=rect:8,0,9,3\n"
         "\n"
         "[buildings]\n"
         "house 6,6 A flip\n"
         "warehouse 6,2 A goods=food*100$wood*50\n"
         "soilderhouse1 1,6 A @camp slot1=infantry:10\n"
         "field1 3,6 A\n"
         "palisade 0,0 A\n"
         "\n"
         "[troops]\n"
         "infantry 4,6 Player hero=h1 soldiers=5 home=@camp\n";
}

// Changes only the first occurrence, so the search text must be long enough to hit the intended
// line. The text is taken by value and the caller's copy stays as it was.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // EXPECT is used because the ASSERT macros return without a value and cannot stand in a function
  // that returns a string. A search text that no longer matches therefore fails the test but lets
  // it run on.
  EXPECT_NE(at, std::string::npos) << "the fixture has no '" << from << "'";
  // The second check is needed because the failed EXPECT does not leave the function, and
  // replace() at npos would throw std::out_of_range.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Gives the 1-based line of the first match, or -1 if there is none. For "size 10" one line break
// comes before the match, so the result is 2. A marker that also stands further down still names
// its first line: "@camp" finds the barracks, not the troop's home=@camp.
int LineOf(const std::string& text, const std::string& marker) {
  std::size_t at = text.find(marker);
  if (at == std::string::npos) return -1;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The resource root is shared by the whole process, so the fixture swaps it for the test and puts
// it back afterwards. Tests that compile a description need this fixture to have the project's
// resources in place.
class DramaCompiler : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old root must be read before SetRoot replaces it, or TearDown would have nothing to go
    // back to.
    oldRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  }
  void TearDown() override { engine::Resources::SetRoot(oldRoot_); }

  // Returns null when the record at that index is of another type, so a test for a non-null result
  // is also the check of the record's class. The index itself is not checked here.
  template <class T>
  static std::shared_ptr<T> At(const DramaData& d, std::size_t i) {
    return std::dynamic_pointer_cast<T>(d.MapItemDatas[i]);
  }

 private:
  std::filesystem::path oldRoot_;
};

// Pins the whole output for the base text: order of records, ids, ownership and defaults. The
// later index-based lookups (0, 4, 8, 12, 16, 20, 28, 30, 31) all refer to positions in the rows
// table below, so a change in record order moves them too.
TEST_F(DramaCompiler, BuildsTheRecordsAGameStartsFrom) {
  dramatool::CompileResult r = dramatool::CompileDrama(BaseText());
  // ASSERT stops the test here, because the next line dereferences the drama, which is null after
  // a failed compile.
  ASSERT_TRUE(r.ok()) << dramatool::FormatErrors("base", r.errors);
  const DramaData& d = *r.drama;

  // Totems come first with their side tiles, then the buildings, the map's items, the troop.
  struct Row {
    // The id is the base of the kind plus a running number: the first house is 100000001, and the
    // side tiles count on from 1700000001 across totems and buildings alike.
    int mid;
    // The named tile of a two by two footprint is its highest row and column. The side tiles
    // follow in a fixed order: same row one column less, one row less, then both less. For the
    // house at 6,6 these are 6,5, 5,6 and 5,5.
    int x, y;
    bool side;
    // 0 on a main tile; on a side tile the Mid of the record it belongs to.
    int mainMid;
    // The Mid of the totem whose area holds the tile, which for a totem is its own Mid. -2 marks
    // an item outside every area, such as the stone at 7,7.
    int belongTotem;
    // nullptr stands for a null party id, as the stone has; the tree at 4,5 lies in A's area and
    // so belongs to Player.
    const char* party;
  };
  const Row rows[] = {
      {1, 3, 3, false, 0, 1, "Player"},           {1700000001, 3, 2, true, 1, 1, "Player"},
      {1700000002, 2, 3, true, 1, 1, "Player"},   {1700000003, 2, 2, true, 1, 1, "Player"},
      {2, 9, 9, false, 0, 2, "Party1"},           {1700000004, 9, 8, true, 2, 2, "Party1"},
      {1700000005, 8, 9, true, 2, 2, "Party1"},   {1700000006, 8, 8, true, 2, 2, "Party1"},
      {3, 9, 2, false, 0, 3, "Wild"},             {1700000007, 9, 1, true, 3, 3, "Wild"},
      {1700000008, 8, 2, true, 3, 3, "Wild"},     {1700000009, 8, 1, true, 3, 3, "Wild"},
      {100000001, 6, 6, false, 0, 1, "Player"},   {1700000010, 6, 5, true, 100000001, 1, "Player"},
      {1700000011, 5, 6, true, 100000001, 1, "Player"}, {1700000012, 5, 5, true, 100000001, 1, "Player"},
      {200000001, 6, 2, false, 0, 1, "Player"},   {1700000013, 6, 1, true, 200000001, 1, "Player"},
      {1700000014, 5, 2, true, 200000001, 1, "Player"}, {1700000015, 5, 1, true, 200000001, 1, "Player"},
      {700000001, 1, 6, false, 0, 1, "Player"},   {1700000016, 1, 5, true, 700000001, 1, "Player"},
      {1700000017, 0, 6, true, 700000001, 1, "Player"}, {1700000018, 0, 5, true, 700000001, 1, "Player"},
      {300000001, 3, 6, false, 0, 1, "Player"},   {1700000019, 3, 5, true, 300000001, 1, "Player"},
      {1700000020, 2, 6, true, 300000001, 1, "Player"}, {1700000021, 2, 5, true, 300000001, 1, "Player"},
      // The palisade's kind shares the range of base 0 with the totems: 1 to 3 are taken.
      {4, 0, 0, false, 0, 1, "Player"},
      {900000001, 7, 7, false, 0, -2, nullptr},   {900000002, 4, 5, false, 0, 1, "Player"},
      {1500000001, 4, 6, false, 0, 1, "Player"},
  };
  // The size must match before the loop, since the loop and the lookups after it index the list
  // without a check of their own. The 32 rows are 3 totems and 4 buildings of four tiles each, the
  // palisade, two map items and the troop.
  ASSERT_EQ(d.MapItemDatas.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const MapItemData& m = *d.MapItemDatas[i];
    SCOPED_TRACE("item " + std::to_string(i));
    EXPECT_EQ(m.Mid, rows[i].mid);
    EXPECT_EQ(m.TilePosition, Dot(rows[i].x, rows[i].y));
    EXPECT_EQ(m.IsSide, rows[i].side);
    EXPECT_EQ(m.MainMid, rows[i].mainMid);
    EXPECT_EQ(m._belongTotemMid, rows[i].belongTotem);
    // A null id is a separate expectation, so an empty string in its place would have to pass
    // IsNull() too.
    if (rows[i].party) {
      EXPECT_EQ(m._partyId, rows[i].party);
    } else {
      EXPECT_TRUE(m._partyId.IsNull());
    }
  }
  // Side tiles carry their building's template.
  EXPECT_EQ(d.MapItemDatas[13]->PrefabId, "house");

  // The order inside the area is row by row, then by column: with seven columns, tile 6,6 is at
  // index 6 * 7 + 6 = 48.
  auto a = At<TotemData>(d, 0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->TotemName, "河谷");
  EXPECT_EQ(a->_affectArea.size(), 49u);  // 7 x 7, the corner tiles of the map included
  EXPECT_EQ(a->_affectArea[0], Dot(0, 0));
  EXPECT_EQ(a->_affectArea[48], Dot(6, 6));
  // The index counts totems in the order they are listed, and the wild one takes a number as well:
  // W is the third and gets 3.
  EXPECT_EQ(a->TotemIndex, 1);
  EXPECT_EQ(At<TotemData>(d, 4)->Lv, 2);
  EXPECT_EQ(At<TotemData>(d, 8)->TotemIndex, 3);

  auto house = At<HouseData>(d, 12);
  ASSERT_TRUE(house);
  EXPECT_TRUE(house->IsFlip);
  EXPECT_EQ(house->Lv, 1);
  EXPECT_EQ(house->State, BuildingState::Idle);
  // In the goods option '$' separates the entries and '*' stands before the count, so
  // "food*100$wood*50" becomes two records in the order written.
  auto wh = At<WareHouseData>(d, 16);
  ASSERT_TRUE(wh);
  ASSERT_EQ(wh->goods.size(), 2u);
  EXPECT_EQ(wh->goods[0]->GoodsId, "food");
  EXPECT_EQ(wh->goods[1]->Count, 50);
  // slot1=infantry:10 fills dot1 as an already built slot with ten soldiers that points back to
  // the barracks by Mid. The description names no second slot, so dot2 stays null.
  auto camp = At<SoilderHouseData>(d, 20);
  ASSERT_TRUE(camp && camp->dot1);
  EXPECT_EQ(camp->dot1->Index, 1);
  EXPECT_EQ(camp->dot1->Type, HeroType::infantry);
  EXPECT_TRUE(camp->dot1->IsBuilt);
  EXPECT_EQ(camp->dot1->CurrentSoilderCount, 10);
  EXPECT_EQ(camp->dot1->SoilderHouseMid, 700000001);
  EXPECT_FALSE(camp->dot2);
  // The cast is the whole check: the palisade must be a defence building and the tree an
  // AssetMonoData, not just plain map items.
  EXPECT_TRUE(At<DefenceBuildingData>(d, 28));
  EXPECT_TRUE(At<AssetMonoData>(d, 30));

  // soldiers=5 sets both the current and the highest hp, and home=@camp is resolved to the Mid of
  // the labelled barracks. The round and range values are not written in the description; the
  // compiler has to supply them.
  auto troop = At<SoilderItemData>(d, 31);
  ASSERT_TRUE(troop && troop->Health && troop->Movement);
  EXPECT_EQ(troop->PrefabId, "infantry");
  // An instance id is the hero's id followed by a copy number from 0, so "h10" reads as h1, copy
  // 0. The troop asks for hero=h1 and gets the first of Player's two copies.
  EXPECT_EQ(troop->HeroOnlyId, "h10");
  EXPECT_EQ(troop->Health->HeroOnlyId, "h10");
  EXPECT_EQ(troop->Health->_hp, 5);
  EXPECT_EQ(troop->Health->_maxHp, 5);
  EXPECT_EQ(troop->Health->lastRound, 15);
  EXPECT_EQ(troop->Movement->MoveRange, 4);
  EXPECT_EQ(troop->BelongSoilderHouseMid, 700000001);
  EXPECT_EQ(troop->TempMid, -1);

  // Heroes: instance ids count the copies of a hero; the troop's leader is busy with it.
  ASSERT_EQ(d.heros.size(), 3u);
  EXPECT_EQ(d.heros[0]->OnlyId, "h10");
  EXPECT_EQ(d.heros[0]->Lv, 3);
  // The link runs both ways: the leader holds the troop's Mid and the troop holds the hero's
  // instance id. A hero without a troop keeps 0, as the second copy of h1 does.
  EXPECT_EQ(d.heros[0]->LocalMid, 1500000001);
  EXPECT_EQ(d.heros[1]->OnlyId, "h11");
  EXPECT_EQ(d.heros[1]->LocalMid, 0);
  EXPECT_EQ(d.heros[2]->OnlyId, "h30");
  EXPECT_EQ(d.heros[2]->LocalParty, "Party1");

  ASSERT_EQ(d.Parties.size(), 2u);
  EXPECT_EQ(d.Parties[0]->PartyId, "Player");
  // Player gives no active= option and gets 100; Party1 shows that a written value wins over that
  // default.
  EXPECT_EQ(d.Parties[0]->ActiveValue, 100);
  EXPECT_EQ(d.Parties[1]->ActiveValue, 80);

  // Tiles come in map reading order, from the top row down and from left to right. The '~' legend
  // entry has two effects at once: its tiles are blocked and each also gets a reed. That makes two
  // reeds and one grass, while tree and stone are items and do not count as scenery.
  EXPECT_EQ(std::vector<Dot>(d.Roads.View()), (std::vector<Dot>{{4, 0}, {4, 1}, {4, 2}, {4, 3}}));
  EXPECT_EQ(std::vector<Dot>(d.BanDots.View()), (std::vector<Dot>{{9, 5}, {9, 6}}));
  ASSERT_EQ(d.Enviroments.size(), 3u);
  EXPECT_EQ(d.Enviroments[0]->id, "reed1");
  EXPECT_EQ(d.Enviroments[0]->pos, Dot(9, 5));
  EXPECT_EQ(d.Enviroments[2]->id, "grass1");
  EXPECT_EQ(d.Enviroments[2]->pos, Dot(7, 0));

  // The counters as the game's id allocation leaves them; the unused fields stay unset.
  std::vector<std::pair<std::string, int>> counters;
  // The order of the counters is checked as well as their values. A value is the last number given
  // out, not a count of records: the single palisade has Mid 4, so DefenceBuilding stands at 4.
  for (const auto& c : d.IdSpwaner) counters.emplace_back(c->Type, c->NowCount);
  EXPECT_EQ(counters, (std::vector<std::pair<std::string, int>>{{"Totem", 3}, {"Side", 21}, {"House", 1},
                                                                {"Warehouse", 1}, {"MilitaryBase", 1}, {"Field", 1},
                                                                {"DefenceBuilding", 4}, {"AssetMono", 2},
                                                                {"Movement", 1}}));
  EXPECT_TRUE(d.SaveFileName.IsNull());
  EXPECT_TRUE(d.relations.IsNull());
  EXPECT_EQ(d.CurrentMid, 0);
  EXPECT_EQ(d.gameTime.year, 0);
}

// Compares bytes after a write, read and second write, so a field lost or changed by the reader
// would show wherever the writer stores it.
TEST_F(DramaCompiler, TheFileReadsBackAndWritesTheSameBytes) {
  dramatool::CompileResult r = dramatool::CompileDrama(BaseText());
  ASSERT_TRUE(r.ok()) << dramatool::FormatErrors("base", r.errors);
  std::vector<std::uint8_t> bytes, again;
  std::string error;
  ASSERT_TRUE(dramatool::WriteDrama(r.drama, bytes, &error)) << error;
  std::shared_ptr<DramaData> back = dramatool::ReadDrama(bytes, "base", &error);
  ASSERT_TRUE(back) << error;
  // The list holds records of several classes; these casts make sure the reader rebuilds the
  // barracks and the troop as their own types.
  EXPECT_TRUE(std::dynamic_pointer_cast<SoilderHouseData>(back->MapItemDatas[20]));
  EXPECT_TRUE(std::dynamic_pointer_cast<SoilderItemData>(back->MapItemDatas[31]));
  ASSERT_TRUE(dramatool::WriteDrama(back, again, &error)) << error;
  EXPECT_EQ(bytes, again);
  // The same description always gives the same file.
  std::vector<std::uint8_t> second;
  // Compiles from scratch instead of writing the first result again, so an output order that
  // varied between runs of the compiler would be caught.
  ASSERT_TRUE(dramatool::WriteDrama(dramatool::CompileDrama(BaseText()).drama, second, &error));
  EXPECT_EQ(bytes, second);
}

// One faulty description and the error it must give. The fault is made by editing the valid base
// text, which keeps the rest of the description correct.
struct BadCase {
  const char* name;
  // Receives the base text and returns the faulty one. It may ignore its input, as the case with
  // the wide map does by building a new text.
  std::function<std::string(const std::string&)> edit;
  const char* lineMarker;  // the error's line holds this text; "" for an error of the whole text
  const char* reason;      // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

std::string ReplaceIn(const std::string& t, const char* from, const char* to) { return Replace(t, from, to); }

// Many expected positions are side tiles. "field1 5,4" covers 5,4, 5,3, 4,4 and 4,3, and only 4,3
// is road; "infantry 6,5" meets a side tile, but the message names the house by its main tile 6,6.
// area=square:1 around 9,9 spans 8 to 10 and is walked row by row, so 8,10 is the first tile off
// the map. A fault in a legend item can belong to the map row that uses it, as for the sandwall.
const BadCase kBadCases[] = {
    {"treasure the table lacks",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80", "Party1 active=80 treasures=w8$w77"); },
     "Party1 active=80", "unknown treasure 'w77'"},
    {"a hero's own skill as a tribe's treasure",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80", "Party1 active=80 treasures=h1_skill"); },
     "Party1 active=80", "unknown treasure 'h1_skill'"},
    {"book the table lacks",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80", "Party1 active=80 books=wood*2"); },
     "Party1 active=80", "unknown book 'wood'"},
    {"book given twice",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80", "Party1 active=80 books=book1*2$book1*1"); },
     "Party1 active=80", "the book 'book1' is given twice"},
    {"books without a count",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80", "Party1 active=80 books=book1"); },
     "Party1 active=80", "bad books 'book1'"},
    {"an empty treasure id",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80", "Party1 active=80 treasures=w8$"); },
     "Party1 active=80", "bad treasures 'w8$'"},
    {"overlapping footprints",
     [](const std::string& t) { return ReplaceIn(t, "palisade 0,0 A\n", "palisade 0,0 A\nhouse 3,5 A\n"); },
     "house 3,5 A", "overlaps the field1 at 3,6"},
    {"building outside its totem's area",
     [](const std::string& t) { return ReplaceIn(t, "house 6,6 A flip", "house 6,7 A flip"); }, "house 6,7 A",
     "lies outside the area of its totem 'A' at 6,7"},
    {"building without its totem", [](const std::string& t) { return ReplaceIn(t, "house 6,6 A", "house 6,6 Z"); },
     "house 6,6 Z", "the building has no totem"},
    {"unknown template", [](const std::string& t) { return ReplaceIn(t, "house 6,6 A", "hovel 6,6 A"); },
     "hovel 6,6", "unknown template 'hovel'"},
    {"totem template among the buildings",
     [](const std::string& t) { return ReplaceIn(t, "field1 3,6 A", "totem1 3,6 A"); }, "totem1 3,6 A",
     "list it under [totems]"},
    {"building on a road", [](const std::string& t) { return ReplaceIn(t, "field1 3,6 A", "field1 5,4 A"); },
     "field1 5,4 A", "stands on a road at 4,3"},
    {"building on a blocked tile",
     [](const std::string& t) {
       // Two edits are needed. B's area first grows to columns 4 to 9 so that it holds the new
       // house (9,6, 9,5, 8,6, 8,5) and the blocked tile is the fault left to find. Column 4 still
       // keeps clear of W's area, which ends at column 3.
       return ReplaceIn(ReplaceIn(t, "B totem1 9,9 Party1 name=赤岩 lv=2 area=rect:8,8,9,9",
                                  "B totem1 9,9 Party1 name=赤岩 lv=2 area=rect:8,4,9,9"),
                        "palisade 0,0 A\n", "palisade 0,0 A\nhouse 9,6 B\n");
     },
     "house 9,6 B", "stands on a blocked tile at 9,6"},
    {"level above the template's highest",
     [](const std::string& t) { return ReplaceIn(t, "house 6,6 A flip", "house 6,6 A flip lv=9"); }, "house 6,6 A",
     "level 9 is outside 1..5 of 'house'"},
    {"misspelt option", [](const std::string& t) { return ReplaceIn(t, "field1 3,6 A", "field1 3,6 A lvl=2"); },
     "field1 3,6 A", "unknown building option 'lvl=2'"},
    {"slot over its room",
     [](const std::string& t) { return ReplaceIn(t, "slot1=infantry:10", "slot1=infantry:99"); }, "@camp",
     "99 soldiers exceed the room of 30"},
    {"slot the barracks does not have",
     [](const std::string& t) { return ReplaceIn(t, "slot1=infantry:10", "slot1=infantry:10 slot2=bowman:5"); },
     "@camp", "'soilderhouse1' has 1 slot(s)"},
    {"unknown troop type in a slot",
     [](const std::string& t) { return ReplaceIn(t, "slot1=infantry:10", "slot1=archer:10"); }, "@camp",
     "unknown troop type 'archer'"},
    {"unknown goods", [](const std::string& t) { return ReplaceIn(t, "food*100$wood*50", "food*100$gold*5"); },
     "warehouse 6,2", "unknown goods 'gold'"},
    {"goods beyond the warehouse's room",
     [](const std::string& t) { return ReplaceIn(t, "food*100$wood*50", "food*9000"); }, "warehouse 6,2",
     "the goods fill 9000 of the food room, the warehouse holds 600"},
    {"goods on a house", [](const std::string& t) { return ReplaceIn(t, "house 6,6 A flip", "house 6,6 A goods=food*5"); },
     "house 6,6 A", "goods= is for warehouses"},
    {"overlapping areas",
     [](const std::string& t) { return ReplaceIn(t, "area=rect:8,0,9,3", "area=rect:6,0,9,3"); }, "W totem_wild",
     "the area of totem 'W' overlaps the area of totem 'A'"},
    {"totem outside its own area",
     [](const std::string& t) { return ReplaceIn(t, "area=rect:8,8,9,9", "area=rect:9,9,9,9"); }, "B totem1",
     "the totem 'B' stands outside its own area at 9,8"},
    {"area beyond the map", [](const std::string& t) { return ReplaceIn(t, "area=rect:8,8,9,9", "area=square:1"); },
     "B totem1", "reaches 8,10, outside the map"},
    {"totem of an unlisted tribe",
     [](const std::string& t) { return ReplaceIn(t, "9,9 Party1 name=赤岩", "9,9 Party2 name=赤岩"); }, "B totem1",
     "the totem's tribe 'Party2' is not in [tribes]"},
    {"tribe without a totem", [](const std::string& t) { return ReplaceIn(t, "Party1 active=80\n", "Party1 active=80\nParty3\n"); },
     "Party3", "the tribe 'Party3' holds no totem"},
    {"unknown tribe", [](const std::string& t) { return ReplaceIn(t, "Party1 active=80\n", "Party1 active=80\nParty9\n"); },
     "Party9", "unknown tribe 'Party9'"},
    {"the wild party listed as a tribe",
     [](const std::string& t) { return ReplaceIn(t, "Party1 active=80\n", "Party1 active=80\nWild\n"); }, "Wild\n",
     "leave 'Wild' out of [tribes]"},
    {"no player tribe", [](const std::string& t) { return ReplaceIn(t, "[tribes]\nPlayer\n", "[tribes]\n"); }, "",
     "the player's tribe 'Player' is not in [tribes]"},
    {"tribe without a hero", [](const std::string& t) { return ReplaceIn(t, "Party1 h3\n", ""); }, "Party1 active=80",
     "the tribe 'Party1' has no hero"},
    {"unknown hero", [](const std::string& t) { return ReplaceIn(t, "Party1 h3\n", "Party1 h3\nParty1 h99\n"); },
     "Party1 h99", "unknown hero 'h99'"},
    {"a unique hero twice",
     [](const std::string& t) { return ReplaceIn(t, "Party1 h3\n", "Party1 h3\nParty1 h12\nPlayer h12\n"); },
     "Player h12", "the hero 'h12' is unique and appears twice"},
    {"map character missing from the legend",
     [](const std::string& t) { return ReplaceIn(t, ",......s..", ",......q.."); }, ",......q..",
     "the map character 'q' (column 8) is not in the legend"},
    {"map row of the wrong length", [](const std::string& t) { return ReplaceIn(t, ",......s..", ",......s."); },
     ",......s.", "the row has 9 characters, the size says 10"},
    {"unknown scenery id", [](const std::string& t) { return ReplaceIn(t, "prop:grass1", "prop:lava1"); },
     ", prop:lava1", "unknown scenery id 'lava1'"},
    {"wall outside every area",
     [](const std::string& t) { return ReplaceIn(t, "s item:stone1", "s item:sandwall"); },
     ",......s..", "the sandwall at 7,7 lies outside every totem area"},
    {"scenario without a table row",
     [](const std::string& t) { return ReplaceIn(t, "drama freshmandrama", "drama drama999"); }, "drama drama999",
     "the scenario 'drama999' has no DramaConfig row"},
    {"map wider than the camera box", [](const std::string&) { return BaseText(50); }, "size 10 60",
     "outside the camera box x -100..100"},
    {"troop without a free hero",
     [](const std::string& t) { return ReplaceIn(t, "hero=h1 soldiers=5", "hero=h4 soldiers=5"); }, "infantry 4,6",
     "no free hero 'h4'"},
    {"troop whose barracks has no slot of its type",
     [](const std::string& t) { return ReplaceIn(t, "infantry 4,6 Player", "mauler 4,6 Player"); }, "mauler 4,6",
     "has no mauler slot"},
    {"troop of a computer tribe",
     [](const std::string& t) { return ReplaceIn(t, "infantry 4,6 Player hero=h1", "infantry 4,6 Party1 hero=h3"); },
     "infantry 4,6 Party1", "only the player's tribe starts with troops"},
    {"troop on a building", [](const std::string& t) { return ReplaceIn(t, "infantry 4,6 Player", "infantry 6,5 Player"); },
     "infantry 6,5", "the troop stands on the house at 6,6"},
    {"label given twice", [](const std::string& t) { return ReplaceIn(t, "field1 3,6 A", "field1 3,6 A @camp"); },
     "field1 3,6 A @camp", "the label @camp is used twice"},
    {"unknown section", [](const std::string& t) { return ReplaceIn(t, "[troops]", "[troop]"); }, "[troop]",
     "unknown section [troop]"},
    {"no ground", [](const std::string& t) { return ReplaceIn(t, "[ground]", "[areas]"); }, "", "no [ground] section"},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class DramaCompilerErrors : public DramaCompiler, public ::testing::WithParamInterface<BadCase> {};

TEST_P(DramaCompilerErrors, NamesTheLineAndTheReason) {
  const BadCase& c = GetParam();
  std::string text = c.edit(BaseText());
  dramatool::CompileResult r = dramatool::CompileDrama(text);
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.drama);
  int line = c.lineMarker[0] ? LineOf(text, c.lineMarker) : 0;
  // -1 means the marker is not in the edited text, which is a mistake in the case and not in the
  // compiler.
  ASSERT_NE(line, -1) << "marker not found";
  bool found = false;
  // Line and reason must meet in the same error. Other errors beside it are allowed, since one
  // fault may cause more than one message.
  for (const auto& e : r.errors) found |= e.line == line && e.message.find(c.reason) != std::string::npos;
  EXPECT_TRUE(found) << "expected at line " << line << ": " << c.reason << "\ngot:\n"
                     << dramatool::FormatErrors("t", r.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, DramaCompilerErrors, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                           // Test names may hold only letters, digits and underscores, so every
                           // other character becomes '_': "no ground" turns into "no_ground". Case
                           // names must still differ after this, because GoogleTest rejects
                           // duplicates.
                           std::string n;
                           // The cast matters because isalnum is undefined for negative values,
                           // which a plain char can hold.
                           for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST_F(DramaCompiler, TribesStartWithTheirTreasuresAndBooks) {
  // The first edit includes the section header so that it hits Player's line in [tribes] and not
  // one of the later lines that name Player.
  std::string text = ReplaceIn(ReplaceIn(BaseText(), "[tribes]\nPlayer\n", "[tribes]\nPlayer treasures=w8$w9$w8 books=book1*3\n"),
                               "Party1 active=80", "Party1 active=80 treasures=w8");
  dramatool::CompileResult r = dramatool::CompileDrama(text);
  ASSERT_TRUE(r.errors.empty()) << dramatool::FormatErrors("t", r.errors);
  const auto& me = r.drama->Parties[0];
  ASSERT_EQ(std::string(me->PartyId), "Player");
  std::vector<std::string> ids;
  for (const auto& w : me->Weapons()) {
    ids.push_back(std::string(w->WeaponId) + "/" + std::string(w->OnlyId));
    EXPECT_TRUE(w->IsAvaluable());
    EXPECT_EQ(w->Lv, 1);
  }
  // Treasures keep the order written and may repeat, each copy becoming its own record. The serial
  // counts per treasure id from 1: w8, w9, w8 give w81, w91 and w82, and Party1's w8 goes on with
  // w83. Books differ: one record per id carries the count, and a repeated id is an error.
  EXPECT_EQ(ids, (std::vector<std::string>{"w8/w81", "w9/w91", "w8/w82"}));
  ASSERT_EQ(me->Books().Count(), 1);
  EXPECT_EQ(std::string(me->Books()[0]->GoodsId), "book1");
  EXPECT_EQ(me->Books()[0]->Count, 3);
  // Serials run on over the tribes: no two treasures share an OnlyId.
  const auto& other = r.drama->Parties[1];
  ASSERT_EQ(other->Weapons().Count(), 1);
  EXPECT_EQ(std::string(other->Weapons()[0]->OnlyId), "w83");
  EXPECT_EQ(other->Books().Count(), 0);
}

// The faults lie in different sections, an unknown hero and a building whose totem does not exist.
// Both must be reported in one run, so the first must not end the compile.
TEST_F(DramaCompiler, ReportsEveryFaultInLineOrder) {
  std::string text = ReplaceIn(ReplaceIn(BaseText(), "field1 3,6 A", "field1 3,6 Q"), "Party1 h3\n", "Party1 h3\nParty1 h77\n");
  dramatool::CompileResult r = dramatool::CompileDrama(text);
  // Exactly two: neither fault may draw further errors after it. The ASSERT also guards the two
  // index accesses below.
  ASSERT_EQ(r.errors.size(), 2u) << dramatool::FormatErrors("t", r.errors);
  EXPECT_EQ(r.errors[0].line, LineOf(text, "Party1 h77"));
  EXPECT_EQ(r.errors[1].line, LineOf(text, "field1 3,6 Q"));
  EXPECT_EQ(dramatool::FormatErrors("Dramas/src/x.txt", {{12, "bad"}, {0, "worse"}}),
            "Dramas/src/x.txt:12: bad\nDramas/src/x.txt: worse\n");
}

// The drawn area need not be a rectangle, but it must hold the totem's four tiles, here 8,8 to
// 9,9. The letter on the map is the totem's label.
TEST_F(DramaCompiler, AnAreaDrawnOnTheMapIsTheTotemsArea) {
  std::string text = ReplaceIn(BaseText(), "area=rect:8,8,9,9", "area=map");
  // The section needs ten rows of ten characters like the ground, and is read from the top in the
  // same way: "......BBBB" is the second line, so row 8, columns 6 to 9.
  text = ReplaceIn(text, "[tribes]",
                   "[areas]\n"
                   "........BB\n"
                   "......BBBB\n"
                   "..........\n..........\n..........\n..........\n..........\n..........\n..........\n..........\n"
                   "[tribes]");
  dramatool::CompileResult r = dramatool::CompileDrama(text);
  ASSERT_TRUE(r.ok()) << dramatool::FormatErrors("t", r.errors);
  auto b = std::dynamic_pointer_cast<TotemData>(r.drama->MapItemDatas[4]);
  ASSERT_TRUE(b);
  // The tiles come out with the lowest row first although the map is drawn from the highest, the
  // same order as in a square or rect area.
  EXPECT_EQ(std::vector<Dot>(b->_affectArea.View()),
            (std::vector<Dot>{{8, 6}, {8, 7}, {8, 8}, {8, 9}, {9, 8}, {9, 9}}));

  // A letter that no totem takes is a mistake on the map.
  std::string stray = ReplaceIn(text, "..........\n[tribes]", ".....C....\n[tribes]");
  dramatool::CompileResult bad = dramatool::CompileDrama(stray);
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(dramatool::FormatErrors("t", bad.errors).find("marks 'C', which no totem takes"), std::string::npos)
      << dramatool::FormatErrors("t", bad.errors);
}

}  // namespace
