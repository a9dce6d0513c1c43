/*
 * Checks how a JSON template under the resource root becomes a tree of objects. The fixture writes
 * one panel template to a temporary directory and registers the two behaviour types that wake in
 * it, and the tests load it through Templates. Both behaviours append to one shared log when they
 * wake, which is how the tests see wake order and spot objects that have not woken.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> awakeLog;

// Finds its children by name when it wakes, as panel scripts do.
struct PanelScript : Behaviour {
  bool closeImidiately = false;
  GameObject* exitBtn = nullptr;
  GameObject* row = nullptr;
  // The settings hold the flag beside "type" in the component's own entry; a template that leaves
  // it out gets false.
  void Configure(const nlohmann::json& s) override { closeImidiately = s.value("closeImidiately", false); }
  void Awake() override {
    // Both lookups need the children to exist already, so waking the panel while its tree was
    // still being built would leave these pointers null.
    exitBtn = gameObject()->Find("exitBtn");
    row = gameObject()->Find("list/row");
    awakeLog.push_back("panel");
  }
};

struct Marker : Behaviour {
  void Awake() override { awakeLog.push_back("marker:" + gameObject()->name); }
};

class TemplateTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    World::Reset();
    awakeLog.clear();
    ComponentRegistry::Register<PanelScript>("PanelScript");
    ComponentRegistry::Register<Marker>("Marker");
    // The process id keeps test runs going on at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("kiva-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "PanelPrefabs");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(dir / "PanelPrefabs" / "TestPanel.json") << R"({
      "name": "TestPanel",
      "components": [ { "type": "PanelScript", "closeImidiately": true } ],
      "children": [
        { "name": "exitBtn", "pos": [10, 20, 0], "components": [ { "type": "Marker" } ] },
        { "name": "list", "children": [
            { "name": "row", "active": false, "components": [ { "type": "Marker" } ] } ] },
        { "name": "bad", "components": [ { "type": "NoSuchThing" } ] }
      ] })";
    Resources::SetRoot(dir);
  }
  void TearDown() override {
    World::Reset();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(TemplateTest, InstantiatedTreeWakesAfterItIsWholeAndFindsChildrenByName) {
  GameObject* panel = Templates::Instantiate("PanelPrefabs/TestPanel");
  ASSERT_NE(panel, nullptr);
  auto* script = panel->GetComponent<PanelScript>();
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(script->closeImidiately);
  ASSERT_NE(script->exitBtn, nullptr);
  EXPECT_EQ(script->exitBtn->localPosition, (Vec3{10, 20, 0}));
  ASSERT_NE(script->row, nullptr);
  EXPECT_FALSE(script->row->activeSelf());
  // The hidden row has not woken; the others woke in creation order once the tree was built.
  EXPECT_EQ(awakeLog, (std::vector<std::string>{"panel", "marker:exitBtn"}));
  EXPECT_NE(panel->Find("bad"), nullptr);  // an unknown component type skips only itself
}

TEST_F(TemplateTest, CloneOfAHiddenRowTemplateIsAFreshHiddenCopy) {
  GameObject* panel = Templates::Instantiate("PanelPrefabs/TestPanel");
  GameObject* row = panel->Find("list/row");
  GameObject* copy = Templates::Clone(row, panel->Find("list"));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, row);
  EXPECT_EQ(copy->name, "row");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
  // Until here the log ends with "marker:exitBtn", so "marker:row" at the back shows that
  // activation woke the copy.
  copy->SetActive(true);
  EXPECT_EQ(awakeLog.back(), "marker:row");
}

TEST_F(TemplateTest, MissingOrUnsafeTemplateIsNone) {
  EXPECT_EQ(Templates::Instantiate("PanelPrefabs/Nope"), nullptr);
  EXPECT_EQ(Templates::Instantiate("../PanelPrefabs/TestPanel"), nullptr);
  EXPECT_EQ(Templates::Instantiate("/etc/passwd"), nullptr);
  // A refused template must not leave a half-built object in the world.
  EXPECT_EQ(World::ObjectCount(), 0u);
}

}  // namespace
