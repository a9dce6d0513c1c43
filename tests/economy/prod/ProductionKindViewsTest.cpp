// The iron, weapon and book houses' map views read their record as their own kind: any other
// record yields none and a line in the developer log naming its class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/bookhouse/BookHouseData.h"
#include "economy/bookhouse/BuildingBookHouse.h"
#include "economy/field/FieldData.h"
#include "economy/ironhouse/BuildingIronHouse.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/weaponhouse/BuildingWeaponHouse.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "engine/DevLog.h"
#include "engine/World.h"

namespace prodtest {
namespace {

// Needs neither tables nor a running game: the accessors are called on bare views, and the log is
// the other thing observed.
class ProductionKindViews : public ::testing::Test {
 protected:
  std::vector<std::string> errors;
  void SetUp() override {
    engine::World::Reset();
    // The sink captures this fixture, so it must be removed in TearDown before the fixture is
    // destroyed.
    engine::DevLog::SetSink([this](engine::DevLog::Level level, const std::string& m) {
      if (level == engine::DevLog::Level::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    engine::DevLog::SetSink({});
    engine::World::Reset();
  }
};

enum class Rec { Iron, Weapon, Book, Field, None };

// Returns the record under the base type, as a view holds it, so the accessor has to find out the
// kind itself.
std::shared_ptr<MapItemData> Make(Rec r) {
  switch (r) {
    case Rec::Iron: return std::make_shared<IronHouseData>("ironhouse", 1);
    case Rec::Weapon: return std::make_shared<WeaponHouseData>("weaponhouse", 2);
    case Rec::Book: return std::make_shared<BookHouseData>("bookhouse", 3);
    case Rec::Field: return std::make_shared<FieldData>("field1", 4);
    case Rec::None: return nullptr;
  }
  // Not reached for the listed values; it gives the function a result on every path.
  return nullptr;
}

// The view's accessor on a record: whether it yields the record itself.
template <class View, class Record>
bool Reads(const std::shared_ptr<MapItemData>& record, std::shared_ptr<Record> (View::*accessor)()) {
  // A fresh view per call, so nothing read for one record can carry over to the next. View and
  // Record are both deduced from the accessor passed in.
  auto* view = engine::GameObject::Create("view")->AddComponent<View>();
  view->data = record;
  auto got = (view->*accessor)();
  // When something is returned it must be the very record put in, not a copy; the cast back to the
  // base makes the two pointers comparable.
  if (got) EXPECT_EQ(std::static_pointer_cast<MapItemData>(got), record);
  return got != nullptr;
}

// Three outcomes are told apart: the right kind is returned silently, a wrong kind gives null and
// one log line, and a missing record gives null without a line.
TEST_F(ProductionKindViews, EachViewReadsOnlyItsKindsRecord) {
  const struct {
    const char* what;
    int view;  // 0 iron, 1 weapon, 2 book
    Rec record;
    bool reads;
    const char* logged;  // the start of the logged line; null: nothing logged
  } cases[] = {
      {"iron house view, iron house", 0, Rec::Iron, true, nullptr},
      {"iron house view, weapon house", 0, Rec::Weapon, false, "ironhouse数据错误:"},
      {"iron house view, field", 0, Rec::Field, false, "ironhouse数据错误:"},
      {"iron house view, no record", 0, Rec::None, false, nullptr},
      {"weapon house view, weapon house", 1, Rec::Weapon, true, nullptr},
      {"weapon house view, book house", 1, Rec::Book, false, "WeaponHouseData参数不正确:"},
      {"weapon house view, no record", 1, Rec::None, false, nullptr},
      {"book house view, book house", 2, Rec::Book, true, nullptr},
      {"book house view, iron house", 2, Rec::Iron, false, "BookHouseData参数不正确:"},
      {"book house view, no record", 2, Rec::None, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Errors are counted per case, so the exact count of one below needs an empty list here.
    errors.clear();
    const auto record = Make(c.record);
    bool reads = false;
    // The accessors have different types, so each view needs its own call rather than a table
    // column.
    if (c.view == 0) reads = Reads(record, &BuildingIronHouse::IronhouseItemData);
    if (c.view == 1) reads = Reads(record, &BuildingWeaponHouse::WeaponHouseItemData);
    if (c.view == 2) reads = Reads(record, &BuildingBookHouse::BookHouseItemData);
    EXPECT_EQ(reads, c.reads);
    if (!c.logged) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      continue;
    }
    // Stops the test on any other count, since the lines below read the first entry.
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind(c.logged, 0), 0u) << errors[0];
    // Only the length is compared: some text must follow the prefix, but its wording is left open.
    EXPECT_GT(errors[0].size(), std::string(c.logged).size()) << "the record's class follows";
  }
}

}  // namespace
}  // namespace prodtest
