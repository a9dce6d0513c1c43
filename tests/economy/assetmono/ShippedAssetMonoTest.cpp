// The shipped tables and templates of trees and stones: every kind of the item table has its
// stock row, a stock to gather and a cost, and a map template whose view and overlay are the
// tree's or stone's own, with the overlay's goods icon template in place.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/rules/AssetMonoConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/MapItemConfig.h"
#include "engine/Resources.h"

namespace {

// The first object of a template tree (depth first) carrying a component of this type.
const nlohmann::json* WithComponent(const nlohmann::json& node, const std::string& type) {
  if (!node.is_object()) return nullptr;
  if (node.contains("components"))
    for (const auto& c : node["components"])
      if (c.is_object() && c.value("type", "") == type) return &node;
  if (node.contains("children"))
    for (const auto& ch : node["children"])
      if (const auto* found = WithComponent(ch, type)) return found;
  return nullptr;
}

TEST(ShippedAssetMono, EveryTreeAndStoneHasItsRowAndItsOwnViewAndOverlay) {
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  KivaConfigReader::ConfigReader::Reset();
  int kinds = 0;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::MapItemConfig>()) {
    if (row->Type != BuildingType::AssetMono) continue;
    ++kinds;
    const std::string id = row->PrefabID;
    SCOPED_TRACE(id);
    auto stock = KivaConfigReader::AssetMonoConfig::Find(id);
    ASSERT_TRUE(stock);
    EXPECT_FALSE(stock->MaxAsset.empty());
    EXPECT_FALSE(stock->GraspNeed.empty());
    const bool tree = id.find("tree") != std::string::npos;
    EXPECT_TRUE(tree || id.find("stone") != std::string::npos) << "the dialog's buttons go by the id";
    if (tree) EXPECT_TRUE(stock->IsReborn) << "a tree of a kind that does not grow back could never be felled";

    std::ifstream in(std::string(KIVA_RESOURCES_DIR) + "/building2d/buildings/" + id + ".json");
    ASSERT_TRUE(in.good());
    const auto templ = nlohmann::json::parse(in);
    const auto* view = WithComponent(templ, tree ? "Tree" : "Stone");
    ASSERT_NE(view, nullptr);
    for (const auto& c : view->at("components"))
      if (c.value("type", "") == (tree ? "Tree" : "Stone")) EXPECT_EQ(c.value("panelName", ""), "StaticMonoPanel");
    const auto* overlay = WithComponent(templ, "TreeUI");
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(WithComponent(*overlay, "UiGoodsIcon"), nullptr);
    EXPECT_NE(WithComponent(*overlay, "HorizontalLayout"), nullptr) << "the icons' container lines them up";
  }
  EXPECT_GE(kinds, 5);
  EXPECT_TRUE(engine::Resources::Exists("PanelPrefabs/StaticMonoPanel", {".json"}));
}

}  // namespace
