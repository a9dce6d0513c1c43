// Building-placement mode on the map camera: candidate tiles, the preview and its footprint,
// dragging and turning it, confirming with the first-free rule and the builder hero's
// reductions, laying and lifting roads, and leaving the mode.
#include "map/MapFixture.h"

#include "core/goods/GoodsData.h"
#include "core/state/HeroData.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "map/background/BackgroundManager.h"
#include "map/camera/CameraBuilding.h"

namespace maptest {
namespace {

// house1 (2 x 2) is free as the first of its kind in an area; the shed (one tile) never is.
// Both take 10 weeks, the house 2 action points and 3 wood, the shed 1 and 2 wood.
std::string PlacementBuildingInfo() {
  // The table has two header rows, then eight prefabs with three levels apiece, so ids run from 1
  // to 24. House1 at level 1 gets id 4 and reads: time 10, active 2, needs wood*3, free 1. The
  // cost and time numbers expected by the tests below come from here.
  std::string t =
      "id\tbelong\tprefab\tlv\tmax\ttime\tpeople\tactive\tneeds\ttotemlv\tfree\tvalue\theroexp\n"
      "Id\tTypeBelong\tPrefabID\tLv\tMaxLv\tUptime\tPeople\tActiveValue\tNeeds\tMiniumTotemLv\tFirstFree\tBuildingValue\tHeroExp\n";
  int id = 1;
  for (const char* prefab : {"totem1", "house1", "shed", "hall", "tree1", "wall1", "warehouse1", "barracks1"}) {
    for (int lv = 1; lv <= 3; ++lv) {
      const std::string p = prefab;
      const char* active = p == "house1" ? "2" : (p == "shed" ? "1" : "0");
      const char* needs = p == "house1" ? "wood*3" : (p == "shed" ? "wood*2" : "wood*1");
      const char* free = p == "house1" ? "1" : "0";
      t += std::to_string(id++) + "\t1\t" + p + "\t" + std::to_string(lv) + "\t3\t10\t0\t" + active + "\t" + needs +
           "\t1\t" + free + "\t10\t0\n";
    }
  }
  return t;
}

// A preview template as the build menu's buildings carry: a view, a shape tagged "building"
// and a ground picture "bg".
std::string PreviewTemplate(const std::string& id) {
  // The tagged collider is what a press has to hit to pick the preview up. The "bg" child exists
  // so a test can see it switched off while "body" stays on.
  return R"({ "name": ")" + id + R"(", "components": [ { "type": "MapPlaceholderBuilding" },
      { "type": "BoxCollider2D", "size": [4, 2.4], "tag": "building" } ],
    "children": [ { "name": "bg", "components": [ { "type": "SpriteRenderer", "quad": true } ] },
                  { "name": "body", "components": [ { "type": "SpriteRenderer", "size": [3, 3] } ] } ] })";
}

class Placing : public MapTest {
 protected:
  std::shared_ptr<WareHouseData> store;
  std::shared_ptr<MapBuildingData> shed;
  int hudShown = 0;
  int hudRefreshes = 0;

  void SetUp() override {
    MapTest::SetUp();
    // The road row is appended to the shared item table because road mode is entered with a
    // building whose prefab is "road". The configs are written here, before a test calls Start and
    // loads the scene.
    Write("Configs/MapItemConfig.txt", std::string(kMapItemConfig) + "11\tRoad\troad\t道路\t路\t0\t0\t0\t0\t0\t0\t0\t0\n");
    Write("Configs/BuildingInfoConfig.txt", PlacementBuildingInfo());
    // Two heroes cover the normal and the extreme case: the builder has civil 210 and no economy,
    // so only build time shrinks, while the master has 999 in both, which would take off more than
    // the whole amount.
    Write("Configs/HeroConfig.txt",
          "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
          "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\t"
          "GlamourValue\tAttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
          "1\tbuilder\t工匠\t0\t1\t1\t1\t1\t210\t0\t0\t1\t1\t1\t1\t0\t0\tfalse\n"
          "2\tmaster\t大匠\t0\t1\t1\t1\t1\t999\t0\t999\t1\t1\t1\t1\t0\t0\tfalse\n");
    for (const char* id : {"house1", "shed"}) Write(std::string("building2d/buildings/") + id + ".json", PreviewTemplate(id));
  }

  // The player's totem 100 over 0..20 x 0..20 with a warehouse of 20 wood and a shed on (4, 4);
  // the camera on (10, 10).
  void Start() {
    // The area's bounds are inclusive, so 0..20 on both axes makes 21 x 21 = 441 tiles. The
    // records are added before StartScene so that the scene is built with them.
    AddTotem(100, "Player", Dot(14, 14), 0, 20, 0, 20);
    store = AddBuilding<WareHouseData>("warehouse1", 300, Dot(17, 3));
    store->Goods().Add(std::make_shared<GoodsData>("wood", 20));
    shed = AddBuilding("shed", 310, Dot(4, 4));
    StartScene();
    // A show adds 1 and a hide subtracts 100, so a total of exactly 1 after leaving the mode means
    // one show, and a stray hide cannot pass unnoticed.
    MapHooks::setHudShown = [this](bool shown) { hudShown += shown ? 1 : -100; };
    StateHooks::refreshHud = [this] { ++hudRefreshes; };
    Player()->ActiveValue = 50;
    CameraOnTile(Dot(10, 10));
    // Placement works on the totem in focus when the mode is entered, so a wrong focus here would
    // spoil the later checks. A fatal assertion in a helper ends only the helper, not the calling
    // test.
    ASSERT_EQ(GameManager::CurrentCameraFocusTotemMid(), 100);
  }
  static std::shared_ptr<PartyData> Player() {
    for (const auto& p : GameManager::pdata->Parties)
      if (p->PartyId == "Player") return p;
    return nullptr;
  }
  static std::shared_ptr<HeroData> AddHero(const std::string& onlyId, const std::string& heroId) {
    auto h = std::make_shared<HeroData>();
    h->OnlyId = onlyId;
    h->HeroId = heroId;
    h->LocalParty = "Player";
    GameManager::pdata->heros.Add(h);
    return h;
  }
  static CameraBuilding* Mode() { return Mover()->BuildingCamera; }
  // Null both when there is no mode component yet and when the mode has no preview, as in road
  // mode.
  static engine::GameObject* Preview() { return Mode() ? Mode()->currentPreGameObj.get() : nullptr; }
  static Dot PreviewTile() {
    // Needs a live preview: call it after entering with a building that has one and before
    // confirming or cancelling.
    engine::Vec3 p = Preview()->position();
    return Dot::GetGamePosByWorldPos(p.x, p.y);
  }
  static std::shared_ptr<MapBuildingData> NewBuilding(const std::string& prefab) {
    // The 1 is only a provisional map id; filing the building is expected to replace it with
    // another.
    auto d = std::make_shared<MapBuildingData>(prefab, 1);
    d->Lv = 1;
    return d;
  }
  static int Wood() { return GameManager::GetTotemGoodsCount(100, "wood"); }
  static std::vector<engine::Color> FootprintColours() {
    std::vector<engine::Color> out;
    // Pool entries can be empty or hidden, and both are skipped, so the size of the result is the
    // number of footprint tiles marked right now and not the size of the pool.
    for (const auto& r : Mode()->buildingGoPool)
      if (engine::GameObject* go = r.get(); go && go->activeSelf())
        out.push_back(go->GetComponentInChildren<engine::SpriteRenderer>(true)->color);
    return out;
  }
  // Places a new building where the preview first stands; the filed record, or none when refused.
  static std::shared_ptr<MapBuildingData> PlaceAtStart(const std::string& prefab, const std::string& hero) {
    Mover()->EnterBuildingMode(NewBuilding(prefab), hero);
    // The tile is read before confirming, because a successful confirm removes the preview and its
    // position with it.
    const Dot tile = PreviewTile();
    GameManager::ItemPtr filed;
    if (!Mover()->SureBuildingMode() || !GameManager::TryGetItemData(tile, filed)) return nullptr;
    return std::dynamic_pointer_cast<MapBuildingData>(filed);
  }
  // Drags from one tile to another over `frames` frames and lets go.
  static void Drag(Dot from, Dot to, int frames = 12) {
    // Both screen points are computed before the press. ScreenOf depends on the camera, so working
    // out the end point during a drag that pans would give a moving goal.
    const engine::Vec2 a = ScreenOf(from);
    Press(a, frames, ScreenOf(to) - a);
  }
};

TEST_F(Placing, EnteringMarksTheFreeTilesAndShowsThePreviewOverTheScreensMiddle) {
  Start();
  GameManager::pdata->Roads.EnsureCreated().Add(Dot(8, 8));
  // The gate is closed on purpose, so the check after entering proves that the mode opens it and
  // that it was not simply open already.
  GameManager::alllowCameraMove = false;
  Mover()->EnterBuildingMode(NewBuilding("house1"), "null");
  EXPECT_TRUE(Mover()->IsBuildingMode);
  EXPECT_TRUE(GameManager::alllowCameraMove) << "the camera gate opens";
  EXPECT_FALSE(GameManager::AlllowBuildingClick()) << "taps on map items are off";
  ASSERT_NE(Mode(), nullptr);
  EXPECT_EQ(Mode()->CurrentTotemMid, 100);

  // Every tile of the area that takes a building, roads left out, has a marker behind the map.
  int expected = 0;
  // The markers are compared with the placement rule itself, tile by tile, and the count is then
  // pinned to 441 - 4 = 437, so a rule that wrongly accepts or refuses everything fails too.
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y)
      if (MapManager::CanHoldBuildingInTotem(Dot(x, y), 100, false)) ++expected;
  EXPECT_EQ(Mode()->ShownCandidateCount(), expected);
  EXPECT_EQ(expected, 21 * 21 - 4) << "the totem, the warehouse, the shed and the road take a tile each";
  for (const auto& r : Mode()->dotsPool) {
    // The pool may hold hidden markers, whose position does not matter.
    if (r->activeSelf()) {
      EXPECT_EQ(r->position().z, 99);
    }
  }
  engine::GameObject* shade = Mover()->gameObject()->Find("dotMesh");
  ASSERT_NE(shade, nullptr);
  EXPECT_TRUE(shade->activeSelf());

  // The preview stands on the tile in the middle of the screen, without its ground picture,
  // and its four footprint tiles all fit.
  ASSERT_NE(Preview(), nullptr);
  EXPECT_EQ(PreviewTile(), Dot::GetMidScreenGameTile());
  EXPECT_EQ(Preview()->position().z, -10);
  EXPECT_FALSE(Preview()->Find("bg")->activeSelf());
  EXPECT_TRUE(Preview()->Find("body")->activeSelf());
  // The preview is not bound to a record, which is what tells it apart from a placed building when
  // both carry the same collider tag.
  EXPECT_FALSE(Preview()->GetComponent<MapItem>()->isSet);
  const auto colours = FootprintColours();
  ASSERT_EQ(colours.size(), 4u);
  for (const auto& c : colours) EXPECT_EQ(c, Mode()->dotYesColor);
  EXPECT_TRUE(Mode()->canSetIn);
}

TEST_F(Placing, DraggingThePreviewMovesItTileByTileAndHoldsTheCameraStill) {
  Start();
  Mover()->EnterBuildingMode(NewBuilding("house1"), "null");
  const Dot start = PreviewTile();
  // The camera target is kept from before the press; it has to be unchanged both during the drag
  // and after the release.
  const engine::Vec3 target = Mover()->m_CameraOffset;

  const engine::Vec2 a = ScreenOf(start);
  const engine::Vec2 b = ScreenOf(Dot(6, 7));
  engine::Input::PointerDown(0, a);
  Step(1);
  EXPECT_TRUE(Mode()->onSelectModel);
  // The way is cut into twelve equal parts with one frame for each, so the preview passes through
  // tiles in between and old footprint markers have to be hidden as it goes.
  for (int i = 1; i <= 12; ++i) {
    engine::Input::PointerMove(0, a + (b - a) * (i / 12.0f));
    Step(1);
    // Checked in every frame, because a single frame with the camera's own handling switched on
    // would let the same finger pan the map.
    EXPECT_FALSE(Mover()->ExecuteThisCameraFunction);
  }
  EXPECT_EQ(Mover()->m_CameraOffset, target) << "no pan while the preview is dragged";
  EXPECT_EQ(PreviewTile(), Dot(6, 7));
  // The depth is updated with the tile: it was -10 at the middle of the screen in the test above
  // and is -7 here.
  EXPECT_EQ(Preview()->position().z, -7);
  EXPECT_EQ(FootprintColours().size(), 4u) << "the markers of the old tiles are hidden";
  engine::Input::PointerUp(0, b);
  Step(1);
  EXPECT_FALSE(Mode()->onSelectModel);
  EXPECT_EQ(Mover()->m_CameraOffset, target);

  // Next to the shed the footprint partly fails and the confirm is refused; the mode stays.
  Drag(Dot(6, 7), Dot(5, 5));
  // The 2 x 2 footprint of a preview on (5, 5) reaches down to (4, 4), so it covers x 4..5 and y
  // 4..5. Exactly one of these four tiles is the shed's.
  ASSERT_EQ(PreviewTile(), Dot(5, 5));
  const auto colours = FootprintColours();
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(std::count(colours.begin(), colours.end(), Mode()->dotNoColor), 1) << "the shed's tile";
  EXPECT_FALSE(Mode()->canSetIn);
  // The item count is taken before the refused confirm, to show that it neither files a record
  // nor, by the wood check, takes payment.
  const std::size_t items = Items().size();
  EXPECT_FALSE(Mover()->SureBuildingMode());
  EXPECT_TRUE(Mover()->IsBuildingMode);
  EXPECT_EQ(Items().size(), items);
  EXPECT_EQ(Wood(), 20);

  // Once released, a drag on the open map pans the camera again.
  Drag(Dot(14, 4), Dot(16, 6));
  // This drag starts on open ground away from the preview, so it must reach the camera although
  // the mode is still on.
  EXPECT_NE(Mover()->m_CameraOffset, target);
  EXPECT_EQ(PreviewTile(), Dot(5, 5));
}

TEST_F(Placing, APressOnAPlacedBuildingPansInsteadOfDragging) {
  Start();
  MapItem* view = MapManager::GetItem(shed->Mid);
  ASSERT_NE(view, nullptr);
  // The placed view gets the same tagged collider as a preview. The tag alone would match, so only
  // the view's binding to its record can keep it from being picked up.
  view->gameObject()->AddComponent<engine::BoxCollider2D>()->tag = "building";
  Mover()->EnterBuildingMode(NewBuilding("house1"), "null");
  const Dot start = PreviewTile();
  const engine::Vec3 target = Mover()->m_CameraOffset;
  engine::Input::PointerDown(0, ScreenOf(Dot(4, 4)));
  Step(1);
  EXPECT_FALSE(Mode()->onSelectModel) << "a bound view is not the preview";
  // The press moves by 40 x 30 points. The preview must keep its tile while the camera target
  // changes, which shows that the press went to the pan.
  engine::Input::PointerMove(0, ScreenOf(Dot(4, 4)) + engine::Vec2{40, 30});
  Step(1);
  engine::Input::PointerUp(0, ScreenOf(Dot(4, 4)) + engine::Vec2{40, 30});
  Step(1);
  EXPECT_EQ(PreviewTile(), start);
  EXPECT_NE(Mover()->m_CameraOffset, target);
}

TEST_F(Placing, TheFirstOfAFreeKindInTheAreaChargesNoGoodsTheSecondChargesAll) {
  // A second totem that already has a house: moving the camera there during placement must
  // not change which area the price is decided on.
  AddTotem(400, "Player", Dot(34, 34), 30, 40, 30, 40);
  AddBuilding("house1", 410, Dot(32, 32));
  Start();

  Mover()->EnterBuildingMode(NewBuilding("house1"), "null");
  const Dot tile = PreviewTile();
  // The focus is now on totem 400, which already has a house. If the price were decided on the
  // focused area at confirm time, the house would cost 3 wood and leave 17.
  Mover()->MoveTo(Dot(35, 35).WorldPosition());
  ASSERT_EQ(GameManager::CurrentCameraFocusTotemMid(), 400);
  ASSERT_TRUE(Mover()->SureBuildingMode());
  EXPECT_EQ(Wood(), 20) << "free: no goods";
  // 50 action points less the house's 2. The free rule covers goods only.
  EXPECT_EQ(Player()->ActiveValue, 48) << "the action points are still taken";
  EXPECT_EQ(hudRefreshes, 2) << "once for filing, once for the payment";

  // The new record: filed on the preview's tile with a real map id, building, level 1.
  GameManager::ItemPtr filed;
  ASSERT_TRUE(GameManager::TryGetItemData(tile, filed));
  auto house = std::dynamic_pointer_cast<MapBuildingData>(filed);
  ASSERT_NE(house, nullptr);
  EXPECT_NE(house->Mid, 1);
  EXPECT_EQ(house->State, BuildingState::Building);
  // No hero was given, so the full 10 weeks from the table stand.
  EXPECT_EQ(house->FinishTime, 10);
  EXPECT_EQ(house->Lv, 1);
  EXPECT_EQ(house->BelongTotemMid(), 100);
  EXPECT_EQ(Preview(), nullptr);
  EXPECT_FALSE(Mover()->IsBuildingMode);

  // The camera has to return first, since the focus was left on totem 400 and the mode takes its
  // area from the focus on entry.
  CameraOnTile(Dot(10, 10));
  Mover()->EnterBuildingMode(NewBuilding("house1"), "null");
  // The first house now stands where the preview appears, so the second is dragged to free ground
  // before it is confirmed.
  Drag(PreviewTile(), Dot(16, 10));
  ASSERT_TRUE(Mover()->SureBuildingMode());
  // 20 wood less 3 for the second house, and below it 48 action points less 2.
  EXPECT_EQ(Wood(), 17) << "the second one pays the goods";
  EXPECT_EQ(Player()->ActiveValue, 46);
}

TEST_F(Placing, ATurnedBuildingIsFiledFlippedAndTheNextStartsUnturned) {
  Start();
  Mover()->EnterBuildingMode(NewBuilding("shed"), "null");
  Mode()->RotateCurrentBuilding();
  EXPECT_TRUE(Preview()->mirror);
  Mode()->RotateCurrentBuilding();
  EXPECT_FALSE(Preview()->mirror);
  // The third turn leaves the preview mirrored after on and off again, so the filed record has a
  // flip to carry over.
  Mode()->RotateCurrentBuilding();
  const Dot tile = PreviewTile();
  ASSERT_TRUE(Mover()->SureBuildingMode());
  GameManager::ItemPtr filed;
  ASSERT_TRUE(GameManager::TryGetItemData(tile, filed));
  EXPECT_TRUE(std::static_pointer_cast<MapBuildingData>(filed)->IsFlip);
  EXPECT_EQ(Wood(), 18) << "a shed is never free";

  Mover()->EnterBuildingMode(NewBuilding("shed"), "null");
  // The turn belongs to one placement. If it survived into the next entry, the new building would
  // be filed flipped without the player having turned it.
  EXPECT_FALSE(Mode()->isRotate);
  EXPECT_FALSE(Preview()->mirror);
  Drag(PreviewTile(), Dot(12, 12));
  ASSERT_TRUE(Mover()->SureBuildingMode());
  ASSERT_TRUE(GameManager::TryGetItemData(Dot(12, 12), filed));
  EXPECT_FALSE(std::static_pointer_cast<MapBuildingData>(filed)->IsFlip);
}

TEST_F(Placing, ABuilderHeroShortensTheBuildAndMovesIn) {
  Start();
  auto hero = AddHero("h-1", "builder");  // civil 210: 70 % off the build time
  auto b = PlaceAtStart("shed", "h-1");
  ASSERT_NE(b, nullptr);
  // 70 % off 10 weeks leaves 3.
  EXPECT_EQ(b->FinishTime, 3);
  EXPECT_EQ(b->heroOnlyId, "h-1");
  // The link has to hold in both directions: the building names the hero, and the hero's location
  // is the map id the building received when it was filed.
  EXPECT_EQ(hero->LocalMid, b->Mid);
  // The builder's economy is 0, so the shed's 2 wood are paid in full: 20 - 2 = 18.
  EXPECT_EQ(Wood(), 18);
}

TEST_F(Placing, HeroReductionsNeverTurnACostOrATimeNegative) {
  Start();
  AddHero("h-2", "master");  // civil and economy 999: more than the whole cost off
  auto b = PlaceAtStart("shed", "h-2");
  ASSERT_NE(b, nullptr);
  // A reduction beyond 100 % stops at zero. Without the floor the time would be negative and the
  // payment would add wood to the store.
  EXPECT_EQ(b->FinishTime, 0);
  EXPECT_EQ(Wood(), 20) << "no wood taken, and none handed out";
  // Hero values do not lower action points: the shed still takes its 1 from 50.
  EXPECT_EQ(Player()->ActiveValue, 49);
}

TEST_F(Placing, InTheTutorialABuildShortenedToOneWeekStaysAtOneWithAHero) {
  // The state is replaced before Start, because Start adds the totem, the store and the shed to
  // whatever state is current.
  GameManager::pdata = NewState("freshmandrama");
  Start();
  AddHero("h-1", "builder");
  auto b = PlaceAtStart("shed", "h-1");
  ASSERT_NE(b, nullptr);
  // The same shed and hero give 3 weeks in an ordinary game. Here the result is 1, so the hero's
  // 70 % neither replaces the shortened time nor brings it down to 0.
  EXPECT_EQ(b->FinishTime, 1);
}

TEST_F(Placing, RoadModeLaysAndLiftsRoadsForFreeAndRefusesTakenTiles) {
  // The road is in the data before the scene starts, so it is already drawn and counted in
  // roadsShown. Lifting it must then lower that count by one.
  GameManager::pdata->Roads.EnsureCreated().Add(Dot(8, 8));
  Start();
  const int roadsShown = BackgroundManager::Instance->ShownRoads();
  Mover()->EnterBuildingMode(NewBuilding("road"), "null");
  EXPECT_TRUE(Mode()->isRoadMode);
  EXPECT_EQ(Preview(), nullptr) << "a road has no preview";
  int expected = 0;
  // The last argument is true here and false in the building test: it lets tiles with a road count
  // as candidates, which they must, or a road could not be tapped to lift it.
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y)
      if (MapManager::CanHoldBuildingInTotem(Dot(x, y), 100, true)) ++expected;
  EXPECT_EQ(Mode()->ShownCandidateCount(), expected) << "road tiles are candidates too";

  // A tap toggles the tile: the first lifts the road, the second lays it again. Data and drawn
  // pieces are checked together so that they cannot drift apart.
  Tap(Dot(8, 8));
  EXPECT_FALSE(MapManager::IsRoad(Dot(8, 8)));
  EXPECT_EQ(BackgroundManager::Instance->ShownRoads(), roadsShown - 1);
  Tap(Dot(8, 8));
  EXPECT_TRUE(MapManager::IsRoad(Dot(8, 8)));
  EXPECT_EQ(BackgroundManager::Instance->ShownRoads(), roadsShown);
  Tap(Dot(9, 8));
  EXPECT_TRUE(MapManager::IsRoad(Dot(9, 8)));
  // Checked before the refused tap, so that a message found afterwards can only come from that
  // tap.
  EXPECT_FALSE(Shows("不能在这里修路"));

  // Both refused taps, on the shed and outside 0..20, are measured against this one count.
  const std::size_t roads = GameManager::Roads().size();
  Tap(Dot(4, 4));
  EXPECT_TRUE(Shows("不能在这里修路")) << "the shed's tile";
  Tap(Dot(25, 25));
  EXPECT_EQ(GameManager::Roads().size(), roads) << "outside the area nothing changes";
  EXPECT_EQ(Wood(), 20);
  EXPECT_EQ(Player()->ActiveValue, 50);

  Mover()->CancelBuilding();
  EXPECT_FALSE(Mode()->isRoadMode);
  // Tile (10, 10) is free ground inside the area, so it would take a road if the mode were still
  // listening.
  Tap(Dot(10, 10));
  EXPECT_FALSE(MapManager::IsRoad(Dot(10, 10))) << "after leaving, taps lay no roads";
}

TEST_F(Placing, LeavingTheModeAlwaysOpensBothGatesAndClearsWhatItShowed) {
  Start();
  struct Case {
    bool confirm;
    const char* what;
  };
  // Both ways out run through the same checks, in one scene. Only the confirming case pays, so the
  // wood left at the end counts the payments of both together.
  for (const Case c : {Case{false, "cancel in mid-drag"}, Case{true, "confirm"}}) {
    hudShown = 0;
    CameraOnTile(Dot(10, 10));
    Mover()->EnterBuildingMode(NewBuilding("shed"), "null");
    const std::size_t candidateObjects = Mode()->dotsPool.size();
    // An ObjectRef reads as null once its object is destroyed, so it can be asked after the mode
    // has ended, when a raw pointer would dangle.
    const engine::ObjectRef preview(Preview());
    // The finger goes down and is not lifted before the exit, so the mode is left in the middle of
    // a drag, with the camera's own handling still held off.
    engine::Input::PointerDown(0, ScreenOf(PreviewTile()));
    Step(1);
    ASSERT_TRUE(Mode()->onSelectModel) << c.what;
    GameManager::alllowCameraMove = false;  // a dialog opened and closed the gates meanwhile
    GameManager::AlllowBuildingClick(false);
    if (c.confirm)
      ASSERT_TRUE(Mover()->SureBuildingMode()) << c.what;
    else
      Mover()->CancelBuilding();
    EXPECT_TRUE(GameManager::alllowCameraMove) << c.what;
    EXPECT_TRUE(GameManager::AlllowBuildingClick()) << c.what;
    EXPECT_TRUE(Mover()->ExecuteThisCameraFunction) << c.what;
    EXPECT_FALSE(Mover()->IsBuildingMode) << c.what;
    EXPECT_FALSE(Mode()->enabled()) << c.what;
    EXPECT_EQ(hudShown, 1) << c.what;
    EXPECT_EQ(Mode()->ShownCandidateCount(), 0) << c.what;
    // The two pools end differently: footprint markers are dropped with the preview, while
    // candidate markers are only hidden and serve the next entry.
    EXPECT_TRUE(Mode()->buildingGoPool.empty()) << c.what;
    EXPECT_EQ(Mode()->currentBuildingModeGo, nullptr) << c.what;
    EXPECT_EQ(Mode()->dotsPool.size(), candidateObjects) << "candidate markers are kept for reuse";
    EXPECT_FALSE(Mover()->gameObject()->Find("dotMesh")->activeSelf()) << c.what;
    // The preview is looked for one frame later, which gives its destruction time to take effect.
    Step(1);
    EXPECT_EQ(preview.get(), nullptr) << "the preview is gone: " << c.what;
    // The finger still down from the interrupted drag is released first, so the next drag starts
    // as a new one-finger press.
    engine::Input::PointerUp(0, {0, 0});
    Step(1);
    // The camera pans again at once.
    const engine::Vec3 target = Mover()->m_CameraOffset;
    Drag(Dot(14, 4), Dot(16, 6));
    EXPECT_NE(Mover()->m_CameraOffset, target) << c.what;
  }
  // Cancelling filed and paid nothing; confirming paid the shed once.
  EXPECT_EQ(Wood(), 18);
}

}  // namespace
}  // namespace maptest
