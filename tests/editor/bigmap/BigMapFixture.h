#pragma once
// The brush editor's scene on the headless host, over the scenario editor's fixture: a raw
// folder and a data folder of the test's own, the mouse over tiles, and the layer files read
// back as text.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/services/DevTools.h"
#include "editor/bigmap/BigMapEditor.h"
#include "editor/bigmap/BigMapScene.h"
#include "editor/bigmap/EditorBuilding.h"
#include "editor/bigmap/EditorCanhold.h"
#include "editor/bigmap/EditorEnviroment.h"
#include "editor/bigmap/EditorRoad.h"
#include "editor/EditorFixture.h"
#include "engine/ui/Toggle.h"

namespace bigmaptest {

using Mode = BigMapEditor::EditBrushMode;

class BigMapTest : public editortest::EditorTest {
 public:
  void SetUp() override {
    EditorTest::SetUp();
    bigmapscene::RegisterBigMapComponents();
    BigMapEditor::SetCurrentDramaId("");
  }
  void TearDown() override {
    EditorTest::TearDown();
    BigMapEditor::SetCurrentDramaId("");
    devtools::SetArgs({});
  }

  // Opens the scene with `--drama id` (empty: none given).
  BigMapEditor& OpenBigMap(const std::string& id) {
    devtools::SceneArgs args;
    args.dramaId = id;
    devtools::SetArgs(args);
    engine::World::RegisterScene("bigmap-test", [] { bigmapscene::BuildBigMapScene(); });
    engine::World::LoadScene("bigmap-test");
    Frames(3);
    EXPECT_NE(BigMapEditor::Instance, nullptr);
    return *BigMapEditor::Instance;
  }
  BigMapEditor& Hub() { return *BigMapEditor::Instance; }
  EditorBuilding& Building() { return *static_cast<EditorBuilding*>(Hub().EditBuilding); }
  EditorCanhold& Canhold() { return *static_cast<EditorCanhold*>(Hub().EditCanhold); }
  EditorRoad& Roads() { return *static_cast<EditorRoad*>(Hub().EditRoad); }

  // The middle button held over the tiles in turn, then let go.
  void Paint(std::initializer_list<std::pair<int, int>> tiles, int button = 2) {
    bool first = true;
    for (const auto& [x, y] : tiles) {
      if (first) {
        Down(button, x, y);
        first = false;
      } else {
        Hover(x, y);
      }
    }
    const auto last = *(tiles.end() - 1);
    Up(button, last.first, last.second);
  }

  std::filesystem::path Raw(const std::string& rel) const { return root / "raw" / rel; }
  std::filesystem::path DataFile(const std::string& rel) const { return root / "data" / rel; }
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  int CountLines(const std::string& text) const {
    int n = 0;
    for (const auto* lines : {&console, &errors})
      for (const std::string& l : *lines)
        if (l == text) ++n;
    return n;
  }
};

}  // namespace bigmaptest
