// The road, blocked-tile, scenery and totem-area brushes.
#include <set>

#include "EditorFixture.h"
#include "core/state/EnvironmentPropData.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Text.h"
#include "map/background/Road.h"

namespace {

using editortest::EditorTest;

// Reads the piece from the view pool and not from Data().Roads, so it tells what is drawn on the
// tile. A tile without a view gives "none", which fails a comparison readably instead of
// dereferencing end().
std::string PieceAt(GameEditorBuildingRoad& r, int x, int y) {
  auto it = r.RoadPool.find(Dot(x, y));
  if (it == r.RoadPool.end()) return "none";
  return it->second->GetComponent<Road>()->Shape();
}

// The flags go in ShapeIndex's order: u is a road at (x+1, y), dd one at (x-1, y) and r one at (x,
// y+1). The name comes from Road's own table, so the tests state neighbours instead of piece
// names.
std::string Expected(bool u, bool dd, bool l, bool r) {
  return Road::ShapeNames()[static_cast<std::size_t>(Road::ShapeIndex(u, dd, l, r))];
}

TEST_F(EditorTest, ARoadLinksItsNeighboursAtOnceButAnErasedOneLeavesThemAsTheyWere) {
  Open();
  Hub().Brush = EditorBrush::Road;
  Press(2, 10, 10);
  EXPECT_EQ(PieceAt(*Hub().OnRoad, 10, 10), Expected(false, false, false, false));
  Press(2, 11, 10);  // (x+1, y): "u" of the first road
  Press(2, 10, 11);  // (x, y+1): "r" of the first road
  EXPECT_EQ(PieceAt(*Hub().OnRoad, 10, 10), Expected(true, false, false, true));
  // The link runs both ways: (11,10) finds the first road at its own (x-1, y), so only dd is set.
  // The road at (10,11) is diagonal to it and does not count.
  EXPECT_EQ(PieceAt(*Hub().OnRoad, 11, 10), Expected(false, true, false, false));
  Press(1, 11, 10);
  EXPECT_EQ(PieceAt(*Hub().OnRoad, 10, 10), Expected(true, false, false, true)) << "kept until the next redraw";
  Hub().OnRoad->ReloadRoad();
  // With (11,10) gone u drops out, while (10,11) still gives r. It takes ReloadRoad to work the
  // shape out again.
  EXPECT_EQ(PieceAt(*Hub().OnRoad, 10, 10), Expected(false, false, false, true));
  EXPECT_EQ(Data().Roads.size(), 2u);
  EXPECT_TRUE(ConsoleHas("删除了 ：(11,10)"));
}

TEST_F(EditorTest, QAndPHeldEmptyTheRoadsAndCWithTKeepsThoseInWildAreas) {
  Open();
  Place("totem1", 10, 10);
  auto wild = std::dynamic_pointer_cast<TotemData>(MainOn(10, 10));
  for (int x = 8; x <= 12; ++x) wild->AffectArea().Add(Dot(x, 14));
  Hub().Brush = EditorBrush::Road;
  for (int x = 6; x <= 14; ++x) Press(2, x, 14);
  // Of the nine roads at x 6..14 the totem's area covers 8..12, so 6, 7, 13 and 14 go. The
  // comparison below is ordered, so the five left must also keep the order in which they were
  // painted.
  Chord("c", "t");
  std::vector<int> left;
  for (const Dot& d : Data().Roads.View()) left.push_back(d.X);
  EXPECT_EQ(left, (std::vector<int>{8, 9, 10, 11, 12}));
  EXPECT_EQ(Hub().OnRoad->RoadPool.size(), 5u);
  // q has to be still down when p arrives, hence the nested presses and releases.
  KeyDown("q");
  KeyDown("p");
  KeyUp("p");
  KeyUp("q");
  EXPECT_TRUE(Data().Roads.empty());
  EXPECT_TRUE(Hub().OnRoad->RoadPool.empty());
}

TEST_F(EditorTest, BlockedTilesArePaintedErasedAndRedrawnWhenTheirSwitchIsOn) {
  Open();
  Hub().BanBtn->SetIsOn(true);
  Frames(1);
  EXPECT_EQ(Hub().Brush, EditorBrush::BanDot);
  EXPECT_TRUE(ConsoleHas("xxx"));
  Down(2, 5, 5);
  Hover(6, 5);
  Hover(7, 5);
  Up(2, 7, 5);
  // One drag paints each tile it passes: (5,5), (6,5) and (7,5). Letting go over (7,5) adds no
  // fourth entry.
  EXPECT_EQ(Data().BanDots.size(), 3u);
  Press(1, 6, 5);
  EXPECT_EQ(Data().BanDots.size(), 2u);
  EXPECT_EQ(Hub().OnBan->goPool.size(), 2u);
  // Another brush keeps the markers shown.
  Hub().RoadBtn->SetIsOn(true);
  Frames(1);
  EXPECT_EQ(Hub().OnBan->goPool.size(), 2u);
}

TEST_F(EditorTest, PWritesTheTribesAndTheirTotems) {
  Open();
  Data().Parties.EnsureCreated().Add(std::make_shared<PartyData>("Player"));
  Data().Parties.Add(std::make_shared<PartyData>("Party1"));
  Place("totem1", 10, 10);
  std::dynamic_pointer_cast<TotemData>(MainOn(10, 10))->TotemName = "北营";
  std::dynamic_pointer_cast<TotemData>(MainOn(10, 10))->SetPartyId("Player");
  Hub().Brush = EditorBrush::BanDot;
  // Both edges are sent before the one frame, so the press must be noticed although the key is
  // already up again.
  engine::Input::KeyDown("p");
  engine::Input::KeyUp("p");
  Frames(1);
  // Player owns one totem, whose name follows the colon with a comma after it. Party1 owns none,
  // so its entry starts with "no totems".
  EXPECT_TRUE(ConsoleHas("Player:北营,\nno totems赤岩部落,"));
}

TEST_F(EditorTest, APropKeepsItsTileInPosAndZeroInXAndY) {
  Open();
  Hub().CurrentEnvirId = "fern1";
  Hub().Brush = EditorBrush::Enviroment;
  Press(2, 7, 9);
  Press(2, 7, 9);
  ASSERT_EQ(Data().Enviroments.size(), 1u);
  const auto& prop = *Data().Enviroments[0];
  EXPECT_EQ(prop.id, "fern1");
  // Code that needs a painted prop's tile has to read pos; x and y would put it at (0,0).
  EXPECT_EQ(prop.pos, Dot(7, 9));
  EXPECT_EQ(prop.x, 0);
  EXPECT_EQ(prop.y, 0);
  Press(1, 7, 9);
  EXPECT_TRUE(Data().Enviroments.empty());
}

TEST_F(EditorTest, ASecondPropOnADrawnTileIsSkippedWhenRedrawn) {
  Open();
  auto& props = Data().Enviroments.EnsureCreated();
  // Both entries go straight into the data, because painting twice on one tile leaves a single
  // prop.
  props.Add(std::make_shared<EnvironmentPropData>("fern1", Dot(3, 3)));
  props.Add(std::make_shared<EnvironmentPropData>("bush1", Dot(3, 3)));
  Hub().OnEnviroment->ReloadEnviro();
  EXPECT_EQ(Hub().OnEnviroment->goPool.size(), 1u);
  EXPECT_TRUE(ConsoleHas("a second prop on (3,3)"));
}

// The neighbours in Style's order: (x+1,y) (x-1,y) (x,y-1) (x,y+1) (x+1,y-1) (x-1,y-1) (x+1,y+1) (x-1,y+1).
enum : int { E = 1, W = 2, S = 4, N = 8, SE = 16, SW = 32, NE = 64, NW = 128 };

// Unpacks bit i of the set into around[i], so the enum's bit order must stay the order Style
// reads. W | N | NW is 2 + 8 + 128 = 138, which sets around[1], around[3] and around[7].
int StyleOf(int set, bool tm) {
  bool around[8];
  for (int i = 0; i < 8; ++i) around[i] = (set >> i) & 1;
  return GameEditorEnviro::Style(around, tm);
}

TEST(EnviroStyle, EighteenRowsAndTheirDefaults) {
  struct Row {
    int set, river, tm;
  };
  // Where the two columns differ, tm gives 1: E | S | SE is 3 for both, but with NE added it stays
  // 3 for river and becomes 1 for tm.
  const Row rows[] = {
      {W | N | NW, 2, 2},
      {E | S | SE, 3, 3},
      {E | S | SE | NE, 3, 1},
      {E | W | N | NE | NW, 4, 4},
      {E | W | N | SE | NE | NW, 4, 1},
      {E | W | N | SW | NE | NW, 4, 1},
      {E | S | N | SE | NE, 5, 5},
      {E | S | N | SE | SW | NE, 5, 1},
      {E | S | N | SE | NE | NW, 5, 1},
      {W | S | N | SW | NW, 6, 6},
      {W | S | N | SE | SW | NW, 6, 1},
      {E | W | S | SE | SW | NW, 7, 1},
      {W | S | N | SW | NE | NW, 8, 8},
      {E | W | S | SE | SW, 9, 9},
      {E | W | S | SE | SW | NE, 10, 10},
      {E | W | S | N | SE | SW | NW, 11, 1},
      {W | S | N | SE | SW | NE | NW, 11, 11},
      {E | N | NE, 13, 13},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StyleOf(r.set, false), r.river) << "river, set " << r.set;
    EXPECT_EQ(StyleOf(r.set, true), r.tm) << "tm, set " << r.set;
  }
  EXPECT_EQ(StyleOf(0, false), 12) << "no neighbour";
  EXPECT_EQ(StyleOf(W | S | SW | NW, false), 12) << "none at (x+1,y), (x,y+1), (x+1,y-1)";
  EXPECT_EQ(StyleOf(255, false), 1) << "all eight";
  EXPECT_EQ(StyleOf(255, true), 1);
  // The last row needs NE as well, so E | N matches none. (x+1,y) is present, so the 12 for
  // missing neighbours does not apply either, and 1 is left.
  EXPECT_EQ(StyleOf(E | N, false), 1) << "a set of no row";
}

TEST_F(EditorTest, RAndTRetileRiverAndTmPropsFromTheirNeighbours) {
  Open();
  auto& props = Data().Enviroments.EnsureCreated();
  // A river prop with exactly (x+1,y), (x,y+1), (x+1,y+1) holding river: style 13 at the next R.
  for (Dot d : {Dot(10, 10), Dot(11, 10), Dot(10, 11), Dot(11, 11)}) props.Add(std::make_shared<EnvironmentPropData>("river5", d));
  // A "tm" prop with the style-7 set around it: style 1.
  for (Dot d : {Dot(30, 30), Dot(31, 30), Dot(29, 30), Dot(30, 29), Dot(31, 29), Dot(29, 29), Dot(29, 31)})
    props.Add(std::make_shared<EnvironmentPropData>("tm2", d));
  // The checks go by index: river props are 0 to 3, tm props 4 to 10 and this one 11.
  props.Add(std::make_shared<EnvironmentPropData>("fern1", Dot(40, 40)));
  Hub().OnEnviroment->ReloadEnviro();
  Hub().Brush = EditorBrush::Enviroment;
  engine::Input::MouseMove(Screen(60, 60));
  engine::Input::KeyDown("r");
  engine::Input::KeyUp("r");
  Frames(1);
  EXPECT_EQ(props[0]->id, "river13");
  // props[3] is (11,11), which has river only at W, S and SW.
  EXPECT_EQ(props[3]->id, "river12") << "nothing at (x+1,y), (x,y+1), (x+1,y-1)";
  EXPECT_EQ(props[4]->id, "tm2") << "R leaves tm props";
  engine::Input::KeyDown("t");
  engine::Input::KeyUp("t");
  Frames(1);
  // props[4] is (30,30) with E | W | S | SE | SW | NW around it, a set that gives 7 for river but
  // 1 for tm.
  EXPECT_EQ(props[4]->id, "tm1");
  EXPECT_EQ(props[11]->id, "fern1");
  EXPECT_EQ(Hub().OnEnviroment->goPool.size(), 12u) << "redrawn after each re-tiling";
}

// A left press chooses a totem, a middle press paints tiles into its area, and a middle press with
// a held fills. The brush is set after Place, so a test that places something later has to set it
// again.
class TotemAreaTest : public EditorTest {
 protected:
  std::shared_ptr<TotemData> TotemAt(int x, int y) {
    Place("totem1", x, y);
    auto t = std::dynamic_pointer_cast<TotemData>(MainOn(x, y));
    Hub().Brush = EditorBrush::TotemDot;
    return t;
  }
};

TEST_F(TotemAreaTest, WithoutAChosenTotemTheBrushChangesNothing) {
  Open();
  auto t = TotemAt(10, 10);
  // Placing a totem does not choose it, so neither this press nor the fill has an area to write
  // to.
  Press(2, 12, 12);
  KeyDown("a");
  Press(2, 13, 13);
  KeyUp("a");
  EXPECT_TRUE(t->AffectArea().empty());
  EXPECT_TRUE(Hub().OnTotem->allPool.empty());
}

TEST_F(TotemAreaTest, TheFillTakesTheInsideOfTheOutlineInDepthFirstOrder) {
  Open();
  auto t = TotemAt(10, 10);
  Press(0, 10, 10);
  EXPECT_EQ(Hub().CurrentTotem, t);
  EXPECT_EQ(Hub().OnTotem->totemMid->text, "mid:" + std::to_string(t->Mid));
  // A closed ring around 11..13 x 11..13.
  Down(2, 10, 10);
  for (int x = 11; x <= 14; ++x) Hover(x, 10);
  for (int y = 11; y <= 14; ++y) Hover(14, y);
  for (int x = 13; x >= 10; --x) Hover(x, 14);
  for (int y = 13; y >= 11; --y) Hover(10, y);
  Up(2, 10, 11);
  // The start tile and the four strokes make 1 + 4 + 4 + 4 + 3 = 16; the release over (10,11) adds
  // nothing.
  ASSERT_EQ(t->AffectArea().size(), 16u);
  KeyDown("a");
  Press(2, 12, 12);
  KeyUp("a");
  const auto& area = t->AffectArea().View();
  // The fill appends its nine tiles after the 16 of the outline, so the slice from index 16 holds
  // the inside alone, in fill order.
  ASSERT_EQ(area.size(), 25u);
  // From (12,12): (x, y-1) first, then on from there, as the recursion goes.
  const std::vector<Dot> inside(area.begin() + 16, area.end());
  const std::vector<Dot> want = {Dot(12, 12), Dot(12, 11), Dot(11, 11), Dot(11, 12), Dot(11, 13),
                                 Dot(12, 13), Dot(13, 13), Dot(13, 12), Dot(13, 11)};
  // At (12,11) the tile (12,10) is outline, so the walk goes on to (11,11), trying (x-1, y) before
  // (x+1, y), and comes round to (13,11) last. A queue-based fill would cover the same tiles but
  // fail here.
  EXPECT_EQ(inside, want);
  std::set<std::pair<int, int>> tiles;
  // insert reports false for a tile already seen, so a duplicate entry fails and names its tile.
  for (const Dot& d : area) EXPECT_TRUE(tiles.insert({d.X, d.Y}).second) << d.ToString();
}

TEST_F(TotemAreaTest, AnOpenOutlineFillsNothingPastTheLimitAndSaysSo) {
  Open();
  auto t = TotemAt(10, 10);
  Press(0, 10, 10);
  KeyDown("a");
  // Nothing encloses (40,40), so the fill has to give up at its limit and drop the tiles it had
  // gathered.
  Press(2, 40, 40);
  KeyUp("a");
  // The same frame's plain middle press paints the tile itself.
  EXPECT_LE(t->AffectArea().size(), 1u);
  EXPECT_TRUE(ConsoleHas("runs past 4096 tiles"));
}

TEST_F(TotemAreaTest, LShowsEveryAreaAndLeavesTheLastTotemChosen) {
  Open();
  auto a = TotemAt(10, 10);
  auto b = TotemAt(20, 20);
  a->AffectArea().Add(Dot(9, 12));
  b->AffectArea().Add(Dot(21, 22));
  b->AffectArea().Add(Dot(22, 22));
  engine::Input::KeyDown("l");
  engine::Input::KeyUp("l");
  Frames(1);
  // No left press came before, so this choice is left over from L going through the totems, with b
  // placed last.
  EXPECT_EQ(Hub().CurrentTotem, b);
  EXPECT_EQ(Hub().OnTotem->allPool[a->Mid].size(), 1u);
  EXPECT_EQ(Hub().OnTotem->allPool[b->Mid].size(), 2u);
  // Clicking a tile whose first item is no totem keeps the choice.
  Place("house", 30, 30);
  Hub().Brush = EditorBrush::TotemDot;
  Press(0, 30, 30);
  EXPECT_EQ(Hub().CurrentTotem, b);
}

TEST_F(TotemAreaTest, RWithCGivesEveryTotemToTheWild) {
  Open();
  auto a = TotemAt(10, 10);
  a->SetPartyId("Player");
  auto b = TotemAt(20, 20);
  b->SetPartyId("Party1");
  // No totem is chosen here; the chord does not depend on the choice.
  Chord("r", "c");
  EXPECT_EQ(a->PartyId(), "Wild");
  EXPECT_EQ(b->PartyId(), "Wild");
}

}  // namespace
