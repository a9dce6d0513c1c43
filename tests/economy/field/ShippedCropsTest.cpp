// The shipped crops: every row of the field catalogue has its crop template, plain and large,
// each with a growth picture list whose pictures are all shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/rules/ConfigReader.h"
#include "core/rules/PlantConfig.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

// Reads the shipped field catalogue and, for each row, parses the plain and the "_big" crop
// template straight from disk, without building any objects. PlantComponent finds the growth
// component in the parsed tree, and PictureShipped looks up every picture it lists. The returned
// pointer points into the tree, so the tree must outlive it; null means there is no such
// component.
const nlohmann::json* PlantComponent(const nlohmann::json& tree) {
  auto it = tree.find("components");
  if (it == tree.end() || !it->is_array()) return nullptr;
  for (const auto& c : *it)
    if (c.is_object() && c.value("type", "") == "BuildingPlant") return &c;
  return nullptr;
}

bool PictureShipped(const std::string& path) {
  // Templates name pictures without an extension, so either file type will do.
  for (const char* ext : {".svg", ".png"})
    if (fs::exists(fs::path(KIVA_RESOURCES_DIR) / (path + ext))) return true;
  return false;
}

TEST(ShippedCrops, EveryCatalogueRowHasItsTemplatesWithGrowthPictures) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  // Drops rows cached earlier, so that the catalogue is read from the root just set.
  KivaConfigReader::ConfigReader::Reset();
  const auto& rows = KivaConfigReader::ConfigReader::Get<KivaConfigReader::PlantConfig>();
  // An empty catalogue would let the loops pass without checking anything.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    for (const std::string suffix : {"", "_big"}) {
      const std::string name = "building2d/plant/" + row->GoodsId + suffix;
      SCOPED_TRACE(name);
      std::ifstream in(fs::path(KIVA_RESOURCES_DIR) / (name + ".json"));
      ASSERT_TRUE(in) << "no crop template";
      // The false argument turns parse exceptions off; bad input gives a discarded value, tested
      // next.
      const auto tree = nlohmann::json::parse(in, nullptr, false);
      ASSERT_FALSE(tree.is_discarded()) << "not JSON";
      const nlohmann::json* plant = PlantComponent(tree);
      ASSERT_NE(plant, nullptr) << "no BuildingPlant";
      ASSERT_TRUE(plant->contains("states") && (*plant)["states"].is_array());
      const auto& states = (*plant)["states"];
      EXPECT_FALSE(states.empty()) << "a finished crop shows the last state";
      // Larger than any expected time, so the first entry passes. Times 3, 2, 1, 0 then fall
      // strictly and leave 0, while a repeated time fails.
      int last = 1 << 30;
      for (const auto& s : states) {
        const std::string pic = s.value("pic", "");
        EXPECT_TRUE(PictureShipped(pic)) << pic;
        // Falling times, so that the crop ripens as the rounds pass.
        EXPECT_LT(s.value("time", 0), last);
        last = s.value("time", 0);
      }
      EXPECT_EQ(last, 0) << "the last state is the ripe crop";
    }
  }
  KivaConfigReader::ConfigReader::Reset();
}

}  // namespace
