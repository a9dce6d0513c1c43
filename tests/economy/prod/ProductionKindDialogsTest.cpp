// The iron, weapon and book houses' dialogs: each template carries its kind's pages, the list
// shows the kind's catalogue in table order with its locks, and a recipe started from the detail
// page is kept, and saved, as the kind's recipe class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "core/services/Util.h"
#include "economy/bookhouse/BookHouseData.h"
#include "economy/bookhouse/BookHousePages.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/ironhouse/IronHousePages.h"
#include "economy/production/ProductionBuildingPanel.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "economy/weaponhouse/WeaponHousePages.h"
#include "tests/economy/house/PanelWorld.h"
#include "tests/economy/production/ProductionWorld.h"

namespace prodtest {
namespace {

using productiontest::ProductionWorld;

// Two recipes per kind; the second weapon needs a level-2 house. The book table is not in goods
// order, so table order shows.
const char* kMaterials = "id\tgoods\nId\tGoodsId\n1\tmat\n2\tingot\n";
const char* kWeapons = "id\tgoods\nId\tGoodsId\n1\tspear\n2\tbow\n";
const char* kBooks = "id\tgoods\nId\tGoodsId\n1\tbook2\n2\tbook1\n";
// Appended to the shared goods table in SetUp. The fourth column is the name that a list row
// shows, and the tests find and click rows by it, so a renamed product needs its expected row in
// Kinds() changed too.
const char* kMoreGoods =
    "8\tingot\t铁锭\t-\t3\t1\t3\t0\t1\t0\n"
    "9\tspear\t长矛\t-\t4\t1\t3\t0\t1\t0\n"
    "10\tbow\t弓\t-\t4\t1\t3\t0\t1\t0\n"
    "11\tbook2\t战阵兵书\t-\t1\t1\t3\t0\t1\t0\n";
// The third column is the house level that a recipe needs: the 2 on the bow's row locks it in a
// level-1 house. The last column ties a recipe to its kind: 3 iron, 4 weapon, 5 book.
const char* kMoreRecipes =
    "8\tingot\t1\tingot\t3\twood*1$time*1\t3\n"
    "9\tspear\t1\tspear\t4\twood*1$time*1\t4\n"
    "10\tbow\t2\tbow\t4\twood*1$time*1\t4\n"
    "11\tbook2\t1\tbook2\t1\tcoin*1$time*1\t5\n";

class ProductionKindDialogs : public paneltest::PanelWorld<ProductionWorld> {
 protected:
  // The base set-up runs first, so that the tables written here replace its own. The reset comes
  // last, so that no row read earlier outlives the new tables.
  void SetUp() override {
    PanelWorld::SetUp();
    WriteTable("GoodsConfig", std::string(housetest::kGoodsConfig) + kMoreGoods);
    WriteTable("ProductionConfig", std::string(housetest::kProductionConfig) + kMoreRecipes);
    WriteTable("MaterialConfig", kMaterials);
    WriteTable("WeaponGoodsConfig", kWeapons);
    WriteTable("BookGoodsConfig", kBooks);
    KivaConfigReader::ConfigReader::Reset();
  }

  // The recipe names of the list page's shown rows, top to bottom.
  static std::vector<std::string> RowNames(const std::string& dialog) {
    // A dialog that is not open, or a renamed path, gives an empty list, which then fails the
    // comparison with the expected rows instead of crashing.
    std::vector<std::string> out;
    engine::GameObject* list = Part(dialog, "window/unPlantPage/recipes/viewport/content");
    if (!list) return out;
    for (engine::GameObject* row : list->children()) {
      // Hidden children do not count as rows; a row without a "nameTxt" is left out as well.
      if (!row->activeSelf()) continue;
      if (auto* t = row->FindComponent<engine::Text>("nameTxt")) out.push_back(t->text);
    }
    return out;
  }
  // Null stands both for a missing page object and for a page that carries another component. The
  // recipe field test uses this to tell the weapon dialog from the book dialog.
  template <class T>
  static T* PageOf(const std::string& dialog, const std::string& page) {
    engine::GameObject* o = Part(dialog, "window/" + page);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

// What one kind's dialog is checked against.
struct Kind {
  const char* what;
  PanelName panel;
  const char* dialog;
  // A plain function pointer: the lambdas in Kinds() capture nothing, so they convert to it. Each
  // hides its concrete house class behind the common base.
  std::shared_ptr<ProductionBuildingData> (*add)(int mid);
  std::vector<std::string> rows;
  bool (*listIsKinds)(engine::GameObject* dialog);
  bool (*detailIsKinds)(engine::GameObject* dialog);
  bool (*savedAsKinds)(const ProductionData& recipe);
  // The recipe that gets started, not necessarily the top row: the iron and book houses use their
  // second row.
  const char* firstRow;
  const char* lockedRow;  // null: no locked row
};

template <class Page>
bool Has(engine::GameObject* root, const char* path) {
  // A null root gives false, so a dialog that did not open shows up as a failed expectation.
  engine::GameObject* o = root ? root->Find(path) : nullptr;
  return o && o->GetComponent<Page>();
}
template <class Recipe>
bool Is(const ProductionData& recipe) {
  // The cast fails for a recipe held as plain ProductionData, which is the case the tests must
  // catch: goods id and counts could still be right there.
  return dynamic_cast<const Recipe*>(&recipe) != nullptr;
}

engine::GameObject* Root(const std::string& name) {
  // Destroyed roots are skipped because a closed dialog can still be listed under the same name.
  for (engine::GameObject* r : engine::World::Roots())
    if (!r->destroyed() && r->name == name) return r;
  return nullptr;
}

const std::vector<Kind>& Kinds() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<Kind> kinds = {
      {"the iron house", PanelName::IronHousePanel, "IronHousePanel",
       [](int mid) -> std::shared_ptr<ProductionBuildingData> {
         return stateworld::AddIdleBuilding<IronHouseData>("iron1", mid, Dot(6, 6), 1);
       },
       {"建材", "铁锭"},
       [](engine::GameObject* d) { return Has<IronHouseUnWorkPage>(d, "window/unPlantPage"); },
       [](engine::GameObject* d) { return Has<IronHousePanelDetail>(d, "window/plantDetailPage"); },
       &Is<MaterialData>, "铁锭", nullptr},
      {"the weapon house", PanelName::WeaponHousePanel, "WeaponHousePanel",
       [](int mid) -> std::shared_ptr<ProductionBuildingData> {
         // Built at level 1, below the level 2 that the bow needs; this is what makes the weapon
         // house the one case with a locked row.
         return stateworld::AddIdleBuilding<WeaponHouseData>("weapon1", mid, Dot(6, 6), 1);
       },
       {"长矛", "弓"},
       [](engine::GameObject* d) { return Has<WeaponhousePanelUnworking>(d, "window/unPlantPage"); },
       [](engine::GameObject* d) { return Has<WeaponhousePanelDetail>(d, "window/plantDetailPage"); },
       &Is<WeaponGoodsData>, "长矛", "弓"},
      {"the book house", PanelName::BookHousePanel, "BookHousePanel",
       [](int mid) -> std::shared_ptr<ProductionBuildingData> {
         return stateworld::AddIdleBuilding<BookHouseData>("books1", mid, Dot(6, 6), 1);
       },
       {"战阵兵书", "兵书"},
       [](engine::GameObject* d) { return Has<BookhousePanelUnworking>(d, "window/unPlantPage"); },
       [](engine::GameObject* d) { return Has<BookhousePanelDetail>(d, "window/plantDetailPage"); },
       &Is<BookGoodsData>, "兵书", nullptr},
  };
  return kinds;
}

// Each kind goes through the same path: list page, locked row if there is one, detail page, start,
// then a copy of the working house. The page classes are checked on the dialog's objects, the
// recipe class on the record.
TEST_F(ProductionKindDialogs, EachDialogListsItsKindsCatalogueAndStartsItsKindsRecipe) {
  int mid = 500000100;
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.what);
    // Each house gets an id of its own, 500000101 to 500000103, so a house left from an earlier
    // kind does not clash with the next.
    auto b = k.add(++mid);
    Start();
    ASSERT_NE(Open(k.panel, b), nullptr);
    engine::GameObject* dialog = Root(k.dialog);
    EXPECT_TRUE(k.listIsKinds(dialog)) << "the template carries the kind's list page";
    EXPECT_TRUE(k.detailIsKinds(dialog)) << "the template carries the kind's detail page";
    EXPECT_EQ(RowNames(k.dialog), k.rows) << "table order";
    // Checked both ways: the lock label must appear for the weapon house and must be absent for
    // the other two.
    EXPECT_EQ(Shows("2级解锁"), k.lockedRow != nullptr);
    if (k.lockedRow) {
      Click(k.lockedRow);
      EXPECT_TRUE(Shows("需要2级及以上的生产建筑才能生产"));
      EXPECT_FALSE(Visible(k.dialog, "window/plantDetailPage"));
      // The message is dismissed first, so that the next click goes to the list again.
      Click("好的");
    }
    Click(k.firstRow);
    ASSERT_TRUE(Visible(k.dialog, "window/plantDetailPage")) << engine::UiQuery::Dump();
    EXPECT_EQ(Txt(k.dialog, "d_name"), k.firstRow);
    Click("开始生产");
    EXPECT_EQ(RootsNamed(k.dialog), 0) << "the dialog closes";
    EXPECT_EQ(b->State, BuildingState::Working);
    // Must stop the test when null, since the class check below dereferences the recipe.
    ASSERT_NE(b->currentProduction, nullptr);
    EXPECT_TRUE(k.savedAsKinds(*b->currentProduction)) << "the kind's recipe class";
    // A save keeps both classes.
    auto back = std::dynamic_pointer_cast<ProductionBuildingData>(Util::CloneObject(std::static_pointer_cast<MapItemData>(b)));
    // Null if the copy is no production house at all. The typeid comparison below is stricter: it
    // also rejects a copy that came back as a base class of the house.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(typeid(*back), typeid(*b));
    ASSERT_NE(back->currentProduction, nullptr);
    EXPECT_TRUE(k.savedAsKinds(*back->currentProduction)) << "the recipe class after a save";
    EXPECT_EQ(std::string(back->currentProduction->GoodsId), std::string(b->currentProduction->GoodsId));
    // The house stops working before the next kind's turn.
    b->StopProducing();
    Step();
  }
}

// The list page is opened with a building, so its recipe field stays null; clicking a row fills
// the detail page's field, which has the kind's own recipe type.
TEST_F(ProductionKindDialogs, TheWeaponAndBookPagesKeepTheirRecipeFields) {
  const struct {
    const char* what;
    PanelName panel;
    const char* dialog;
    const char* prefab;
    const char* row;
  } cases[] = {
      {"the weapon house", PanelName::WeaponHousePanel, "WeaponHousePanel", "weapon1", "长矛"},
      {"the book house", PanelName::BookHousePanel, "BookHousePanel", "books1", "战阵兵书"},
  };
  int mid = 500000200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<ProductionBuildingData> b;
    // The house class is a template argument, so it has to be chosen by a branch and cannot be a
    // column of the table. Wrapping the prefab in a std::string compares the text, not the
    // pointers.
    if (std::string(c.prefab) == "weapon1")
      b = stateworld::AddIdleBuilding<WeaponHouseData>(c.prefab, ++mid, Dot(6, 6), 1);
    else
      b = stateworld::AddIdleBuilding<BookHouseData>(c.prefab, ++mid, Dot(6, 6), 1);
    Start();
    ProductionBuildingPanel* panel = Open<ProductionBuildingPanel>(c.panel, b);
    ASSERT_NE(panel, nullptr);
    Click(c.row);
    // The component found decides the branch: the book dialog has no weapon list page and falls to
    // the else. A dialog with neither page fails there at the null check.
    if (auto* list = PageOf<WeaponhousePanelUnworking>(c.dialog, "unPlantPage")) {
      EXPECT_EQ(list->weaponGoodsData, nullptr) << "opened with the building, not a recipe";
      auto* detail = PageOf<WeaponhousePanelDetail>(c.dialog, "plantDetailPage");
      ASSERT_NE(detail, nullptr);
      ASSERT_NE(detail->weaponGoodsData, nullptr);
      EXPECT_EQ(std::string(detail->weaponGoodsData->GoodsId), "spear");
      // Compares pointers: the typed field and the general one must share one recipe object, as an
      // equal copy could drift apart from it.
      EXPECT_EQ(detail->weaponGoodsData, detail->productionData) << "the shown recipe itself";
    } else {
      auto* books = PageOf<BookhousePanelUnworking>(c.dialog, "unPlantPage");
      ASSERT_NE(books, nullptr);
      // The book list page names its recipe field weaponGoodsData like the weapon page does, while
      // the book detail page calls it bookGoodsData.
      EXPECT_EQ(books->weaponGoodsData, nullptr) << "opened with the building, not a recipe";
      auto* detail = PageOf<BookhousePanelDetail>(c.dialog, "plantDetailPage");
      ASSERT_NE(detail, nullptr);
      ASSERT_NE(detail->bookGoodsData, nullptr);
      EXPECT_EQ(std::string(detail->bookGoodsData->GoodsId), "book2");
      EXPECT_EQ(detail->bookGoodsData, detail->productionData) << "the shown recipe itself";
    }
    // No recipe is started here, so nothing closes the dialog by itself; it must be gone before
    // the next case opens one.
    panel->Close();
    Step();
  }
}

}  // namespace
}  // namespace prodtest
