// A hero's seven values, worked out on every read from the hero table, the level and the three
// treasure slots; the slots themselves (equip, drop, lookups) and the table values.
#include <gtest/gtest.h>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/DataConstructor.h"
#include "core/state/WeaponData.h"
#include "support/HeroTables.h"
#include "tests/core/state/StateFixture.h"

using namespace statetest;
using herotables::Cells;

namespace {

class HeroValues : public StateTest {
 protected:
  void Tables(const std::vector<Cells>& heroes, const std::vector<Cells>& treasures) {
    WriteTable("HeroConfig", herotables::HeroTable(heroes));
    WriteTable("WeaponConfig", herotables::WeaponTable(treasures));
    KivaConfigReader::ConfigReader::Reset();
  }
  // A hero of the player's tribe at level lv.
  static std::shared_ptr<HeroData> Hero(const std::string& heroId, int lv) {
    auto h = AddHero(heroId + "10000");
    h->HeroId = heroId;
    h->Lv = lv;
    h->LocalParty = "Player";
    return h;
  }
  static std::shared_ptr<WeaponData> Treasure(const std::string& party, const std::string& weaponId,
                                              const std::string& onlyId) {
    auto w = std::make_shared<WeaponData>();
    w->WeaponId = weaponId;
    w->OnlyId = onlyId;
    w->_equipHeroOnlyId = "";
    w->Lv = 1;
    EnemyManager::GetParty(party)->Weapons().Add(w);
    return w;
  }
};

TEST_F(HeroValues, AttackGrowsWithTheLevelInSinglePrecision) {
  struct Case {
    const char* name;
    const char* growth;
    int base, lv;
    const char* ownAdd;
    const char* ownReduce;
    int attack;
  };
  const Case cases[] = {
      {"1.5 x 3 + 10 is 14.5, truncated", "1.5", 10, 3, "0", "0", 14},
      {"the own skill adds 5 and takes 2", "1.5", 10, 3, "5", "2", 17},
      {"a negative growth truncates toward zero after the base", "-1.5", 10, 3, "0", "0", 5},
      {"0.7 x 10 is 7 in single precision", "0.7", 0, 10, "0", "0", 7},
      {"a growth of N leaves only the slots", "N", 10, 3, "5", "2", 3},
      {"a reduction beyond the value goes negative", "0", 10, 1, "0", "25", -15},
  };
  for (const Case& c : cases) {
    Tables({{{"HeroId", "h1"}, {"AttackValue", std::to_string(c.base)}, {"AttactAccelerate", c.growth}}},
           {{{"WeaponId", "h1_skill"}, {"AttackAdd", c.ownAdd}, {"AttackReduce", c.ownReduce}}});
    HeroData h;
    h.HeroId = "h1";
    h.Lv = c.lv;
    EXPECT_EQ(h.AttackValue(), c.attack) << c.name;
  }
}

TEST_F(HeroValues, EachValueReadsItsOwnColumnsOfAllThreeSlots) {
  // Level 10; attack, defence and smart grow by 1, 2 and 3 a level. The own skill adds 1 of
  // each, the slot-2 treasure adds 20 and takes 3, the slot-3 treasure adds 300 and takes 40.
  Tables({{{"HeroId", "h1"}, {"AttackValue", "1"}, {"DefenceValue", "2"}, {"SmartValue", "3"}, {"Civil", "4"},
           {"ProduceValue", "5"}, {"EconomyValue", "6"}, {"GlamourValue", "7"}, {"AttactAccelerate", "1"},
           {"DefenceAccelerate", "2"}, {"SmartAccelerate", "3"}}},
         {{{"WeaponId", "h1_skill"}, {"AttackAdd", "1"}, {"DefenceAdd", "1"}, {"SmartAdd", "1"}, {"GlourmorAdd", "1"},
           {"EconomyAdd", "1"}, {"CivilAdd", "1"}, {"ProducValue", "1"}},
          {{"WeaponId", "axe"}, {"AttackAdd", "20"}, {"DefenceAdd", "20"}, {"SmartAdd", "20"}, {"GlourmorAdd", "20"},
           {"EconomyAdd", "20"}, {"CivilAdd", "20"}, {"ProducValue", "20"}, {"AttackReduce", "3"},
           {"DefenceReduce", "3"}, {"SmartReduce", "3"}, {"GlourmorReduce", "3"}, {"EconomyReduce", "3"},
           {"CivilReduce", "3"}, {"ProducValueReduce", "3"}},
          {{"WeaponId", "drum"}, {"AttackAdd", "300"}, {"DefenceAdd", "300"}, {"SmartAdd", "300"},
           {"GlourmorAdd", "300"}, {"EconomyAdd", "300"}, {"CivilAdd", "300"}, {"ProducValue", "300"},
           {"AttackReduce", "40"}, {"DefenceReduce", "40"}, {"SmartReduce", "40"}, {"GlourmorReduce", "40"},
           {"EconomyReduce", "40"}, {"CivilReduce", "40"}, {"ProducValueReduce", "40"}}});
  auto h = Hero("h1", 10);
  Treasure("Player", "axe", "axe1");
  Treasure("Player", "drum", "drum1");
  h->Weapon2Id = "axe1";
  h->Weapon3Id = "drum1";
  const int slots = 1 + 17 + 260;
  struct Row {
    const char* name;
    int (HeroData::*value)() const;
    int base;
  };
  const Row rows[] = {
      {"attack", &HeroData::AttackValue, 1 + 10},   {"defence", &HeroData::DefenceValue, 2 + 20},
      {"smart", &HeroData::SmartValue, 3 + 30},     {"civil", &HeroData::CivilValue, 4},
      {"produce", &HeroData::ProduceValue, 5},      {"economy", &HeroData::EconomyValue, 6},
      {"glamour", &HeroData::GlamourValue, 7},
  };
  for (const Row& r : rows) EXPECT_EQ(((*h).*r.value)(), r.base + slots) << r.name;
  // The shop and the building work read the same values.
  const HeroAdditionPackage pack = DataConstructor::GetHeroAddition(*h);
  EXPECT_FLOAT_EQ(pack.buildingTimeReduce, static_cast<float>((4 + slots) / 3) / 100.0f);
}

TEST_F(HeroValues, SlotsThatAddNothing) {
  Tables({{{"HeroId", "h1"}, {"AttackValue", "10"}}, {{"HeroId", "nullHero"}, {"AttackValue", "50"}}},
         {{{"WeaponId", "axe"}, {"AttackAdd", "20"}}, {{"WeaponId", "nullHero_skill"}, {"AttackAdd", "5"}}});
  auto h = Hero("h1", 1);
  // A treasure another tribe holds, and one whose row the table lacks.
  Treasure("Party1", "axe", "axe1");
  Treasure("Player", "lost", "lost1");
  h->Weapon2Id = "axe1";
  h->Weapon3Id = "lost1";
  EXPECT_EQ(h->AttackValue(), 10) << "no own-skill row, a slot the tribe lacks, a treasure without a row";

  std::shared_ptr<WeaponData> d = std::make_shared<WeaponData>();
  EXPECT_TRUE(h->TryGetWeapon2(d)) << "an occupied slot answers true even when the tribe lacks the treasure";
  EXPECT_EQ(d, nullptr);
  EXPECT_TRUE(h->ContainWeapon3(d));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->OnlyId, "lost1");
  h->Weapon3Id = "";
  EXPECT_FALSE(h->TryGetWeapon3(d));
  EXPECT_EQ(d, nullptr);

  // The null hero is worth nothing, whatever its rows say; a hero without a row shows "" and zeros.
  EXPECT_EQ(DataConstructor::GetNullHero()->AttackValue(), 0);
  HeroData stranger;
  stranger.HeroId = "h9";
  stranger.Lv = 5;
  EXPECT_EQ(stranger.Config(), nullptr);
  EXPECT_EQ(stranger.HeroName(), "");
  EXPECT_EQ(stranger.Star(), 0);
  EXPECT_FALSE(stranger.OnlyOneExist());
  EXPECT_EQ(stranger.AttackValue(), 0);
  EXPECT_EQ(stranger.SelfWeapon(), nullptr);
}

TEST_F(HeroValues, EquipAndDrop) {
  Tables({{{"HeroId", "h1"}}}, {{{"WeaponId", "axe"}}});
  auto h = Hero("h1", 1);
  auto axe = Treasure("Player", "axe", "axe1");
  auto drum = Treasure("Player", "axe", "axe2");

  h->EquipWeapon("axe1", 2);
  EXPECT_EQ(h->Weapon2Id, "axe1");
  EXPECT_EQ(axe->EquipHeroOnlyId(), h->OnlyId);
  EXPECT_FALSE(axe->IsAvaluable());

  // Position 1 is the own skill: no slot changes, yet the treasure is marked and the act counted.
  h->EquipWeapon("axe2", 1);
  EXPECT_EQ(h->Weapon2Id, "axe1");
  EXPECT_EQ(h->Weapon3Id, "");
  EXPECT_EQ(drum->EquipHeroOnlyId(), h->OnlyId);
  h->EquipWeapon("axe2", 3);
  EXPECT_EQ(h->Weapon3Id, "axe2");
  EXPECT_EQ(playerEvents, (std::vector<std::string>{"equipweapon/1/0", "equipweapon/1/0", "equipweapon/1/0"}));

  h->DropWeapon(1);
  EXPECT_EQ(h->Weapon2Id, "axe1");
  h->DropWeapon(2);
  EXPECT_EQ(h->Weapon2Id, "");
  EXPECT_TRUE(axe->IsAvaluable());
  EXPECT_FALSE(drum->IsAvaluable());
  // A slot whose treasure the tribe lost is simply emptied.
  EnemyManager::GetParty("Player")->Weapons().Clear();
  h->DropWeapon(3);
  EXPECT_EQ(h->Weapon3Id, "");
}

TEST_F(HeroValues, TheOwnSkillIsReadWithoutDrawingASerial) {
  Tables({{{"HeroId", "h1"}}}, {{{"WeaponId", "h1_skill"}, {"Name", "春耕"}, {"TriggerTime", "1"}}});
  auto h = Hero("h1", 1);
  for (int read = 0; read < 3; ++read) {
    auto own = read == 2 ? DataConstructor::GetSkillDataInLib("h1_skill") : h->SelfWeapon();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->OnlyId, "h1_skill");
    EXPECT_EQ(own->Lv, 1);
    EXPECT_TRUE(own->IsAvaluable());
    // The same origin every time, so a kept round-start effect is found again, not piled up.
    EXPECT_EQ(SkillData(*own).SkillOrigineId, "h1_skill1");
  }
  EXPECT_EQ(h->GetSelfWeapon()->Name(), "春耕");
  EXPECT_TRUE(GameManager::pdata->_idSpwaner.empty()) << "no treasure counter was started";
}

}  // namespace
