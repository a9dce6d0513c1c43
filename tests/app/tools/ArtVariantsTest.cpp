// The colour-swap picture variants: the checked-in files match what kiva_art makes from their
// sources, and bad lists or paths are refused with a message instead of a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tools/ArtVariants.h"

namespace fs = std::filesystem;

namespace {

// Checks the picture tool from the inside out: its text and path rules on tables of cases, then
// whole runs on a throw-away folder, besides comparing the shipped variants with their sources. A
// folder test writes a variants list with List, calls Run with command-line arguments, and judges
// the exit code, the printed text and the files on disk. The codes expected are 0 for done or up
// to date, 1 when --check finds a stale output, and 2 for a bad list or bad arguments.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the tool reads it. Binary mode keeps line ends as given, which matters where contents
  // are compared.
  std::ofstream(file, std::ios::binary) << text;
}

// Returns the file's bytes unchanged; a file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A throw-away resources folder with one source picture.
class ArtToolFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so two tests of this fixture do not share a folder.
    root = fs::temp_directory_path() /
           ("kiva_art_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftovers of an aborted run would upset the checks that an output does not exist yet.
    fs::remove_all(root);
    WriteFile(root / "Art/buildings/hut.svg",
              "<svg viewBox=\"0 0 100 100\"><rect fill=\"#D9B45A\" stroke=\"#2b2118\"/>"
              "<rect fill=\"#d04a3a\"/></svg>\n");
  }
  void TearDown() override { fs::remove_all(root); }

  // Empties both streams first, so they hold the text of the latest run only.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return arttool::RunArtTool(args, out, err);
  }
  // Replaces the list of an earlier call, which lets one test go through many lists in the same
  // folder.
  void List(const std::string& json) { WriteFile(root / arttool::kVariantsFile, json); }

  fs::path root;
  std::ostringstream out, err;
};

}  // namespace

TEST(ArtVariants, ShippedVariantsAreUpToDate) {
  std::map<std::string, std::string> outputs;
  std::string error;
  ASSERT_TRUE(arttool::MakeVariants(KIVA_RESOURCES_DIR, outputs, error)) << error;
  // With no outputs the loop below would have nothing to compare and the test would pass without
  // checking a picture.
  ASSERT_FALSE(outputs.empty());
  for (const std::string& stale : arttool::StaleOutputs(KIVA_RESOURCES_DIR, outputs))
    ADD_FAILURE() << stale << " differs from what its source gives: run `build/bin/kiva_art resources`";
}

TEST(ArtVariants, SwapsApplyAtOnceAndOnlyToWholeColours) {
  // The result of the first swap is the key of the second. Swapping one after the other would
  // carry #aa0000 through #bb0000 to #cc0000; the first case wants it to stop at #bb0000.
  const std::map<std::string, std::string> swaps = {{"#aa0000", "#bb0000"}, {"#bb0000", "#cc0000"}};
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"fill=\"#aa0000\"", "fill=\"#bb0000\""},           // no chaining into #cc0000
      {"fill=\"#bb0000\"", "fill=\"#cc0000\""},
      {"fill=\"#AA0000\"", "fill=\"#bb0000\""},           // any letter case
      {"fill=\"#aa00001\"", "fill=\"#aa00001\""},         // part of a longer hex run
      {"fill=\"#aa00\"", "fill=\"#aa00\""},               // too short
      {"#aa0000", "#bb0000"},                             // at the very end
      {"<!-- #aa0000 --> #123456", "<!-- #bb0000 --> #123456"},
  };
  for (const Case& c : cases) EXPECT_EQ(arttool::ApplySwaps(c.in, swaps), c.want) << c.in;
}

TEST(ArtVariants, PathsMustStayUnderArt) {
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {
      {"Art/buildings/house_winter.svg", true},
      {"Art/x.svg", true},
      {"Art/../Configs/x.svg", false},
      {"../Art/x.svg", false},
      {"Art/buildings/../../x.svg", false},
      {"/tmp/Art/x.svg", false},
      {"Art//x.svg", false},
      {"Art/./x.svg", false},
      {"Art\\x.svg", false},
      {"Configs/x.svg", false},
      {"Art", false},
      {"", false},
      {"C:/Art/x.svg", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(arttool::IsArtPath(c.path, why), c.ok) << c.path;
    // A refused path must also come with a reason, since that is what the user gets to read.
    if (!c.ok) EXPECT_FALSE(why.empty()) << c.path;
  }
}

TEST_F(ArtToolFolder, WritesTheVariantThenFindsItCurrent) {
  // The variant takes one swap from a shared palette and one from its own colours, so both have to
  // be merged. The palette key is in lower case while the picture has #D9B45A, so the match must
  // also ignore case.
  List(R"({"palettes": {"winter": {"#d9b45a": "#ffffff"}},
           "variants": [{"source": "Art/buildings/hut.svg", "output": "Art/buildings/hut_winter.svg",
                         "palettes": ["winter"], "colours": {"#d04a3a": "#3a6ad0"}}]})");
  // An output that does not exist yet counts as stale: it is named in the output and the code is
  // 1.
  EXPECT_EQ(Run({"--check", root.string()}), 1);
  EXPECT_NE(out.str().find("Art/buildings/hut_winter.svg"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "Art/buildings/hut_winter.svg")) << "--check must write nothing";

  // Fatal on failure, because the lines below read the file this run should have made.
  ASSERT_EQ(Run({root.string()}), 0) << err.str();
  const std::string made = ReadFile(root / "Art/buildings/hut_winter.svg");
  EXPECT_NE(made.find("fill=\"#ffffff\""), std::string::npos);
  EXPECT_NE(made.find("fill=\"#3a6ad0\""), std::string::npos);
  EXPECT_EQ(made.find("#d04a3a"), std::string::npos);
  EXPECT_NE(made.find("stroke=\"#2b2118\""), std::string::npos) << "other colours stay";
  EXPECT_EQ(ReadFile(root / "Art/buildings/hut.svg").find("#ffffff"), std::string::npos) << "source untouched";

  EXPECT_EQ(Run({"--check", root.string()}), 0) << out.str();
  // A hand edit of the output is noticed.
  WriteFile(root / "Art/buildings/hut_winter.svg", made + " ");
  // A single added space is enough to make the output stale: the whole text is compared, not just
  // the colours.
  EXPECT_EQ(Run({"--check", root.string()}), 1);
}

TEST_F(ArtToolFolder, BadInputIsAnErrorWithAMessage) {
  struct Case {
    const char* name;
    const char* json;
    const char* says;
  } cases[] = {
      {"malformed json", R"({"variants": [ )", "not a JSON"},
      {"no list", R"({"palettes": {}})", "\"variants\""},
      {"unknown source",
       R"({"variants": [{"source": "Art/buildings/none.svg", "output": "Art/buildings/none_w.svg", "colours": {"#000000": "#ffffff"}}]})",
       "unknown source Art/buildings/none.svg"},
      {"output leaves Art",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/../Configs/x.svg", "colours": {"#000000": "#ffffff"}}]})",
       "\"..\""},
      {"absolute output",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "/tmp/x.svg", "colours": {"#000000": "#ffffff"}}]})",
       "relative"},
      {"source leaves Art",
       R"({"variants": [{"source": "../hut.svg", "output": "Art/x.svg", "colours": {"#000000": "#ffffff"}}]})",
       "source"},
      {"output over source",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/buildings/hut.svg", "colours": {"#000000": "#ffffff"}}]})",
       "overwrite"},
      {"two variants one output",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/a.svg", "colours": {"#000000": "#ffffff"}},
                        {"source": "Art/buildings/hut.svg", "output": "Art/a.svg", "colours": {"#000000": "#eeeeee"}}]})",
       "two variants"},
      {"unknown palette",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/a.svg", "palettes": ["spring"]}]})",
       "unknown palette"},
      {"bad colour",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/a.svg", "colours": {"red": "#ffffff"}}]})",
       "#rrggbb"},
      {"no swaps", R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/a.svg"}]})", "no colour swaps"},
      {"not svg",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/a.png", "colours": {"#000000": "#ffffff"}}]})",
       ".svg"},
      {"variant of a variant",
       R"({"variants": [{"source": "Art/buildings/hut.svg", "output": "Art/a.svg", "colours": {"#000000": "#ffffff"}},
                        {"source": "Art/a.svg", "output": "Art/b.svg", "colours": {"#000000": "#eeeeee"}}]})",
       "itself a made variant"},
  };
  // The cases share one folder, so a file written by one case would also fail the cases after it.
  // That is why the folder must stay clear after every error.
  for (const Case& c : cases) {
    List(c.json);
    EXPECT_EQ(Run({root.string()}), 2) << c.name;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.name << ": " << err.str();
    // The path Art/../Configs/x.svg would end up in this folder if the tool followed it.
    EXPECT_FALSE(fs::exists(root / "Configs")) << c.name;
    // In the cases with two variants the first entry is fine by itself and would give Art/a.svg.
    // Its absence shows that the whole list is judged before the first file is written.
    EXPECT_FALSE(fs::exists(root / "Art/a.svg")) << c.name << ": nothing is written after an error";
  }
}

TEST_F(ArtToolFolder, MissingListOrArgumentsIsAUsageError) {
  // This test writes no list, so the folder exists but the variants file in it does not.
  EXPECT_EQ(Run({root.string()}), 2);
  EXPECT_NE(err.str().find("cannot read"), std::string::npos) << err.str();
  EXPECT_EQ(Run({}), 2);
  EXPECT_NE(err.str().find("usage"), std::string::npos);
  EXPECT_EQ(Run({"--bogus", root.string()}), 2);
  // A second folder is refused with the same code as an unknown option.
  EXPECT_EQ(Run({root.string(), root.string()}), 2);
}
