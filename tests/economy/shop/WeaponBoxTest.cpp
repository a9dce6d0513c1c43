// The bag's treasure list: one cell per treasure of the player's tribe in the tribe's order,
// refilled from the pool on every opening, and a tap handing that treasure to the treasure
// dialog.
#include <gtest/gtest.h>

#include "core/state/WeaponData.h"
#include "economy/shop/WeaponBox.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/economy/shop/ShopWorld.h"

namespace shoptest {
namespace {

// A cut-down page stands in for the real bag: a WeaponBox whose cell template and container are
// both its own children, found by name. SetUp builds the screen from it and swaps the hook that
// opens a treasure for a recorder. The test then fills the tribe's list through Give, opens the
// page, steps, and reads back the cells still active. TearDown puts the saved hook back before the
// world goes down.
constexpr const char* kPage = R"({"name": "Lister", "components": [{"type": "Canvas", "sortOrder": 100}], "children": [
  {"name": "WeaponLister", "components": [{"type": "WeaponBox", "itemPrefab": "cell", "itemContainer": "content"}],
   "children": [{"name": "content", "children": [
     {"name": "cell", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "WeaponBoxItem"}], "children": [
       {"name": "img", "components": [{"type": "Image"}]},
       {"name": "lvTxt", "components": [{"type": "Text"}]},
       {"name": "nameTxt", "components": [{"type": "Text"}]},
       {"name": "btn", "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]}]})";

class WeaponBoxTest : public ShopWorld {
 protected:
  WeaponBox* page = nullptr;
  std::vector<std::string> opened;

  void SetUp() override {
    ShopWorld::SetUp();
    Write("PanelPrefabs/Lister.json", kPage);
    engine::GameObject* root = UIManager::CreateScreen("PanelPrefabs/Lister");
    ASSERT_NE(root, nullptr);
    page = root->Find("WeaponLister")->GetComponent<WeaponBox>();
    ASSERT_NE(page, nullptr);
    saved_ = ShopHooks::openTreasure;
    // The recorder captures this fixture, so it must not stay in the static hook once the test is
    // over.
    ShopHooks::openTreasure = [this](const std::shared_ptr<WeaponData>& w) { opened.push_back(w->OnlyId); };
  }
  void TearDown() override {
    ShopHooks::openTreasure = saved_;
    ShopWorld::TearDown();
  }
  std::vector<WeaponBoxItem*> Cells() {
    std::vector<WeaponBoxItem*> out;
    // The pool keeps cells it no longer needs, so dead and inactive ones are skipped and only what
    // the player would see is returned.
    for (auto& ref : page->itemList)
      if (engine::GameObject* o = ref.get(); o && o->activeSelf()) out.push_back(o->GetComponent<WeaponBoxItem>());
    return out;
  }
  static void Give(const std::string& id, const std::string& onlyId, int lv) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = id;
    w->OnlyId = onlyId;
    w->Lv = lv;
    Me()->Weapons().Add(w);
  }

 private:
  engine::Hook<void(const std::shared_ptr<WeaponData>&)> saved_{ShopHooks::openTreasure};
};

TEST_F(WeaponBoxTest, OneCellPerTreasureInTheTribesOrderAndATapHandsItOn) {
  Begin();
  // w2 goes in before w1, the reverse of their table rows, so a list sorted by table would fail.
  Give("w2", "w21", 3);
  Give("w1", "w11", 1);
  page->Open(std::any());
  Step();
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->img->sprite, "Art/SkillPic/w2");
  EXPECT_EQ(cells[0]->nameTxt->text, "石斧");
  EXPECT_EQ(cells[0]->lvTxt->text, "Lv:3");
  EXPECT_EQ(cells[1]->nameTxt->text, "兽骨项链");
  cells[1]->btn->onClick.Invoke();
  EXPECT_EQ(opened, std::vector<std::string>{"w11"});

  // Opened again with one treasure fewer: the pool's second cell stays hidden.
  Me()->Weapons().RemoveAt(0);
  // With w21 gone, w11 moves up into the first cell, which showed 石斧 before, so the name also
  // proves the cell was refilled.
  page->Open(std::any());
  Step();
  cells = Cells();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->nameTxt->text, "兽骨项链");
}

}  // namespace
}  // namespace shoptest
