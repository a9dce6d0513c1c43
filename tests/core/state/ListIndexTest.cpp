// The indexed lookups of heroes and treasures answer exactly as a scan of the list would:
// the first of equal ids, after the list changes, for another list, and after an id changed
// in place.
#include <gtest/gtest.h>

#include "core/state/HeroData.h"
#include "core/state/ListIndex.h"

namespace {

std::shared_ptr<HeroData> H(const std::string& id, int lv) {
  auto h = std::make_shared<HeroData>();
  h->OnlyId = id;
  h->Lv = lv;
  return h;
}

TEST(ListIndex, AnswersAsTheFirstMatchOfAScan) {
  ListIndex<HeroData, &HeroData::OnlyId> index;
  auto list = engine::serial::List<std::shared_ptr<HeroData>>::New();
  list.Add(H("a", 1));
  list.Add(H("b", 2));
  list.Add(H("a", 3));
  EXPECT_EQ(index.Find(list, "a")->Lv, 1) << "the first of equal ids";
  EXPECT_EQ(index.Find(list, "b")->Lv, 2);
  EXPECT_EQ(index.Find(list, "c"), nullptr);

  list.Add(H("c", 4));
  EXPECT_EQ(index.Find(list, "c")->Lv, 4) << "an element added later";
  list.RemoveAt(0);
  EXPECT_EQ(index.Find(list, "a")->Lv, 3) << "the first one removed";

  list[1]->OnlyId = "z";  // renamed in place, which the list does not count
  EXPECT_EQ(index.Find(list, "z")->Lv, 3);
  EXPECT_EQ(index.Find(list, "a"), nullptr);

  auto other = engine::serial::List<std::shared_ptr<HeroData>>::New();
  other.Add(H("b", 9));
  EXPECT_EQ(index.Find(other, "b")->Lv, 9) << "another list";
  EXPECT_EQ(index.Find(engine::serial::List<std::shared_ptr<HeroData>>(), "b"), nullptr) << "a null list";
}

}  // namespace
