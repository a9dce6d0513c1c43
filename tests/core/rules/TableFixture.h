/*
 * Gives each test that derives from it an empty folder with a Configs subfolder, makes that the
 * resources root and records the errors sent to the developer log. A test writes its tables first,
 * lets the config reader load them and then searches the errors. The root, the reader's state and
 * the log sink are shared by the process, so the tear-down sets them again.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"

// A private resources folder for tests that write their own small rule tables, with the
// developer log's errors collected.
class TableFixture : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::vector<std::string> errors;

  void SetUp() override {
    // The process id keeps parallel test processes out of each other's folders.
    root = std::filesystem::temp_directory_path() /
           ("kiva-tables-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Configs");
    engine::Resources::SetRoot(root);
    KivaConfigReader::ConfigReader::Reset();
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& message) {
      if (level == engine::DevLog::Level::Error) errors.push_back(message);
    });
  }

  void TearDown() override {
    engine::DevLog::SetSink(nullptr);
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    KivaConfigReader::ConfigReader::Reset();
    std::filesystem::remove_all(root);
  }

  // Writes Configs/<table>.txt byte for byte.
  void WriteTable(const std::string& table, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the table can be read on return.
    std::ofstream(root / "Configs" / (table + ".txt"), std::ios::binary) << bytes;
  }

  bool AnyErrorContains(const std::string& text) const {
    for (const auto& e : errors) {
      if (e.find(text) != std::string::npos) return true;
    }
    return false;
  }
};
