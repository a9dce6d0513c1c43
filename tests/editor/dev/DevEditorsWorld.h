#pragma once
// The wave and tribe editors' developer scenes on the headless host, over a raw folder of the
// test's own: its files are written and read back here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/state/MapBuildingData.h"
#include "editor/EditorFixture.h"
#include "editor/dev/DevScenes.h"
#include "engine/World.h"
#include "support/UiSteps.h"

namespace devtest {

class DevEditorsWorld : public editortest::EditorTest, public uisteps::UiSteps {
 public:
  void SetUp() override {
    EditorTest::SetUp();
    devscenes::RegisterDevComponents();
  }

  // Opens the screen of `templatePath` as its developer scene does.
  void OpenScene(const char* templatePath) {
    engine::World::RegisterScene("dev:test", [templatePath] { devscenes::BuildScreenScene(templatePath); });
    engine::World::LoadScene("dev:test");
    Frames(3);
  }

  std::filesystem::path Raw(const std::string& name) const { return root / "raw" / name; }
  void WriteRaw(const std::string& name, const std::string& text) const {
    std::ofstream(Raw(name), std::ios::binary) << text;
  }
  std::string ReadRaw(const std::string& name) const {
    std::ifstream in(Raw(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Some visible text holds `part`.
  static bool ShowsPart(const std::string& part) {
    for (const std::string& t : engine::UiQuery::VisibleTexts())
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  void PressKey(const char* key) {
    engine::Input::KeyDown(key);
    Frames(1);
    engine::Input::KeyUp(key);
    Frames(1);
  }
};

}  // namespace devtest
