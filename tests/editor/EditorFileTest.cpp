// The editor's scenario file: where it lives, what a new one holds, that a shipped scenario
// passes through the editor untouched, and that a bad file or a failed write loses nothing.
#include <fstream>

#include "EditorFixture.h"
#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"
#include "core/state/HeroData.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Text.h"

namespace {

using editortest::EditorTest;

// Binary mode keeps the bytes exact on any platform. A file that cannot be opened gives an empty
// vector, so callers check existence or emptiness before they compare.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(EditorTest, AMissingScenarioIsWrittenEmptyAtOnce) {
  GameMapEditor& hub = Open("fresh");
  const auto file = root / "raw" / "dramas" / "fresh.txt";
  ASSERT_TRUE(std::filesystem::exists(file)) << "written before any save";
  // Read back from disk and not from the open editor, so the checks below are about what was
  // written.
  auto read = GameMapEditorSave::FromBytes(FileBytes(file), "fresh");
  ASSERT_TRUE(read);
  // An empty map-item list; every other field unset, zero or absent.
  EXPECT_FALSE(read->MapItemDatas.IsNull());
  EXPECT_TRUE(read->MapItemDatas.empty());
  EXPECT_TRUE(read->SaveFileName.IsNull());
  EXPECT_EQ(read->gameTime.year, 0);
  EXPECT_EQ(read->gameTime.month, 0);
  EXPECT_TRUE(read->Roads.IsNull());
  EXPECT_TRUE(read->BanDots.IsNull());
  EXPECT_TRUE(read->Enviroments.IsNull());
  EXPECT_TRUE(read->heros.IsNull());
  EXPECT_TRUE(read->Parties.IsNull());
  EXPECT_TRUE(read->relations.IsNull());
  EXPECT_EQ(read->CurrentMid, 0);
  EXPECT_TRUE(read->IdSpwaner.IsNull());
  EXPECT_EQ(hub.Brush, EditorBrush::Null);
}

TEST_F(EditorTest, WithoutAnIdTheTutorialIsEdited) {
  editorscene::RegisterEditorScene("");
  engine::World::LoadScene("editor");
  Frames(3);
  // Hub dereferences the instance, so a scene that failed to come up has to end the test here.
  ASSERT_NE(GameMapEditor::Instance, nullptr);
  EXPECT_EQ(Hub().LoadMapId, "freshmandrama");
  EXPECT_TRUE(std::filesystem::exists(root / "raw" / "dramas" / "freshmandrama.txt"));
}

// Loading and saving must be exact inverses. Any field dropped, reordered or changed from null to
// empty would alter the bytes and fail the comparison.
TEST_F(EditorTest, AShippedScenarioSavedUntouchedIsTheShippedFile) {
  const auto shipped = FileBytes(std::filesystem::path(KIVA_RESOURCES_DIR) / "Dramas" / "drama001.bytes");
  ASSERT_FALSE(shipped.empty());
  // What kiva-drama --to-editor does: the shipped bytes where the editor opens them.
  std::filesystem::create_directories(root / "raw" / "dramas");
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before the editor opens it.
  std::ofstream(root / "raw" / "dramas" / "drama001.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(shipped.data()), static_cast<std::streamsize>(shipped.size()));
  GameMapEditor& hub = Open("drama001");
  ASSERT_TRUE(hub.Data);
  EXPECT_FALSE(hub.Data->MapItemDatas.empty());
  hub.SaveScenario();
  EXPECT_EQ(FileBytes(root / "raw" / "dramas" / "drama001.txt"), shipped);
  // Saving twice writes the same file twice.
  hub.SaveScenario();
  EXPECT_EQ(FileBytes(root / "raw" / "dramas" / "drama001.txt"), shipped);
}

TEST_F(EditorTest, AnUnreadableFileStaysAndNothingIsBound) {
  std::filesystem::create_directories(root / "raw" / "dramas");
  const auto file = root / "raw" / "dramas" / "broken.txt";
  std::ofstream(file, std::ios::binary) << "not a scenario";
  GameMapEditor& hub = Open("broken");
  // With no scenario loaded, Data() of the fixture must not be used in this test, as it
  // dereferences this pointer.
  EXPECT_FALSE(hub.Data);
  EXPECT_EQ(hub.BuildingBtn, nullptr) << "no control is bound";
  EXPECT_NE(hub.statusTxt->text.find("not opened"), std::string::npos) << hub.statusTxt->text;
  // Saving with nothing loaded must not write, or an empty scenario would replace the file the
  // developer may still want to repair.
  hub.SaveScenario();
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "not a scenario");
}

TEST_F(EditorTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  GameMapEditor& hub = Open("keep");
  const auto file = root / "raw" / "dramas" / "keep.txt";
  // These are the bytes of the empty scenario that opening wrote. Placing the house makes the
  // scenario in memory differ from them.
  const auto before = FileBytes(file);
  Place("house", 10, 10);
  ASSERT_EQ(Data().MapItemDatas.size(), 4u);
  // The hook answers true while no byte has been written, so the save fails at its very start.
  engine::serial::SetWriteFaultForTesting([](std::size_t written) { return written == 0; });
  hub.SaveScenario();
  // The hook outlives the call, so it is taken out before the checks and before the second save.
  engine::serial::SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(FileBytes(file), before);
  EXPECT_NE(hub.statusTxt->text.find("not saved"), std::string::npos) << hub.statusTxt->text;
  // The house is still in memory after the failure, so simply saving again is enough to get it
  // into the file.
  hub.SaveScenario();
  EXPECT_NE(FileBytes(file), before);
}

TEST_F(EditorTest, AnIdThatNamesAnotherPlaceIsRefused) {
  for (const char* id : {"../up", "a/b", "", "x y", "..", "c:\\d"}) {
    // A fresh string for each id, so a non-empty text proves that this very load gave a reason.
    std::string why;
    EXPECT_FALSE(GameMapEditorSave::GetDrama(id, &why)) << id;
    EXPECT_FALSE(why.empty()) << id;
    EXPECT_FALSE(GameMapEditorSave::SaveDrama(id, DramaData{}, &why)) << id;
  }
  EXPECT_FALSE(std::filesystem::exists(root / "up.txt"));
}

// What kiva-drama --from-editor refuses, and what saving reports.
TEST_F(EditorTest, SavingSaysWhatAShippedScenarioMayNotHold) {
  GameMapEditor& hub = Open("faults");
  Place("totem1", 10, 10);
  auto totem = std::dynamic_pointer_cast<TotemData>(MainOn(10, 10));
  ASSERT_TRUE(totem);
  totem->SetPartyId("Party9");
  auto hero = std::make_shared<HeroData>();
  hero->OnlyId = "h10";
  hero->HeroId = "h1";
  hero->LocalParty = "Wild";
  // A new scenario's hero list is null, so it has to be created before the first Add. The next
  // line adds a separate copy with the same OnlyId, which causes the duplicate hero fault.
  Data().heros.EnsureCreated().Add(hero);
  Data().heros.Add(std::make_shared<HeroData>(*hero));
  auto odd = std::make_shared<MapBuildingData>("nosuchthing", 5);
  Data().MapItemDatas.Add(odd);
  // A side record at (1,1) with id 6 that names main record 777, which nothing holds. The house
  // added next takes id 6 as well, so one id has two holders.
  auto orphan = std::make_shared<MapBuildingData>("house", Dot(1, 1), 6, true, 777);
  Data().MapItemDatas.Add(orphan);
  Data().MapItemDatas.Add(std::make_shared<MapBuildingData>("house", 6));
  hub.SaveScenario();
  const std::string& s = hub.statusTxt->text;
  // One save reports all the faults together in the status text. Each is searched for by itself,
  // so their order does not matter, and a miss prints the whole text.
  for (const char* want : {"would refuse", "nosuchthing has no MapItemConfig row", "map id 6 is held by 2",
                           "has no main record 777", "belongs to Party9", "no tribe Player", "hero id h10"})
    EXPECT_NE(s.find(want), std::string::npos) << want << "\n" << s;

  // A clean scenario: nothing to say.
  DramaData clean;
  // The Player's tribe is the one thing an otherwise empty scenario needs; without it there would
  // be a fault to report.
  clean.Parties.EnsureCreated().Add(std::make_shared<PartyData>("Player"));
  EXPECT_TRUE(GameMapEditorSave::Problems(clean).empty());
}

}  // namespace
