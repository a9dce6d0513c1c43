// The first map editor's area tool: the area file, the catalogue, the camera and the
// placement preview that places nothing.
#include "AreaFixture.h"
#include "core/state/MapBuildingData.h"
#include "editor/area/BuildingModePanelEdit.h"
#include "editor/area/EditorPanel.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/ResourcesLoader.h"
#include "editor/area/AreaTextFile.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "support/UiSteps.h"

namespace {

using areatest::AreaTest;

// Gives one string per entry in list order, so comparing the vectors checks the order too. A
// flipped level 2 house at (20,20) whose Mid is 0 becomes "(20,20) flip 2 house mid 0".
std::vector<std::string> Describe(const std::vector<std::shared_ptr<MapBuildingData>>& list) {
  std::vector<std::string> out;
  for (const auto& d : list)
    out.push_back(d->TilePosition.ToString() + (d->IsFlip ? " flip " : " ") + std::to_string(d->Lv) + " " +
                  std::string(d->PrefabId) + " mid " + std::to_string(d->Mid));
  return out;
}

TEST_F(AreaTest, TheAreaFileIsReadWithAnyLineEndAndAFlipInAnyLetterCase) {
  WriteRaw("areaBuilding3.txt",
           "7,20,20,House,true,2,house\r\n"
           "8,21,20,Field,FALSE,1,field1\r"
           "9,19,21,Warehouse,TrUe,3,warehouse\n");
  // The file has to be there before the scene opens, because opening is what reads it. The first
  // cells 7, 8 and 9 differ from the area number 3, and the rows are accepted all the same.
  OpenArea(3);
  EXPECT_EQ(MapEditor::Instance->areaIndex, 3);
  EXPECT_EQ(Describe(MapEditor::data), (std::vector<std::string>{"(20,20) flip 2 house mid 0",
                                                                  "(21,20) 1 field1 mid 0",
                                                                  "(19,21) flip 3 warehouse mid 0"}));
  // The tool shows what it read, flipped as read.
  ASSERT_EQ(MapEditor::Instance->pools.size(), 3u);
  // pools runs in the order of the rows read, so index 0 is the house and index 1 the field.
  EXPECT_TRUE(MapEditor::Instance->pools[0].get()->mirror);
  EXPECT_FALSE(MapEditor::Instance->pools[1].get()->mirror);
}

TEST_F(AreaTest, FlipCellsOtherThanTrueOrFalseRefuseTheFileAndNothingIsWrittenOverIt) {
  for (const char* flip : {"1", "yes", ""}) {
    SCOPED_TRACE(flip);
    // The second row is well formed and must still not be loaded: one bad flip cell refuses the
    // whole file.
    const std::string text = std::string("0,20,20,House,") + flip + ",1,house\n0,21,21,House,False,1,house\n";
    WriteRaw("areaBuilding4.txt", text);
    OpenArea(4);
    EXPECT_TRUE(MapEditor::data.empty());
    EXPECT_TRUE(MapEditor::Instance->Refused());
    EXPECT_TRUE(ErrorHas("areaBuilding4.txt, line 1"));
    // W and a click over a tile of the refused file: the file stays as it was.
    engine::Input::KeyDown("w");
    Click(0, 21, 21);
    engine::Input::KeyUp("w");
    Frames(1);
    // A refused file leaves data empty, so writing that list back would wipe both rows. The
    // content must match the original text exactly.
    EXPECT_EQ(ReadRaw("areaBuilding4.txt"), text);
  }
}

TEST_F(AreaTest, WAndAClickRemoveEveryBuildingOnTheTileAndRewriteTheFileAtOnce) {
  WriteRaw("areaBuilding2.txt",
           "0,20,20,House,False,1,house\n0,21,20,Market,True,2,market\n0,20,20,Field,False,1,field1\n");
  OpenArea(2);
  // A click without W removes nothing.
  Click(0, 20, 20);
  EXPECT_EQ(MapEditor::data.size(), 3u);
  engine::Input::KeyDown("w");
  Click(0, 20, 20);
  engine::Input::KeyUp("w");
  Frames(1);
  // One tip for each building removed: the first and third rows share the tile.
  EXPECT_EQ(Tips("yichule"), 2);
  EXPECT_EQ(Describe(MapEditor::data), (std::vector<std::string>{"(21,20) flip 2 market mid 0"}));
  EXPECT_EQ(ReadRaw("areaBuilding2.txt"), "0,21,20,Market,True,2,market\n");
  // Both views on the tile are hidden; the market's stays.
  EXPECT_FALSE(MapEditor::Instance->pools[0].get()->activeSelf());
  // Removed entries leave data, but their views stay in pools. Pool indexes therefore still follow
  // the rows as read, while data has closed up: the market is now data[0] but still pools[1].
  EXPECT_TRUE(MapEditor::Instance->pools[1].get()->activeSelf());
  EXPECT_FALSE(MapEditor::Instance->pools[2].get()->activeSelf());
}

TEST_F(AreaTest, AFileTheToolWroteReadsBackTheSame) {
  OpenArea(5);
  EXPECT_TRUE(MapEditor::data.empty());
  EXPECT_FALSE(RawExists("areaBuilding5.txt")) << "a missing file is not made by reading";
  auto a = std::make_shared<MapBuildingData>("错误示范", 1);
  // The template id is set after construction, and it is this one that ends up in the file's last
  // cell, not the constructor's argument.
  a->PrefabId = "soilderhouse2";
  // A negative coordinate, so that the sign has to survive both writing and reading.
  a->TilePosition = Dot(-3, 12);
  a->IsFlip = true;
  a->Lv = 4;
  auto b = std::make_shared<MapBuildingData>("错误示范", 1);
  b->PrefabId = "nosuchbuilding";
  b->TilePosition = Dot(20, 21);
  b->Lv = 1;
  MapEditor::Instance->WriteIn(a);
  MapEditor::Instance->WriteIn(b);
  // An entry on a taken tile is refused with a tip; the file is written all the same.
  auto again = std::make_shared<MapBuildingData>(*b);
  // again is a separate object with b's values, so the refusal goes by the tile and not by the
  // pointer.
  MapEditor::Instance->WriteIn(again);
  Frames(1);
  EXPECT_EQ(Tips("重复了"), 1);
  // Cell 1 the map id, cell 4 the kind (the rule table's, UnFilish when it has no row).
  EXPECT_EQ(ReadRaw("areaBuilding5.txt"),
            "1,-3,12,MilitaryBase,True,4,soilderhouse2\n1,20,21,UnFilish,False,1,nosuchbuilding\n");
  const std::vector<std::string> written = Describe(MapEditor::data);
  MapEditor::Instance->ReadConfig();
  std::vector<std::string> read = Describe(MapEditor::data);
  // ReadConfig replaces the list. If it appended to the two entries already held, there would be
  // four.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0], "(-3,12) flip 4 soilderhouse2 mid 0");
  EXPECT_EQ(read[1], "(20,21) 1 nosuchbuilding mid 0");
  // written serves only for its count; the literals above pin the contents.
  EXPECT_EQ(written.size(), read.size());
}

// ---- The catalogue

TEST_F(AreaTest, TheShippedCatalogueNamesBuildableTemplatesWithTheirFirstLevelsBuildTime) {
  const std::optional<std::string> text = engine::Resources::LoadText(EditorPanel::kResource);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find('\n'), std::string::npos) << "rows are separated by \\r";
  std::vector<std::string> errors;
  const auto entries = EditorPanel::Parse(*text, &errors);
  // front() is evaluated only when the check fails, and then errors has an element.
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Lines counts the header row, which Parse does not return, hence the + 1. A row left out would
  // make the two counts differ.
  EXPECT_EQ(entries.size() + 1, areafile::Lines(*text).size());
  ASSERT_GE(entries.size(), 10u);
  for (const auto& e : entries) {
    SCOPED_TRACE(std::string(e->PrefabId));
    auto row = KivaConfigReader::MapItemConfig::Find(e->PrefabId);
    ASSERT_TRUE(row);
    EXPECT_NE(row->Type, BuildingType::Road);
    EXPECT_TRUE(ResourcesLoader::GetBuildingPrefab(e->PrefabId));
    auto info = KivaConfigReader::BuildingInfoConfig::Find(e->PrefabId, 1);
    ASSERT_TRUE(info);
    // The catalogue carries its own copy of the level 1 build time, so a change to Uptime in the
    // building table has to be made in the catalogue as well.
    EXPECT_EQ(e->FinishTime, info->Uptime);
  }
}

TEST_F(AreaTest, CatalogueRowsWithoutATemplateOrAWholeBuildTimeAreLeftOutAndNamed) {
  std::vector<std::string> errors;
  const auto entries = EditorPanel::Parse("id,a,b,c,tpl,time\r1,x,x,x,house,2\r2,x,x,x,,3\r3,x,x,x,market,soon\r4,x\r"
                                          "5,x,x,x,field1,-1\r",
                                          &errors);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(std::string(entries[0]->PrefabId), "house");
  EXPECT_EQ(entries[0]->FinishTime, 2);
  EXPECT_EQ(entries[1]->FinishTime, -1);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("line 3"), std::string::npos);
}

TEST_F(AreaTest, ARowShowsNameAndIdAndStartsAPreviewThatTheButtonOpened) {
  OpenArea(1);
  // Code that runs before the first press on the button must not count on EditorPanel::Instance.
  EXPECT_FALSE(EditorPanel::Instance) << "the catalogue is made when it is first shown";
  MapEditor::Instance->btn->onClick.Invoke();
  ASSERT_TRUE(EditorPanel::Instance);
  EditorPanel& panel = *EditorPanel::Instance;
  EXPECT_TRUE(panel.gameObject()->activeSelf());
  ASSERT_EQ(panel.rows.size(), panel.bds.size());
  EditorPanelItem* house = nullptr;
  for (engine::GameObject* row : panel.rows)
    if (auto* e = row->GetComponent<EditorPanelItem>(); std::string(e->entry->PrefabId) == "house") house = e;
  ASSERT_TRUE(house);
  // The caption is the display name directly followed by the id, with no space between them.
  EXPECT_EQ(house->txt->text, "茅屋house");
  // A template without a map-item row is captioned by its id.
  house->Init(std::make_shared<MapBuildingData>("unknownthing", 1));
  EXPECT_EQ(house->txt->text, "unknownthing");
  // The row now gets a third entry, and the click below must start the preview for what the row
  // holds at that moment. That is why currentBuildingModeGo is compared with bds[1].
  house->Init(panel.bds[1]);

  house->btn->onClick.Invoke();
  Frames(1);
  EditorCamera& cam = *EditorCamera::Main();
  EXPECT_TRUE(cam.buildingMode);
  EXPECT_TRUE(cam.canSetIn);
  EXPECT_EQ(cam.currentBuildingModeGo, panel.bds[1]);
  EXPECT_FALSE(panel.gameObject()->activeSelf());
  EXPECT_TRUE(uisteps::UiSteps::IsOpen("BuildingModePanelEdit"));
  EXPECT_TRUE(cam.dotMeshGo.get() && cam.dotMeshGo.get()->activeSelf());
  EXPECT_TRUE(GameManager::alllowCameraMove);
  // During the preview the camera may still be panned, but clicks on buildings are off until the
  // preview is cancelled.
  EXPECT_FALSE(GameManager::AlllowBuildingClick());
  // The preview stands on the tile at the middle of the screen, in front of the map.
  engine::GameObject* preview = cam.currentPreGameObj.get();
  ASSERT_TRUE(preview);
  const Dot mid = Dot::GetMidScreenGameTile();
  // World x is (Y - X) * 2 and world y is X + Y, so tile (20,21) would put the preview at (2, 41).
  EXPECT_FLOAT_EQ(preview->position().x, (mid.Y - mid.X) * 2.0f);
  EXPECT_FLOAT_EQ(preview->position().y, static_cast<float>(mid.X + mid.Y));
  EXPECT_FLOAT_EQ(preview->position().z, -10);
}

// ---- The camera

TEST_F(AreaTest, TheWheelZoomsBetweenFourAndTenButNotOverAControl) {
  OpenArea(1);
  EditorCamera& cam = *EditorCamera::Main();
  engine::Camera& view = *engine::Camera::main();
  engine::Input::MouseMove(At(20, 20));
  // The steps build on one another from a size of 10: 10 - 2 = 8, 8 - 3 = 5, 5 - 5 = 0 held at 4,
  // 4 + 3 = 7, and 7 + 9 = 16 held at 10. Reordering them changes the expected sizes.
  const struct {
    float wheel;
    float size;
  } steps[] = {{2, 8}, {3, 5}, {5, 4}, {-3, 7}, {-9, 10}};
  for (const auto& s : steps) {
    engine::Input::Wheel(s.wheel);
    Frames(1);
    EXPECT_FLOAT_EQ(cam.distance, s.size) << "wheel " << s.wheel;
    EXPECT_FLOAT_EQ(view.orthographicSize, s.size);
  }
  // Over the catalogue button the wheel does nothing.
  const auto button = engine::UiQuery::FindPressableByPath("bar/btn");
  ASSERT_EQ(button.size(), 1u);
  engine::Input::MouseMove(button[0].center());
  engine::Input::Wheel(3);
  Frames(1);
  // Off the control, this wheel step of 3 would have brought the distance down to 7.
  EXPECT_FLOAT_EQ(cam.distance, 10);
}

TEST_F(AreaTest, ALeftDragPansByTheWorldDistanceThePointerTravelled) {
  OpenArea(1);
  EditorCamera& cam = *EditorCamera::Main();
  const engine::Vec3 start = cam.m_CameraOffset;
  const engine::Vec3 w0 = Dot(20, 20).WorldPosition(), w1 = Dot(21, 21).WorldPosition();
  MouseDown(0, 20, 20);
  // The screen point is taken once, before the pan. At() reads through the camera, so asking again
  // after the camera has moved would give another point; that is why the release below reuses it
  // instead of calling MouseUp.
  const engine::Vec2 to = At(21, 21);
  engine::Input::MouseMove(to);
  engine::Input::PointerMove(0, to);
  Frames(1);
  engine::Input::PointerUp(0, to);
  Frames(1);
  // The offset moves against the pointer, which keeps the grabbed spot of the map under it.
  EXPECT_NEAR(cam.m_CameraOffset.x, start.x - (w1.x - w0.x), 1e-3);
  EXPECT_NEAR(cam.m_CameraOffset.y, start.y - (w1.y - w0.y), 1e-3);
  // The camera stands at the focus point, `distance` behind it.
  EXPECT_NEAR(cam.gameObject()->localPosition.y, cam.m_CameraOffset.y, 1e-3);
  EXPECT_FLOAT_EQ(cam.gameObject()->localPosition.z, cam.m_CameraOffset.z - cam.distance);
  // With the camera gate shut nothing pans.
  GameManager::alllowCameraMove = false;
  const engine::Vec3 held = cam.m_CameraOffset;
  MouseDown(0, 20, 20);
  MouseOver(22, 22);
  MouseUp(0, 22, 22);
  EXPECT_FLOAT_EQ(cam.m_CameraOffset.x, held.x);
}

// The preview of a house over the middle tile, chosen from the catalogue.
class PreviewTest : public AreaTest {
 public:
  // The order matters: the catalogue's rows exist only once the button has opened it, and the
  // dialog is looked up only after a row was clicked and a frame has run. cam and dialog are plain
  // pointers into this scene, so a test that opened another scene would have to fetch them again.
  void SetUp() override {
    AreaTest::SetUp();
    OpenArea(1);
    MapEditor::Instance->btn->onClick.Invoke();
    for (engine::GameObject* row : EditorPanel::Instance->rows)
      if (auto* e = row->GetComponent<EditorPanelItem>(); std::string(e->entry->PrefabId) == "house") e->btn->onClick.Invoke();
    Frames(1);
    cam = EditorCamera::Main();
    dialog = engine::World::Find("BuildingModePanelEdit")->GetComponent<BuildingModePanelEdit>();
    mid = Dot::GetMidScreenGameTile();
  }
  // Asked anew at each use, because cancelling empties the camera's handle and a stored pointer
  // would not show that.
  engine::GameObject* Preview() { return cam->currentPreGameObj.get(); }
  EditorCamera* cam = nullptr;
  BuildingModePanelEdit* dialog = nullptr;
  Dot mid;
};

TEST_F(PreviewTest, ThePreviewFollowsTheLeftButtonOverTheTilesAndStaysWhereItIsLetGo) {
  ASSERT_TRUE(Preview());
  auto* collider = Preview()->GetComponentInChildren<engine::PolygonCollider2D>(true);
  ASSERT_TRUE(collider);
  // The preview stands on mid, so this press lands on it and starts the drag. Its collider stays
  // off until the button is let go.
  MouseDown(0, mid.X, mid.Y);
  EXPECT_TRUE(cam->onSelectModel);
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(cam->buildingGoPool.size(), 1u) << "one marker under the pointer";
  const float zoom = cam->distance;
  // The wheel gets no frame of its own and is handled together with the move below. Without the
  // drag it would lower the distance by 2.
  engine::Input::Wheel(2);
  MouseOver(mid.X + 1, mid.Y + 1);
  EXPECT_FLOAT_EQ(cam->distance, zoom) << "no zoom while the preview is dragged";
  const Dot to(mid.X + 1, mid.Y + 1);
  // One step in both X and Y leaves Y - X as it was, so x must not change while y rises by 2.
  EXPECT_FLOAT_EQ(Preview()->position().x, (to.Y - to.X) * 2.0f);
  EXPECT_FLOAT_EQ(Preview()->position().y, static_cast<float>(to.X + to.Y));
  // A dragged preview stands one unit nearer to the camera than the -10 it starts at.
  EXPECT_FLOAT_EQ(Preview()->position().z, -11);
  EXPECT_FLOAT_EQ(cam->currentRayDot.z, (to.X + to.Y) * 0.1f);
  // The marker set by the press is gone once the preview has moved to another tile.
  EXPECT_TRUE(cam->buildingGoPool.empty());
  MouseUp(0, to.X, to.Y);
  EXPECT_FALSE(cam->onSelectModel);
  EXPECT_TRUE(collider->enabled());
  // A press on the overlay away from the preview does not move it.
  MouseDown(0, mid.X - 1, mid.Y);
  MouseUp(0, mid.X - 1, mid.Y);
  // Had the preview followed this press, it would stand at (mid.X - 1, mid.Y), where x is 2
  // larger.
  EXPECT_FLOAT_EQ(Preview()->position().x, (to.Y - to.X) * 2.0f);
}

TEST_F(PreviewTest, OkAndMLeaveThePreviewAndTheModeAsTheyAre) {
  const engine::Vec3 at = Preview()->position();
  dialog->okBtn->onClick.Invoke();
  Key("m");
  Frames(1);
  // canSetIn is still true from the start of the preview, so OK gives no refusal, yet it changes
  // nothing either.
  EXPECT_EQ(Tips("不能在这里建造"), 0);
  EXPECT_TRUE(cam->buildingMode);
  ASSERT_TRUE(Preview());
  EXPECT_FLOAT_EQ(Preview()->position().x, at.x);
  EXPECT_TRUE(uisteps::UiSteps::IsOpen("BuildingModePanelEdit"));
  // Refused placement says so.
  cam->canSetIn = false;
  // The preview has not moved since the first OK; canSetIn alone decides whether the tip appears.
  dialog->okBtn->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(Tips("不能在这里建造"), 1);
}

TEST_F(PreviewTest, RotateFlipsThePreviewAndCancelDropsItWithTheDialog) {
  dialog->rotateBtn->onClick.Invoke();
  EXPECT_TRUE(cam->isRotate);
  EXPECT_TRUE(Preview()->mirror);
  // Rotate is a toggle, so a second press brings the preview back to unflipped.
  dialog->rotateBtn->onClick.Invoke();
  EXPECT_FALSE(Preview()->mirror);
  engine::GameObject* preview = Preview();
  dialog->cancelBtn->onClick.Invoke();
  Frames(1);
  EXPECT_FALSE(cam->buildingMode);
  EXPECT_FALSE(cam->currentPreGameObj.get());
  EXPECT_FALSE(cam->currentBuildingModeGo);
  // The tile mesh is only hidden, so its handle still yields an object, while the preview's handle
  // is empty.
  EXPECT_FALSE(cam->dotMeshGo.get()->activeSelf());
  EXPECT_FALSE(uisteps::UiSteps::IsOpen("BuildingModePanelEdit"));
  EXPECT_TRUE(GameManager::alllowCameraMove);
  // Cancelling has to turn building clicks on again, since starting the preview turned them off.
  EXPECT_TRUE(GameManager::AlllowBuildingClick());
  EXPECT_TRUE(MapEditor::data.empty()) << "the preview places nothing";
  (void)preview;
}

}  // namespace
