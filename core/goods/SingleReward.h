#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/Saved.h"

class GoodsData;

// An amount of anything that can be gained or paid: a good, one of the pseudo ids "time",
// "people" and "active", or a hero, treasure, book or card. Saved inside wagon loads and
// warehouse records: the three fields, in this order, are part of the save format.
struct SingleReward {
  KIVA_SAVED_VALUE(SingleReward);
  std::string id;
  int count = 0;
  // Kind of the amount, choosing its picture and what is handed out:
  // 0 goods, 1 hero, 2 treasure, 3 book, 4 card.
  int specialMono = 0;

  SingleReward() = default;
  SingleReward(std::string _id, int _count, int _specialMono = 0)
      : id(std::move(_id)), count(_count), specialMono(_specialMono) {}

  bool operator==(const SingleReward&) const = default;

  // "[id:count]".
  std::string ToString() const;

  // The count of the first "time" entry; 0 when there is none.
  static int Time(const std::vector<SingleReward>& res);
  // Every count scaled by the factor, computed in single precision and truncated toward zero.
  static std::vector<SingleReward> TimeList(const std::vector<SingleReward>& sr, float timer);
  // One entry per distinct id with the counts of both lists added, ids in order of first
  // appearance (a first); every result entry has kind 0.
  static std::vector<SingleReward> Plus(const std::vector<SingleReward>& a,
                                        const std::vector<std::shared_ptr<GoodsData>>& b);
  static std::vector<SingleReward> Plus(const std::vector<SingleReward>& a,
                                        const std::vector<SingleReward>& b);
  // Each entry of a reduced by the first entry of b with the same id, never below 0.
  static std::vector<SingleReward> Minus(const std::vector<SingleReward>& a,
                                         const std::vector<SingleReward>& b);
  // "[name:count]" for every entry, names from the goods table.
  static std::string GetString(const std::vector<SingleReward>& lst);

  template <class V>
  void Members(V& v) {
    v("id", id);
    v("count", count);
    v("specialMono", specialMono);
  }
};
