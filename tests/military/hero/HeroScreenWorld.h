/*
 * Lays the hero tables and the real panel templates over the shop fixture's folder, so that a test
 * drives the hero screen as it ships but with numbers it can work out by hand. A test first puts
 * heroes, treasures and books into the player's data, then calls the inherited Begin, opens the
 * screen and reads labels and rows back through the static readers. The helpers keep no state of
 * their own: goods and heroes live in the player's data, and the open screen is reached through
 * HeroPanel::Instance or by object name.
 */
#pragma once
// The shop's world with the hero screen's tables and templates: heroes of a small table (their
// own skills in the treasure table), two treasures, an exp book worth 300 and the shipped hero
// screen and treasure dialogs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/BookData.h"
#include "core/state/HeroData.h"
#include "core/state/WeaponData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/World.h"
#include "military/hero/HeroDetailBox.h"
#include "military/hero/HeroPanel.h"
#include "military/hero/HeroPanelBookBox.h"
#include "military/hero/SkillInfoPanel.h"
#include "military/hero/SkillSelectPanel.h"
#include "support/HeroTables.h"
#include "tests/economy/shop/ShopWorld.h"

namespace heroscreentest {

class HeroScreenWorld : public shoptest::ShopWorld {
 protected:
  void SetUp() override {
    // The base goes first because it prepares root. copy_file creates no folders, so root's
    // PanelPrefabs must exist by the time the loop below runs.
    ShopWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"HeroPanel", "SkillInfoPanel", "SkillSelectPanel", "BagPanel", "LineupPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "PanelPrefabs" / (std::string(t) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
    using herotables::Cells;
    // rock: the camp's fighter, attack 55 (+1.2), defence 50 (+1), intelligence 30 (+0.5); its
    // own skill adds 5 attack. s1..s4 differ only in stars; odd grows by a number that is none.
    WriteTable("HeroConfig",
               herotables::HeroTable({
                   {{"HeroId", "rock"}, {"HeroName", "石勇"}, {"Star", "2"}, {"AttackValue", "55"},
                    {"DefenceValue", "50"}, {"SmartValue", "30"}, {"Civil", "30"}, {"ProduceValue", "20"},
                    {"EconomyValue", "20"}, {"GlamourValue", "20"}, {"AttactAccelerate", "1.2"},
                    {"DefenceAccelerate", "1"}, {"SmartAccelerate", "0.5"}},
                   {{"HeroId", "s1"}, {"HeroName", "一星"}, {"Star", "1"}},
                   {{"HeroId", "s3"}, {"HeroName", "三星"}, {"Star", "3"}},
                   {{"HeroId", "s4"}, {"HeroName", "四星"}, {"Star", "4"}},
                   {{"HeroId", "odd"}, {"HeroName", "怪才"}, {"Star", "1"}, {"AttackValue", "10"}, {"AttactAccelerate", "N"}},
               }));
    // A hero's own skill is found by hero id plus "_skill", so rock has one and s1 to s4 leave
    // slot 1 empty. Wearing w8, rock at level 3 goes from 63 attack to 83.
    WriteTable("WeaponConfig",
               herotables::WeaponTable({
                   {{"WeaponId", "rock_skill"}, {"Name", "开山"}, {"Introduce", "挥拳开山。"}, {"AttackAdd", "5"}},
                   {{"WeaponId", "w8"}, {"Name", "狼牙棒"}, {"Introduce", "布满尖刺。"}, {"AttackAdd", "20"}},
                   {{"WeaponId", "w9"}, {"Name", "龟甲盾"}, {"Introduce", "刀枪难入。"}, {"DefenceAdd", "25"}},
               }));
    WriteTable("BookConfig", herotables::BookTable({{{"GoodsId", "book1"}, {"BookIntValue", "300"}}}));
    // Each pair is a level and the points needed to leave it. Rock at level 3 with no points
    // reaches 4 with 144 after one book; a second gives 444, less 224 is level 5 with 220.
    WriteTable("HeroExpConfig", herotables::ExpTable({{1, 44}, {2, 96}, {3, 156}, {4, 224}, {5, 300}, {6, 384}, {7, 476}}));
    // Both caches are dropped only after the files are written; otherwise tables or templates read
    // earlier could still be served.
    KivaConfigReader::ConfigReader::Reset();
    engine::Templates::ClearCache();
  }

  // A mid of 0 leaves the hero free, and -1 also serves nothing. The returned pointer is the
  // player's own hero, so changes made before opening show on the screen.
  static std::shared_ptr<HeroData> Hero(const std::string& onlyId, const std::string& heroId, int lv, int mid = 0) {
    auto h = AddHero(onlyId, heroId);
    h->Lv = lv;
    h->LocalMid = mid;
    return h;
  }
  // weaponId picks the table row, onlyId names this one piece; EquipWeapon takes the latter.
  static std::shared_ptr<WeaponData> Treasure(const std::string& weaponId, const std::string& onlyId) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = weaponId;
    w->OnlyId = onlyId;
    w->Lv = 1;
    Me()->Weapons().Add(w);
    return w;
  }
  // A count of 0 is allowed and makes a stack that the book box must not list.
  static void GiveBooks(const std::string& id, int count) { Me()->Books().Add(std::make_shared<BookData>(id, count)); }

  // The hero screen as the HUD's button opens it.
  static HeroPanel* OpenHeroScreen() {
    // The cast gives null for a missing panel as well as for one of another type. ASSERT cannot be
    // used in a function that returns a value, so callers may still receive null.
    auto* p = dynamic_cast<HeroPanel*>(UIManager::ShowPanel(PanelName::HeroPanel, std::any(), false));
    EXPECT_NE(p, nullptr);
    Step();
    return p;
  }
  template <class T>
  static T* Dialog(const char* name) {
    // Null stands for "not open": an object that is destroyed or switched off does not count, even
    // if the search still finds it.
    engine::GameObject* o = engine::World::Find(name);
    return o && !o->destroyed() && o->activeSelf() ? o->GetComponent<T>() : nullptr;
  }
  static HeroDetailBox* Detail() { return HeroPanel::Instance ? HeroPanel::Instance->detail : nullptr; }
  static std::string T(engine::Text* t) { return t ? t->text : std::string("<none>"); }
  // Looks at the whole parent chain, so a button inside a hidden box counts as hidden although its
  // own switch is on.
  static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }
  // Names of the shown rows of a dialog's pool, read from each row's "nameTxt".
  static std::vector<std::string> RowNames(PanelBase& p) {
    std::vector<std::string> out;
    // Rows are pooled, so the list can hold switched-off rows from a longer earlier listing; these
    // are skipped.
    for (const auto& ref : p.itemList)
      if (engine::GameObject* o = ref.get(); o && o->activeSelf())
        out.push_back(T(uibind::Component<engine::Text>(o, "nameTxt")));
    return out;
  }
};

}  // namespace heroscreentest
