// A test scene, not part of the game, that opens the shipped message pop-up with two buttons
// and a tip, driven by the headless driver as a player's script would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/HeadlessDriver.h"
#include "support/TestHost.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/TimeManager.h"
#include "core/ui/CoreUiComponents.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Each test starts in a world whose only scene is one button; clicking it opens a pop-up with two
// answers and, on top of that, a short tip. Run feeds a text script to the headless driver and
// collects what it prints in out and err. The two answers do nothing but raise menu or stay, so a
// test can tell which callback ran and how often. SetUp registers the components and the scene
// before loading it, and TearDown undoes the global state that outlives a test.
class PopupSceneTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  // Both streams grow over all Run calls of a test, so a test that runs a second script and
  // searches its messages empties them first.
  std::ostringstream out, err;
  std::filesystem::path dataDir;
  int menu = 0, stay = 0;

  void SetUp() override {
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    GameManager::Reset();
    TimeManager::Reset();
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    dataDir = std::filesystem::temp_directory_path() / ("kiva-popscene-" + std::to_string(::getpid()));
    testhost::Start(dataDir, backend);
    RegisterCoreUiComponents();
    World::RegisterScene("start", [this] { Build(); });
    World::LoadScene("start");
  }

  void TearDown() override {
    // The backend is a member of this fixture, so the host has to let go of it before the fixture
    // is destroyed.
    Host::SetBackend(nullptr);
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    GameManager::Reset();
    std::filesystem::remove_all(dataDir);
  }

  // One button that asks the game-end question and shows the save tip.
  void Build() {
    GameObject* hud = GameObject::Create("TestHud");
    hud->AddComponent<Canvas>();
    GameObject* btn = GameObject::Create("openBtn", hud);
    auto* rt = btn->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->sizeDelta = {300, 90};
    rt->SetAnchoredPosition({0, 120});
    btn->AddComponent<Image>();
    btn->AddComponent<Button>()->onClick.AddListener([this] {
      const std::string name = "Wolf";
      UIManager::ShowPop(PopData(false, "游戏结束", "所有的势力已被" + name + "消灭，" + name + "完成了统一。游戏已结束，下一章节已解锁。是否现在返回主菜单？还是继续游玩？", "",
                                 PopType::system, [this] { ++menu; }, "主菜单", "留下", [this] { ++stay; }));
      Util::TitlePop("存档已保存");
    });
    GameObject* label = GameObject::Create("label", btn);
    label->AddComponent<RectTransform>()->SetMargins(0, 0, 0, 0);
    label->AddComponent<Text>()->text = "Open";
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    return RunHeadlessScript(in, out, err);
  }
};

TEST_F(PopupSceneTest, APlayerSeesThePopUpAndTheTipAndAnswers) {
  // The dump is taken before the answer, while the panel still stands. The waits bracket the tip's
  // life: it is still there after 2.8 seconds and gone after 0.3 more.
  const int rc = Run(
      "click Open\n"
      "expect 游戏结束\n"
      "expect 所有的势力已被Wolf消灭，Wolf\n"
      "expect 存档已保存\n"
      "dump\n"
      "click 留下\n"
      "expect-not 游戏结束\n"
      "expect-not 主菜单\n"
      "expect 存档已保存\n"
      "seconds 2.8\n"
      "expect 存档已保存\n"
      "seconds 0.3\n"
      "expect-not 存档已保存\n"
      "quit\n");
  EXPECT_EQ(rc, 0) << err.str();
  EXPECT_EQ(stay, 1);
  EXPECT_EQ(menu, 0);
  const std::string dump = out.str();
  EXPECT_NE(dump.find("Text\tPopPanel/window/nameTxt\t\"游戏结束\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("Button\tPopPanel/window/buttons/okBtn\t\"主菜单\"\tinteractable"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Button\tPopPanel/window/buttons/cancelBtn\t\"留下\"\tinteractable"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Text\tpop/bg/txt\t\"存档已保存\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("PopPanel/window/exit"), std::string::npos) << "a choice has no close button";
}

TEST_F(PopupSceneTest, TheOtherButtonRunsTheOtherCallbackAndTheButtonUnderThePopUpIsCovered) {
  const int rc = Run(
      "click Open\n"
      "click 主菜单\n"
      "expect-not 留下\n");
  EXPECT_EQ(rc, 0) << err.str();
  EXPECT_EQ(menu, 1);
  EXPECT_EQ(stay, 0);

  // Neither the world nor the counters are reset here: the second script goes on in the scene the
  // first one left, with the pop-up answered.
  out.str("");
  err.str("");
  // The first click opens the pop-up again; the second finds the same button beneath it, which
  // makes the script fail with 1.
  EXPECT_EQ(Run("click Open\nclick Open\n"), 1);
  EXPECT_NE(err.str().find("covered by PopPanel"), std::string::npos) << err.str();
}

}  // namespace
