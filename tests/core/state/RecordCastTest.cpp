// The remembered class tests on map records answer as dynamic_cast does, first call or later.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/state/RecordCast.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "military/troop/SoilderItemData.h"

namespace {

// Asks RecordAs and IsRecordOf about each record for one class T and takes dynamic_pointer_cast on
// the same pointer as the right answer.
template <class T>
void ExpectAsDynamicCast(const std::vector<std::shared_ptr<MapItemData>>& records, const char* name) {
  // The second pass repeats every question, so an answer kept from the first pass is checked too.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& record : records) {
      SCOPED_TRACE(std::string(name) + (record ? " of " + std::string(record->PrefabId) : " of null"));
      std::shared_ptr<T> want = std::dynamic_pointer_cast<T>(record);
      std::shared_ptr<T> got = RecordAs<T>(record);
      EXPECT_EQ(got, want);
      EXPECT_EQ(IsRecordOf<T>(record), want != nullptr);
      if (got) {
        // EXPECT_EQ compares addresses only. With owner_before false both ways, the two pointers
        // also share one control block, so the result keeps the record alive.
        EXPECT_FALSE(got.owner_before(record) || record.owner_before(got)) << "shares the record's ownership";
      }
    }
  }
}

TEST(RecordCast, AnswersAsDynamicCastForEveryClass) {
  const std::vector<std::shared_ptr<MapItemData>> records = {
      std::make_shared<MapItemData>("item", 1),
      std::make_shared<MapBuildingData>("tree1", 2),
      std::make_shared<HouseData>("house", 3),
      std::make_shared<TotemData>("totem1", 4),
      std::make_shared<SoilderItemData>("infantry", 5),
      nullptr,
  };
  ExpectAsDynamicCast<MapBuildingData>(records, "MapBuildingData");
  ExpectAsDynamicCast<HouseData>(records, "HouseData");
  ExpectAsDynamicCast<TotemData>(records, "TotemData");
  ExpectAsDynamicCast<SoilderItemData>(records, "SoilderItemData");
  // MapItemData is the list's own element type, so every record but the null one must match here.
  ExpectAsDynamicCast<MapItemData>(records, "MapItemData");
}

}  // namespace
