/*
 * Does arithmetic on lists of amounts: scaling, adding, subtracting and turning them into text.
 * The functions build new lists and leave their arguments alone. Both forms of Plus feed a
 * MergeById, which keeps one total per id, while Minus pairs entries by walking the second list.
 */
#include "core/goods/SingleReward.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "core/goods/GoodsData.h"
#include "core/services/IntMath.h"
#include "engine/DevLog.h"

namespace {

using intmath::WrapAdd;

// Totals by id in order of first appearance. Cost lists hold a handful of ids: those are
// looked up by walking the totals; an index by id is built only once there are many.
class MergeById {
 public:
  void Add(const std::string& id, int count) {
    if (SingleReward* total = Find(id)) {
      // The pointer from Find is used at once, before an append could move the totals.
      total->count = WrapAdd(total->count, count);
      return;
    }
    // Up to 16 totals the index stays empty and Find walks the list. The 17th distinct id first
    // indexes the 16 existing totals and then itself; from there on each new id must be indexed
    // too, since Find no longer walks.
    if (!index_.empty() || totals_.size() >= kWalked) {
      if (index_.empty())
        for (std::size_t i = 0; i < totals_.size(); ++i) index_.emplace(totals_[i].id, i);
      index_.emplace(id, totals_.size());
    }
    totals_.emplace_back(id, count, 0);
  }
  std::vector<SingleReward> Take() { return std::move(totals_); }

 private:
  static constexpr std::size_t kWalked = 16;

  SingleReward* Find(const std::string& id) {
    if (index_.empty()) {
      for (SingleReward& total : totals_)
        if (total.id == id) return &total;
      return nullptr;
    }
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &totals_[it->second];
  }

  std::vector<SingleReward> totals_;
  // Maps an id to its position in totals_, not to a pointer, because growing the vector moves its
  // elements. Empty means that the index is not in use yet.
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace

std::string SingleReward::ToString() const { return "[" + id + ":" + std::to_string(count) + "]"; }

int SingleReward::Time(const std::vector<SingleReward>& res) {
  for (const SingleReward& r : res) {
    if (r.id == "time") return r.count;
  }
  // A missing entry is logged as an error, and 0 is returned so that the caller can go on.
  engine::DevLog::Error("尝试查找时间，列表中没有!!!!!");
  return 0;
}

std::vector<SingleReward> SingleReward::TimeList(const std::vector<SingleReward>& sr, float timer) {
  std::vector<SingleReward> scaled;
  scaled.reserve(sr.size());
  for (const SingleReward& r : sr) {
    float product = static_cast<float>(r.count) * timer;
    // A count of 5 scaled by 1.5 gives 7.5 and becomes 7. The kind is carried over, unlike in
    // Plus.
    scaled.emplace_back(r.id, intmath::TruncToInt(product), r.specialMono);
  }
  return scaled;
}

std::vector<SingleReward> SingleReward::Plus(const std::vector<SingleReward>& a,
                                             const std::vector<std::shared_ptr<GoodsData>>& b) {
  MergeById merged;
  for (const SingleReward& r : a) merged.Add(r.id, r.count);
  for (const auto& g : b) {
    if (g) merged.Add(g->GoodsId, g->Count);
  }
  return merged.Take();
}

std::vector<SingleReward> SingleReward::Plus(const std::vector<SingleReward>& a,
                                             const std::vector<SingleReward>& b) {
  MergeById merged;
  for (const SingleReward& r : a) merged.Add(r.id, r.count);
  for (const SingleReward& r : b) merged.Add(r.id, r.count);
  return merged.Take();
}

std::vector<SingleReward> SingleReward::Minus(const std::vector<SingleReward>& a,
                                              const std::vector<SingleReward>& b) {
  std::vector<SingleReward> result;
  result.reserve(a.size());
  for (const SingleReward& r : a) {
    // Copying the entry keeps its kind, and its count stays unchanged when b has no such id.
    SingleReward entry = r;
    for (const SingleReward& s : b) {
      if (s.id != r.id) continue;
      int rest = static_cast<int>(static_cast<std::int64_t>(r.count) - s.count);
      // Taking 8 from 5 leaves an entry with count 0; it is not removed from the list.
      entry.count = rest < 0 ? 0 : rest;
      break;
    }
    result.push_back(std::move(entry));
  }
  return result;
}

std::string SingleReward::GetString(const std::vector<SingleReward>& lst) {
  std::string text;
  for (const SingleReward& r : lst) {
    // The temporary stack serves only to look up the name, which falls back to the id when the
    // goods table has no row.
    text += "[" + GoodsData(r.id, r.count).Name() + ":" + std::to_string(r.count) + "]";
  }
  return text;
}
