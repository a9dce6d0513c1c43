// The hook slots through which lower layers call up: after the game's own set-up and a map start
// every slot is installed, except those the issues still to come will install, listed here with
// the subject that installs them. An issue that installs one takes it off the list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "support/StartScripts.h"
#include "support/GameScriptTest.h"
#include "support/TestHost.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "engine/DevLog.h"
#include "engine/Hook.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "flow/hud/HudHooks.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"

using namespace engine;

namespace {

struct LaterSlot {
  const char* slot;
  const char* subject;  // the later issue that installs it
};

// Every slot still empty after the set-up and a map start, and who will fill it.
const LaterSlot kInstalledLater[] = {
    {"HudHooks.refreshInteractBox", "relations and diplomacy, tribe death"},
};

// A new game of the first chapter, played up to the map as a player would.
// The camp's materials as the computer tribes' first start stocks them (1100 and 1510).
const std::string kStartFirstChapter = startscripts::kNewFirstChapterGame + "expect 2610/\n";

class HookSlotsTest : public testhost::GameScriptTest {
 protected:
  HookSlotsTest() : GameScriptTest("hooks") {}
};

TEST_F(HookSlotsTest, AfterTheSetUpAndAMapStartEverySlotIsInstalledButThoseOfLaterIssues) {
  ASSERT_EQ(Run(kStartFirstChapter), 0) << out.str() << err.str();
  ASSERT_NE(MapManager::Instance, nullptr);

  std::set<std::string> later;
  for (const LaterSlot& l : kInstalledLater) {
    EXPECT_TRUE(later.insert(l.slot).second) << l.slot << " is listed twice";
    // A name that no code declares is a typo, or a slot that was removed: the list must follow.
    EXPECT_NE(HookRegistry::Find(l.slot), nullptr) << l.slot << " is listed but no such slot exists";
  }
  int checked = 0;
  for (const HookBase* h : HookRegistry::All()) {
    if (h->SlotKind() == HookBase::Kind::HandOver) continue;
    ++checked;
    const auto it = std::find_if(std::begin(kInstalledLater), std::end(kInstalledLater),
                                 [h](const LaterSlot& l) { return h->Name() == std::string(l.slot); });
    if (it == std::end(kInstalledLater)) {
      EXPECT_TRUE(h->IsInstalled()) << h->Name() << " is not installed by the game's set-up";
    } else {
      EXPECT_FALSE(h->IsInstalled()) << h->Name() << " is installed now: take it off the list (" << it->subject << ")";
    }
  }
  // The slots of every hook struct and of the services are all linked in and registered.
  EXPECT_GE(checked, 65);
}

TEST_F(HookSlotsTest, TheRoundsTribesStepIsInstalledAtTheSetUpAlone) {
  // Installed before any scene: the map's round finds it whenever it runs.
  EXPECT_TRUE(static_cast<bool>(MapHooks::enemyPassOneRound));
  EXPECT_TRUE(static_cast<bool>(StateHooks::refreshHud));
}

TEST_F(HookSlotsTest, HandOverSlotsAreEmptyUntilADialogFillsThem) {
  const HookBase* bridge = HookRegistry::Find("GameManager.bridgeCallback");
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->SlotKind(), HookBase::Kind::HandOver);
  EXPECT_FALSE(bridge->IsInstalled());
}

// The end of the game through the slots the set-up installs: the system pop-up asks, and its
// main-menu button goes back to the start scene.
TEST_F(HookSlotsTest, TheGameEndAsksInTheSystemPopUpAndItsMenuButtonGoesBackToTheStart) {
  ASSERT_EQ(Run(kStartFirstChapter), 0) << out.str() << err.str();
  GameManager::GameEnd("");
  EXPECT_EQ(Run("frames 30\n"
                "expect 游戏结束\n"
                "expect 所有的势力都已覆灭\n"
                "expect 留下\n"
                "click 主菜单\n"
                "seconds 3\n"
                "expect 开始游戏\n"),
            0)
      << out.str() << err.str();
  EXPECT_EQ(MapManager::Instance, nullptr);
}

// A slot called while empty notes it once in the developer log and answers the default; once
// filled it calls through; emptied again it notes once more.
TEST(HookSlot, AnEmptySlotLogsOnceOverSeveralCallsAndReturnsTheDefault) {
  std::vector<std::string> logs;
  DevLog::SetSink([&](DevLog::Level, const std::string& m) { logs.push_back(m); });
  const auto installed = MapHooks::troopBarracksMid;  // a copy, to put back
  const auto readHouse = HudHooks::readHouse;
  const size_t registered = HookRegistry::All().size();
  auto count = [&](const std::string& name) {
    return std::count_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; });
  };

  MapHooks::troopBarracksMid = nullptr;
  HudHooks::readHouse = nullptr;
  MapItemData record;
  HudHouseCounts counts;
  counts.workPeople = 7;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(MapHooks::troopBarracksMid(record), 0);
    EXPECT_FALSE(HudHooks::readHouse(record, counts));
  }
  EXPECT_EQ(count("MapHooks.troopBarracksMid"), 1);
  EXPECT_EQ(count("HudHooks.readHouse"), 1);
  EXPECT_EQ(counts.workPeople, 7);  // the default touches nothing
  EXPECT_TRUE(MapHooks::troopBarracksMid.MissingNoted());

  MapHooks::troopBarracksMid = [](const MapItemData&) { return 42; };
  EXPECT_TRUE(static_cast<bool>(MapHooks::troopBarracksMid));
  EXPECT_EQ(MapHooks::troopBarracksMid(record), 42);
  MapHooks::troopBarracksMid = nullptr;
  EXPECT_TRUE(MapHooks::troopBarracksMid == nullptr);
  EXPECT_EQ(MapHooks::troopBarracksMid(record), 0);
  EXPECT_EQ(MapHooks::troopBarracksMid(record), 0);
  EXPECT_EQ(count("MapHooks.troopBarracksMid"), 2);

  // Copies kept by callers are plain holders: the registry still has one entry per slot.
  EXPECT_EQ(HookRegistry::All().size(), registered);
  MapHooks::troopBarracksMid = installed;
  HudHooks::readHouse = readHouse;
  DevLog::SetSink({});
}

// A slot of void result that is empty does nothing and still notes itself once; a slot that
// leaves its owner's scope leaves the registry with it.
TEST(HookSlot, AVoidSlotDoesNothingAndALocalSlotLeavesTheRegistry) {
  std::vector<std::string> logs;
  DevLog::SetSink([&](DevLog::Level, const std::string& m) { logs.push_back(m); });
  {
    Hook<void(int&)> local{"Test.local"};
    ASSERT_EQ(HookRegistry::Find("Test.local"), &local);
    int n = 3;
    local(n);
    local(n);
    EXPECT_EQ(n, 3);
    local = [](int& v) { v *= 2; };
    local(n);
    EXPECT_EQ(n, 6);
  }
  EXPECT_EQ(HookRegistry::Find("Test.local"), nullptr);
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.find("Test.local") != std::string::npos; }), 1);
  DevLog::SetSink({});
}

}  // namespace
