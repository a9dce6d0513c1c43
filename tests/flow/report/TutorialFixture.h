#pragma once
// The HUD's map scene with the tutorial's services: a 3-row mission chain and short dialogues
// written here, the shipped dialogue, mission and report templates, and GameEventManager
// reached through the hooks the game installs.
#include "flow/hud/HudFixture.h"

#include "core/rules/ChatData.h"
#include "core/state/GameEventData.h"
#include "core/ui/PanelName.h"
#include "core/ui/UIManager.h"
#include "flow/report/GameEventManager.h"
#include "flow/user/UserManager.h"
#include "tribes/TribesSetup.h"
#include "tribes/chat/ChatPanel.h"

namespace tuttest {

// Mission 0 waits for "open" 2, mission 1 for ("build", "0") 2, mission 2 (the last) for one
// round and marks the tutorial finished.
inline const char* kMissions =
    "编号\t标题\t内容\t事件\t事件参数\t目标数量\t下一个任务\t迷雾\t建造按钮\t将领按钮\t外交按钮\t背包按钮\t商店按钮\t脚本\n"
    "Id\tTitle\tContent\tMissionId\tMissionSubId\tMissionCount\tNextMissionId\tFog\tBuildBtn\tHeroBtn\tFriendBtn\tInventryBtn\tMarketBtn\tCodeTrigger\n"
    "0\t来到河谷\t长老带领族人来到了这片河谷。\topen\t0\t2\t1\t-1\t0\t0\t0\t0\t0\t\n"
    "1\t建造茅屋\t族人需要遮风挡雨的地方。点击建造按钮，在图腾范围内建造一座茅屋。\tbuild\t0\t2\t2\t-1\t1\t0\t0\t0\t0\t\n"
    "2\t等待完工\t点击下一回合按钮。\tpassround\t0\t1\t-1\t-1\t1\t0\t0\t0\t0\tfinishmission\n";

// A dialogue file of `lines` lines whose texts and answers name the dialogue.
inline std::string ChatFile(const std::string& name, int lines) {
  std::string t = "id\tcontent\tanswer\tpic\tright\n";
  for (int i = 1; i <= lines; ++i)
    t += std::to_string(i) + "\t" + name + "第" + std::to_string(i) + "句\t" + name + "答" + std::to_string(i) + "\th1\t0\n";
  return t;
}

class TutorialTest : public hudtest::HudTest {
 protected:
  std::filesystem::path userDir;

  void SetUp() override {
    HudTest::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"chatPanel", "MissionPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "res" / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    Write("Configs/MissionConfig.txt", kMissions);
    for (const char* n : {"new0", "new1", "new43"}) Write(std::string("Csv/chats/") + n + ".txt", ChatFile(n, 2));
    engine::Templates::ClearCache();
    tribes::RegisterTribesComponents();
    GameEventManager::Reset();
    GameEventManager::InstallHooks();
    GameEventManager::partyAttackCommand = nullptr;
    UserManager::Reset();
    GameManager::pdata = NewState("freshmandrama");
  }

  void TearDown() override {
    UserManager::Reset();
    GameEventManager::Reset();
    GameEventManager::partyAttackCommand = nullptr;
    HudTest::TearDown();
  }

  // The dialogue panels open now, oldest first.
  static std::vector<ChatPanel*> Dialogues() {
    std::vector<ChatPanel*> out;
    for (engine::GameObject* go : engine::World::Roots())
      if (go && go->activeSelf())
        if (auto* c = go->GetComponent<ChatPanel>()) out.push_back(c);
    return out;
  }
  static std::string LineOf(ChatPanel* c) { return c && c->content ? c->content->text : std::string(); }
  // Waits until the line is typed, then presses the button labelled so.
  static void Answer(std::string_view label) {
    Step(60);
    Click(label);
    Step(1);
  }
};

}  // namespace tuttest
