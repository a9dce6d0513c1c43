// Util.Save / Save<T> / Load<T> / CloneObject over the persistent data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/SavedClasses.h"
#include "core/goods/WareHouseData.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"
#include "tests/support/WriterGate.h"

namespace fs = std::filesystem;

namespace {

// Declares its saved members but is missing from the registry: SetUp calls RegisterSavedClasses
// and no test adds this type. Its member list only forwards to the base, so an item of this class
// makes CloneObject fail over the class and not over its data.
struct Unregistered : MapItemData {
  KIVA_SAVED(Unregistered);
  template <class V>
  void Members(V& v) {
    v.template Base<MapItemData>(*this);
  }
};

// Util, GameManager, Paths and DevLog keep static state, so every test swaps in its own folder,
// hooks and player state here and puts them back in TearDown. What a save does is read from two
// records: log for DevLog messages, events for the order of the tip and the AI save.
class UtilSave : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path oldDir;
  std::vector<std::string> log;
  std::vector<std::string> events;  // tips and AI saves, in order

  void SetUp() override {
    // Runs again before every test, so registering the same classes repeatedly has to be harmless.
    core::RegisterSavedClasses();
    // The test's name in the path keeps tests apart from each other. The folder is only cleared
    // here, not created: the first save has to create it, and the refused-name test checks that it
    // is still absent.
    dir = fs::temp_directory_path() / ("kiva-util-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    oldDir = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(dir);
    engine::DevLog::SetSink([this](engine::DevLog::Level, const std::string& m) { log.push_back(m); });
    // The hook looks for kiva_1 whatever slot was saved, so ":present" and ":absent" mean
    // something only in tests that save that slot.
    Util::ShowTipHook = [this](const std::string& tip) {
      // The tip comes only once the file is in place.
      events.push_back("tip:" + tip + (fs::exists(dir / "kiva_1.kiva") ? ":present" : ":absent"));
    };
    Util::SaveAiSideFileHook = [this] { events.push_back("ai"); };
    GameManager::pdata = State(5);
  }
  void TearDown() override {
    // Comes first because finishing a save can still run the tip and side-file hooks, which
    // capture this fixture, and write into the temporary folder. Both have to be in place until
    // then.
    Util::FinishSave();  // a save a failed check left on its way
    Util::ShowTipHook = nullptr;
    Util::SaveAiSideFileHook = nullptr;
    engine::serial::SetWriteFaultForTesting(nullptr);
    engine::DevLog::SetSink(nullptr);
    engine::Paths::SetPersistentDataPath(oldDir);
    GameManager::Reset();
    fs::remove_all(dir);
  }

  // The round number marks a state in two places, so a loaded file shows which state it came from:
  // State(5) has SearchingLastTime 5 and 5 * 10 = 50 wood in its warehouse.
  static std::shared_ptr<PlayerData> State(int round) {
    auto pd = std::make_shared<PlayerData>();
    pd->SaveFileName = "kiva_1";
    pd->SearchingLastTime = round;
    // An untouched list is null, not empty, so it is created before the first Add. The lists this
    // function leaves alone are the ones the first test expects to come back null.
    pd->MapItemDatas = engine::serial::List<std::shared_ptr<MapItemData>>::New();
    auto wh = std::make_shared<WareHouseData>("warehouse1", 200000001);
    wh->goods.Add(std::make_shared<GoodsData>("wood", round * 10));
    pd->MapItemDatas.Add(wh);
    return pd;
  }
};

}  // namespace

TEST_F(UtilSave, SaveWritesTheSlotThenTipThenAiSideFile) {
  ASSERT_TRUE(Util::Save("kiva_1"));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "tip:存档已保存:present");
  EXPECT_EQ(events[1], "ai");
  std::shared_ptr<PlayerData> back;
  ASSERT_TRUE(Util::Load("kiva_1", back));
  EXPECT_EQ(back->SearchingLastTime, 5);
  // The list holds base pointers, so the cast shows that the warehouse came back as its own class
  // and not as a plain MapItemData.
  auto wh = std::dynamic_pointer_cast<WareHouseData>(back->MapItemDatas[0]);
  ASSERT_TRUE(wh);
  EXPECT_EQ(wh->goods[0]->Count, 50);
  // Lists never used stay null in the file.
  EXPECT_TRUE(back->_relations.IsNull());
  EXPECT_TRUE(back->BanDots.IsNull());
}

TEST_F(UtilSave, SavingTwiceKeepsOneFileWithTheSecondState) {
  ASSERT_TRUE(Util::Save("kiva_1"));
  GameManager::pdata = State(9);
  ASSERT_TRUE(Util::Save("kiva_1"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "tip:存档已保存:present"), 2);
  // Counts whatever is in the folder, so a temporary file left behind by a save would fail the
  // test just like a second slot would.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1u);
  std::shared_ptr<PlayerData> back;
  ASSERT_TRUE(Util::Load("kiva_1", back));
  EXPECT_EQ(back->SearchingLastTime, 9);
}

TEST_F(UtilSave, NamesThatAreNotPlainFileNamesAreRefused) {
  // Each name breaks the rule in its own way: empty, a parent folder, a separator, a dot, a space,
  // an absolute path, characters outside ASCII. Letters, digits and underscores pass, as the last
  // check shows.
  for (const char* name : {"", "../kiva_1", "kiva/1", "kiva_1.kiva", "kiva 1", "..", "/etc/x", "存档"}) {
    std::string error;
    EXPECT_FALSE(Util::Save(name, &error)) << name;
    EXPECT_NE(error.find("refused"), std::string::npos) << name;
    std::shared_ptr<PlayerData> pd;
    EXPECT_FALSE(Util::Load(name, pd)) << name;
  }
  EXPECT_TRUE(events.empty());
  // SetUp removed the folder, so its absence shows that a refused name is turned away before
  // anything is created on disk.
  EXPECT_FALSE(fs::exists(dir));
  EXPECT_TRUE(Util::IsPlainFileName("kiva_1_aiLogic"));
}

TEST_F(UtilSave, AFailedWriteShowsNoTipAndKeepsTheOldSlot) {
  ASSERT_TRUE(Util::Save("kiva_1"));
  events.clear();
  GameManager::pdata = State(7);
  // A callback that returns false makes the write fail. It is taken out again right after the
  // save, before the old slot is read back.
  engine::serial::SetWriteFaultForTesting([](std::size_t) { return false; });
  std::string error;
  EXPECT_FALSE(Util::Save("kiva_1", &error));
  engine::serial::SetWriteFaultForTesting(nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(events.empty());  // neither the tip nor the AI side file
  std::shared_ptr<PlayerData> back;
  ASSERT_TRUE(Util::Load("kiva_1", back));
  EXPECT_EQ(back->SearchingLastTime, 5);
}

TEST_F(UtilSave, LoadingAMissingFileLogsAndTouchesNothing) {
  auto current = GameManager::pdata;
  // The live state itself is passed as the output, as a real load would do. The pointer comparison
  // below shows that a failed load does not reset or replace it.
  EXPECT_FALSE(Util::Load("kiva_3", GameManager::pdata));
  EXPECT_EQ(GameManager::pdata, current);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "存档不在！" + (dir / "kiva_3.kiva").string());
}

TEST_F(UtilSave, ABadFileIsAnErrorNamingFileAndOffset) {
  ASSERT_TRUE(Util::Save("kiva_1"));
  auto bytes = *engine::ReadFileBytes(dir / "kiva_1.kiva");
  // Half a valid file starts correctly and then breaks off, so the reader fails in the middle and
  // has an offset to report. It goes to kiva_2 so that the good slot stays as it was.
  bytes.resize(bytes.size() / 2);
  ASSERT_TRUE(engine::serial::WriteFileAtomic(dir / "kiva_2.kiva", bytes));
  auto current = GameManager::pdata;
  std::string error;
  EXPECT_FALSE(Util::Load("kiva_2", GameManager::pdata, &error));
  EXPECT_EQ(GameManager::pdata, current);
  EXPECT_NE(error.find("kiva_2.kiva"), std::string::npos);
  EXPECT_NE(error.find("offset"), std::string::npos);
  // A file whose root is of another class.
  ASSERT_TRUE(Util::Save("kiva_4", std::make_shared<GoodsData>("wood", 1)));
  // This file is intact and fails only because its root is not a PlayerData. The error has to name
  // the class that was found.
  EXPECT_FALSE(Util::Load("kiva_4", GameManager::pdata, &error));
  EXPECT_NE(error.find("GoodsData"), std::string::npos);
}

TEST_F(UtilSave, CloneObjectCopiesWithoutSharing) {
  auto copy = Util::CloneObject(GameManager::pdata);
  ASSERT_TRUE(copy);
  // Equal dumps show equal content, and the different element pointers below show that the items
  // were copied too, not just the outer object.
  EXPECT_EQ(engine::serial::Dump(copy), engine::serial::Dump(GameManager::pdata));
  EXPECT_NE(copy->MapItemDatas[0], GameManager::pdata->MapItemDatas[0]);
  // A class the registry does not know cannot be copied: logged, empty result.
  GameManager::pdata->MapItemDatas.Add(std::make_shared<Unregistered>());
  // One item that cannot be written fails the whole copy; no partial clone comes back. The rfind
  // call with position 0 tests for a prefix.
  EXPECT_FALSE(Util::CloneObject(GameManager::pdata));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind("Failed to serialize. Reason: ", 0), 0u);
}


TEST_F(UtilSave, ABackgroundSaveShowsItsTipAndStampsOnlyOnceTheFileIsInPlace) {
  auto then = [&](bool placed, const std::string& why) {
    events.push_back(std::string("then:") + (placed ? "placed" : "failed:" + why) +
                     (fs::exists(dir / "kiva_1.kiva") ? ":present" : ":absent"));
  };
  {
    // The gate holds the writer, so the state between the call and the finished file can be
    // examined. It lives in its own block and is gone before the later checks.
    testsupport::WriterGate gate;
    ASSERT_TRUE(Util::SaveInBackground("kiva_1", then));
    // The game moves on while the file is on its way: what is written is the state of the call.
    GameManager::pdata->SearchingLastTime = 99;
    // Without this wait the checks below could pass merely because the writer had not started yet.
    gate.WaitUntilHeld();
    EXPECT_TRUE(Util::SaveWriting());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(fs::exists(dir / "kiva_1.kiva"));
    // The gate has to open before FinishSave, which waits for the held write and would otherwise
    // not return.
    gate.open = true;
    Util::FinishSave();
  }
  EXPECT_FALSE(Util::SaveWriting());
  EXPECT_EQ(events, (std::vector<std::string>{"tip:存档已保存:present", "ai", "then:placed:present"}));
  std::shared_ptr<PlayerData> back;
  ASSERT_TRUE(Util::Load("kiva_1", back));
  EXPECT_EQ(back->SearchingLastTime, 5);
  Util::FinishSave();  // nothing pending: nothing more happens
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(UtilSave, TheNextSaveWaitsForTheOneOnItsWay) {
  auto then = [&](bool placed, const std::string&) { events.push_back(placed ? "then" : "failed"); };
  // There is no gate here, so the first write may be done or still running when Save is called.
  // The order of events has to be the same either way.
  ASSERT_TRUE(Util::SaveInBackground("kiva_1", then));
  GameManager::pdata = State(8);
  // The plain save finishes the first (tip, AI side file, its summary) before it writes.
  ASSERT_TRUE(Util::Save("kiva_1"));
  EXPECT_EQ(events, (std::vector<std::string>{"tip:存档已保存:present", "ai", "then", "tip:存档已保存:present", "ai"}));
  std::shared_ptr<PlayerData> back;
  ASSERT_TRUE(Util::Load("kiva_1", back));
  EXPECT_EQ(back->SearchingLastTime, 8);
}

TEST_F(UtilSave, AFailedBackgroundWriteTellsWhyWithoutTipAndKeepsTheOldSlot) {
  ASSERT_TRUE(Util::Save("kiva_1"));
  events.clear();
  GameManager::pdata = State(6);
  std::string reason;
  // Both start at the opposite of the expected result, so a callback that did not run cannot pass
  // the checks.
  bool called = false, placed = true;
  engine::serial::SetWriteFaultForTesting([](std::size_t) { return false; });
  // The return value only says that the save was started. Whether the file got into place is known
  // later, through the callback.
  ASSERT_TRUE(Util::SaveInBackground("kiva_1", [&](bool ok, const std::string& why) {
    called = true;
    placed = ok;
    reason = why;
  }));
  Util::FinishSave();
  // The fault stays installed until FinishSave returns, because the write may take place at any
  // moment up to then.
  engine::serial::SetWriteFaultForTesting(nullptr);
  EXPECT_TRUE(called);
  EXPECT_FALSE(placed);
  EXPECT_NE(reason.find("kiva_1.kiva"), std::string::npos) << reason;
  EXPECT_TRUE(events.empty());
  std::shared_ptr<PlayerData> back;
  ASSERT_TRUE(Util::Load("kiva_1", back));
  EXPECT_EQ(back->SearchingLastTime, 5);
  // Refused at once: nothing started, nothing called.
  called = false;
  EXPECT_FALSE(Util::SaveInBackground("../kiva_1", [&](bool, const std::string&) { called = true; }));
  EXPECT_FALSE(Util::SaveWriting());
  Util::FinishSave();
  EXPECT_FALSE(called);
}
