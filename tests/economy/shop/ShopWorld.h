#pragma once
// The house world with the shop's and the chests' tables and the screen wired: a player totem
// 7 over 0..9 x 0..9 standing on 0,0 with a warehouse next to it (and optionally a second,
// farther one), heroes and treasures of their own small tables, offers put straight into the
// totem's list, and the reward pop-up stood in for by a probe that keeps what it was shown.
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/ConfigReader.h"
#include "core/rules/MarketGoodsConfig.h"
#include "core/services/Util.h"
#include "core/state/ChestCounter.h"
#include "core/ui/PanelBase.h"
#include "economy/market/MarketShopGoodsData.h"
#include "economy/shop/ShopHooks.h"
#include "engine/ui/Text.h"
#include "military/MilitarySetup.h"
#include "tests/economy/house/HouseWorld.h"
#include "tests/economy/house/PanelWorld.h"

namespace shoptest {

// Keeps the rewards it is shown with.
class RewardPanelProbe : public PanelBase {
 public:
  static inline std::vector<std::vector<SingleReward>> shown;
  void Refresh(const std::any& data) override {
    if (const auto* r = std::any_cast<std::vector<SingleReward>>(&data)) shown.push_back(*r);
  }
};

// Offers: 1 wood ×100 for 60 coin; 2 the same wood again; 3 treasure w1 (count 2) for 50 coin;
// 4 two books for 40 coin; 5 the hero hA for 600 coin; 6 a kind the shop gives nothing for;
// 7 a hero hB for 30 wood; 8 food ×150 for 10 coin; 9 wood ×190 and 10 wood ×250 for 1 coin.
// A warehouse holds 200 of each category.
inline const char* kMarketGoodsConfig =
    "id\tgoods\tcount\tname\tintro\tprice\ttype\tlv\tpower\tvalue\tlimit\n"
    "Id\tMarketGoodsId\tCount\tName\tIntroduce\tPrice\tType\tMarketMinLv\tPower\tMinMarketValue\tTotemLimit\n"
    "1\twood\t100\t木材\t行商带来的木材，共100份。\tcoin*60\t0\t1\t1\t0\t0\n"
    "2\twood\t100\t木材\t又一批木材。\tcoin*60\t0\t1\t1\t0\t0\n"
    "3\tw1\t2\t兽骨项链\t一件稀有的宝物。\tcoin*50\t2\t1\t1\t0\t0\n"
    "4\tbook1\t2\t兵书\t两本兵书。\tcoin*40\t3\t1\t1\t0\t0\n"
    "5\thA\t1\t岩角\t慕名而来的将领。\tcoin*600\t1\t1\t1\t0\t0\n"
    "6\tcard\t1\t怪货\t-\tcoin*5\t9\t1\t1\t0\t0\n"
    "7\thB\t1\t风翎\t-\twood*30\t1\t1\t1\t0\t0\n"
    "8\tfood\t150\t粮食\t-\tcoin*10\t0\t1\t1\t0\t0\n"
    "9\twood\t190\t木材\t-\tcoin*1\t0\t1\t1\t0\t0\n"
    "10\twood\t250\t木材\t-\tcoin*1\t0\t1\t1\t0\t0\n";

// hA: attack 50 (+1.5 a level), defence 100 (+2), intelligence 25 (+0.5), politics 40; its own
// skill adds 10 attack.
inline const char* kHeroConfig =
    "id\thero\tname\tskill\tstar\tatk\tdef\tsmart\tcivil\tproduce\teconomy\tglamour\tatkg\tdefg\tsmartg\tremix\ttribe\tonly\n"
    "Id\tHeroId\tHeroName\tSkillId\tStar\tAttackValue\tDefenceValue\tSmartValue\tCivil\tProduceValue\tEconomyValue\tGlamourValue\t"
    "AttactAccelerate\tDefenceAccelerate\tSmartAccelerate\tRemixBuff\tSkillTribeId\tOnlyOne\n"
    "1\thA\t岩角\thA_skill\t3\t50\t100\t25\t0\t0\t40\t10\t1.5\t2\t0.5\t0\t0\tfalse\n"
    "2\thB\t风翎\thB_skill\t2\t10\t10\t10\t0\t0\t0\t10\t1\t1\t1\t0\t0\tfalse\n";

inline std::string WeaponRow(int id, const std::string& wid, const std::string& name, int attackAdd) {
  return std::to_string(id) + "\t" + wid + "\t" + name + "\t" + name + "的介绍\t1\t" + std::to_string(attackAdd) +
         "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\tfalse\t0\t1\t0\t0\t0\t0\t0\tfalse\t0\tfalse\n";
}
inline std::string WeaponTable() {
  std::string t =
      "Id\tWeaponId\tName\tIntroduce\tEquilLvNeed\tAttackAdd\tDefenceAdd\tSmartAdd\tGlourmorAdd\tEconomyAdd\tCivilAdd\tProducValue\t"
      "AttackReduce\tDefenceReduce\tSmartReduce\tGlourmorReduce\tEconomyReduce\tCivilReduce\tProducValueReduce\tTriggerChance\t"
      "TriggerTime\tTriggerOurEffectRange\tAddDamage\tReduceDamage\tRecoverHp\tBuffId\tBuffEffectRound\tBuffLastRound\t"
      "DropDebuff\tDropDebuffRange\tTriggerEnemyEffectRange\tReduceEnmeyDamage\tReduceEnmeyDefence\tDebuffId\t"
      "DebuffEffectRound\tDebuffLastRound\tDropBuff\tDropBuffRange\tManualSkill\n";
  t = t + t;
  return t + WeaponRow(1, "hA_skill", "岩崩", 10) + WeaponRow(2, "hB_skill", "疾风", 0) + WeaponRow(3, "w1", "兽骨项链", 5) +
         WeaponRow(4, "w2", "石斧", 8);
}

class ShopWorldBase : public housetest::HouseWorld {
 protected:
  void SetUp() override {
    HouseWorld::SetUp();
    WriteTable("MarketGoodsConfig", kMarketGoodsConfig);
    WriteTable("WarehouseConfig",
               "id\tprefab\tlv\tmax\tcars\tload\nId\tPrefabId\tLv\tMaxContain\tCarCount\tCarSave\n1\tstore1\t1\t200\t2\t30\n");
    WriteTable("HeroConfig", kHeroConfig);
    WriteTable("WeaponConfig", WeaponTable());
    KivaConfigReader::ConfigReader::Reset();
  }
};

class ShopWorld : public paneltest::PanelWorld<ShopWorldBase> {
 protected:
  std::shared_ptr<TotemData> totem;
  std::shared_ptr<WareHouseData> store;

  void SetUp() override {
    PanelWorld::SetUp();
    const std::filesystem::path shipped = KIVA_RESOURCES_DIR;
    for (const char* t : {"ShopPanel", "SearchPanel"})
      std::filesystem::copy_file(shipped / "PanelPrefabs" / (std::string(t) + ".json"),
                                 root / "PanelPrefabs" / (std::string(t) + ".json"));
    Write("PanelPrefabs/RewardPanel.json",
          R"({"name": "RewardPanel", "components": [{"type": "Canvas", "sortOrder": 100}, {"type": "RewardPanelProbe"}]})");
    engine::ComponentRegistry::Register<RewardPanelProbe>("RewardPanelProbe");
    RewardPanelProbe::shown.clear();
    military::RegisterMilitaryComponents();
    totem = AddTotem(7, "Player", 0, 9, 0, 9);
    store = AddWarehouse(200000001, Dot(1, 0), {{"coin", 100}, {"wood", 10}});
    GameManager::pdata->SearchingLastTime = 3;
  }

  void TearDown() override {
    RewardPanelProbe::shown.clear();
    PanelWorld::TearDown();
  }

  // The map start with the camera on the totem.
  void Begin() {
    Start();
    GameManager::CurrentCameraFocusTotemMid(7);
  }

  // An offer of row `libId` put into the totem's list, as its weekly draw does.
  std::shared_ptr<MarketShopGoodsData> Offer(int libId) {
    auto row = KivaConfigReader::MarketGoodsConfig::Find(libId);
    EXPECT_NE(row, nullptr) << libId;
    auto o = std::make_shared<MarketShopGoodsData>(*row, 7);
    totem->ShopGoods().Add(o);
    return o;
  }

  std::vector<int> OfferRows() const {
    std::vector<int> ids;
    for (const auto& o : totem->ShopGoods()) ids.push_back(o->LibId);
    return ids;
  }

  static std::shared_ptr<PartyData> Me() { return Party("Player"); }
  static int Books(const std::string& id) {
    for (const auto& b : Me()->Books())
      if (b->GoodsId == id) return b->Count;
    return 0;
  }
  static int Treasures(const std::string& id) {
    int n = 0;
    for (const auto& w : Me()->Weapons())
      if (w->WeaponId == id) ++n;
    return n;
  }
  static int Heroes(const std::string& id) {
    int n = 0;
    for (const auto& h : GameManager::pdata->heros)
      if (h->HeroId == id && h->LocalParty == "Player") ++n;
    return n;
  }
};

}  // namespace shoptest
