// The size layout reads off a picture file's head: SVG root attributes as the rasteriser sizes
// them, PNG headers, and nothing for what is neither or gives no size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "engine/render/PictureSize.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Each test gets an empty resource root in the temp folder, with the Art folder its resource paths
// start from. The root is held statically by Resources, so the old one is kept and put back before
// the folder goes.
class PictureSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot = Resources::Root();
    // The process id keeps test processes running side by side out of each other's folder.
    // Clearing it first drops what an interrupted run with the same id left behind.
    root = std::filesystem::temp_directory_path() / ("kiva-picture-size-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Art");
    Resources::SetRoot(root);
  }
  void TearDown() override {
    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto file = root / "Art" / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::filesystem::path root, oldRoot;
};

// A side missing from the attributes is taken from the viewBox as it stands, not in proportion:
// width 50 with a viewBox of 100 by 30 gives 50 by 30, not 50 by 15.
TEST_F(PictureSizeTest, AnSvgIsSizedByItsWidthAndHeightElseItsViewBox) {
  const std::string ns = "xmlns=\"http://www.w3.org/2000/svg\"";
  struct Case {
    const char* name;
    std::string text;
    float w, h;  // 0: no size
  } cases[] = {
      {"viewBox only", "<svg " + ns + " viewBox=\"0 0 128 64\"><rect width=\"1\" height=\"1\"/></svg>", 128, 64},
      {"width and height win", "<svg " + ns + " viewBox=\"0 0 64 64\" width=\"96\" height=\"48\"></svg>", 96, 48},
      {"px units", "<svg " + ns + " width=\"40px\" height=\"20px\"/>", 40, 20},
      {"one side from the viewBox", "<svg " + ns + " width=\"50\" viewBox=\"0 0 100 30\"/>", 50, 30},
      {"commas and an offset viewBox", "<svg " + ns + " viewBox=\"-10,-10, 80,40\"/>", 80, 40},
      {"percent falls back to the viewBox", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 32 16\"/>", 32, 16},
      {"single quotes, attributes over lines",
       "<svg\n  viewBox='0 0 20 10'\n  " + ns + "\n>", 20, 10},
      {"declaration and comment first",
       "<?xml version=\"1.0\"?>\n<!-- <svgs are not the root> -->\n<svg viewBox=\"0 0 12 24\"></svg>", 12, 24},
      {"an <svgfoo> is not the root", "<svgfoo width=\"5\" height=\"5\"/><svg viewBox=\"0 0 7 9\"/>", 7, 9},
      {"no size at all", "<svg " + ns + "><rect width=\"10\" height=\"10\"/></svg>", 0, 0},
      {"zero viewBox", "<svg viewBox=\"0 0 0 10\"/>", 0, 0},
      {"negative width, no viewBox", "<svg width=\"-4\" height=\"4\"/>", 0, 0},
      {"cut off inside the tag", "<svg viewBox=\"0 0 10 10", 0, 0},
      {"not xml", "a hut, drawn later", 0, 0},
      {"empty", "", 0, 0},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives each case a file of its own, case0.svg, case1.svg and so on, so no case
    // reads what another wrote.
    const auto size = PictureFileSize(Write("case" + std::to_string(i++) + ".svg", c.text));
    if (c.w == 0) {
      EXPECT_FALSE(size.has_value());
    } else {
      // ASSERT leaves the test here, so an empty optional is not dereferenced below; the remaining
      // cases then don't run.
      ASSERT_TRUE(size.has_value());
      EXPECT_FLOAT_EQ(size->x, c.w);
      EXPECT_FLOAT_EQ(size->y, c.h);
    }
  }
}

TEST_F(PictureSizeTest, APngIsSizedByItsHeaderAndAResourcePathPrefersTheSvg) {
  // Signature, chunk length 13, IHDR, then width and height as big-endian words: 0, 0, 1, 44 is
  // 256 + 44 = 300. The bytes stop right after the height, so the size has to come from these
  // alone.
  const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    1,    44,   0, 0, 0, 100};
  std::ofstream(root / "Art" / "sign.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  auto png = PictureSize("Art/sign");
  ASSERT_TRUE(png.has_value());
  EXPECT_FLOAT_EQ(png->x, 300);
  EXPECT_FLOAT_EQ(png->y, 100);
  // A file that only claims to be a PNG has no size.
  Write("fake.png", "\x89PNG but not really, no header here");
  EXPECT_FALSE(PictureSize("Art/fake").has_value());
  EXPECT_FALSE(PictureSize("Art/nowhere").has_value());

  // With both beside each other the SVG is the one drawn, so it is the one measured.
  Write("sign.svg", "<svg viewBox=\"0 0 50 100\"/>");
  auto svg = PictureSize("Art/sign");
  ASSERT_TRUE(svg.has_value());
  EXPECT_FLOAT_EQ(svg->x, 50);
}

TEST_F(PictureSizeTest, AnImageKeepingItsProportionsFitsAnSvgPicture) {
  Write("banner.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 50\"/>");
  Resources::ClearCaches();
  auto size = Image::SpriteSize("Art/banner");
  ASSERT_TRUE(size.has_value());
  // 200 / 50 = 4. Only the ratio is checked, which leaves the scale of the reported size open.
  EXPECT_FLOAT_EQ(size->x / size->y, 4);
}

}  // namespace
}  // namespace engine
