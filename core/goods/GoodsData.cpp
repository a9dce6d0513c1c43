#include "core/goods/GoodsData.h"

#include <unordered_map>

#include "core/goods/SingleReward.h"
#include "core/rules/GoodsConfig.h"

namespace {

// The goods table row of a stack; a missing row is logged by the lookup.
std::shared_ptr<const KivaConfigReader::GoodsConfig> RowOf(const std::string& goodsId) {
  return KivaConfigReader::GoodsConfig::Find(goodsId);
}

}  // namespace

GoodsData::GoodsData(const SingleReward& reward) : GoodsId(reward.id), Count(reward.count) {}

// A good without a table row shows its id as its name, takes one space per piece and belongs
// to no storage category, so no warehouse takes it.
std::string GoodsData::Name() const {
  auto row = RowOf(GoodsId);
  return row ? row->Name : GoodsId;
}

int GoodsData::WarehouseIndex() const {
  auto row = RowOf(GoodsId);
  return row ? row->WarehouseIndex : 0;
}

float GoodsData::SavePlace() const {
  auto row = RowOf(GoodsId);
  return row ? row->SavePlace : 1.0f;
}

float GoodsData::Cost() const {
  auto row = RowOf(GoodsId);
  return row ? row->Cost : 0.0f;
}

int GoodsData::TranslateIndex() const {
  auto row = RowOf(GoodsId);
  return row ? row->TranslateIndex : 0;
}

int GoodsData::SpcialIndex() const {
  auto row = RowOf(GoodsId);
  return row ? row->SpecialIndex : 0;
}

std::vector<std::shared_ptr<GoodsData>> GoodsData::Sum(
    const std::vector<std::shared_ptr<GoodsData>>& a,
    const std::vector<std::shared_ptr<GoodsData>>& b) {
  std::vector<std::shared_ptr<GoodsData>> sum;
  std::unordered_map<std::string, size_t> index;
  auto add = [&](const std::shared_ptr<GoodsData>& g) {
    if (!g) return;
    auto [it, isNew] = index.emplace(g->GoodsId, sum.size());
    if (isNew) {
      sum.push_back(std::make_shared<GoodsData>(g->GoodsId, g->Count));
    } else {
      GoodsData& total = *sum[it->second];
      total.Count =
          static_cast<int>(static_cast<unsigned>(total.Count) + static_cast<unsigned>(g->Count));
    }
  };
  for (const auto& g : a) add(g);
  for (const auto& g : b) add(g);
  return sum;
}

std::vector<std::shared_ptr<GoodsData>> GoodsData::FindSpecial(
    const std::vector<std::shared_ptr<GoodsData>>& goods, int index) {
  std::vector<std::shared_ptr<GoodsData>> found;
  for (const auto& g : goods) {
    if (g && g->SpcialIndex() == index) found.push_back(g);
  }
  return found;
}
