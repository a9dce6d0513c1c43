// The shipped scenarios: each file is what its description gives, byte for byte, and each
// reads back as a playable start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <map>
#include <set>
#include <string>

#include "app/tools/DramaCompiler.h"
#include "app/tools/DramaSources.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DramaConfig.h"
#include "core/rules/MapItemConfig.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/DramaData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/field/FieldData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "engine/Resources.h"
#include "military/barracks/SoilderHouseData.h"
#include "tribes/RecordClasses.h"
#include "tribes/SavedClasses.h"

namespace {

struct Shipped {
  const char* id;
  std::vector<std::string> tribes;               // in file order
  std::map<std::string, int> totemsPerTribe;     // "Wild" included
};

const Shipped kShipped[] = {
    {"freshmandrama", {"Player", "Party1", "Party2"}, {{"Player", 2}, {"Party1", 2}, {"Party2", 1}, {"Wild", 2}}},
    {"drama001", {"Player", "Party1", "Party2", "Party3"},
     {{"Player", 1}, {"Party1", 2}, {"Party2", 2}, {"Party3", 1}, {"Wild", 4}}},
    {"drama002", {"Player", "Party3", "Party4", "Party5"},
     {{"Player", 2}, {"Party3", 2}, {"Party4", 2}, {"Party5", 2}, {"Wild", 5}}},
};

void PrintTo(const Shipped& s, std::ostream* os) { *os << s.id; }

class ShippedDramas : public ::testing::TestWithParam<Shipped> {
 protected:
  void SetUp() override {
    oldRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  }
  void TearDown() override { engine::Resources::SetRoot(oldRoot_); }

  // The file as the game reads it: the resource "Dramas/" + id.
  static std::shared_ptr<DramaData> Load(const std::string& id) {
    auto bytes = engine::Resources::LoadBytes("Dramas/" + id);
    if (!bytes) return nullptr;
    std::string error;
    auto drama = dramatool::ReadDrama(*bytes, "Dramas/" + id, &error);
    EXPECT_TRUE(drama) << error;
    return drama;
  }

 private:
  std::filesystem::path oldRoot_;
};

std::vector<Dot> Footprint(const MapItemData& m) {
  auto c = KivaConfigReader::MapItemConfig::Find(m.PrefabId);
  std::vector<Dot> tiles{m.TilePosition};
  if (!c) return tiles;
  const std::pair<int, Dot> flags[] = {{c->p2, {0, -1}},  {c->p3, {-1, 0}},  {c->p4, {-1, -1}}, {c->p22, {0, -2}},
                                       {c->p33, {-2, 0}}, {c->p42, {-1, -2}}, {c->p43, {-2, -1}}, {c->p9, {-2, -2}}};
  for (const auto& [flag, off] : flags) {
    if (flag) tiles.push_back(Dot(m.TilePosition.X + off.X, m.TilePosition.Y + off.Y));
  }
  return tiles;
}

TEST_P(ShippedDramas, FileIsWhatItsSourceGives) {
  const Shipped& s = GetParam();
  std::vector<std::uint8_t> bytes;
  std::string errors;
  ASSERT_TRUE(dramatool::BuildFromSource(KIVA_RESOURCES_DIR, s.id, bytes, errors)) << errors;
  auto shipped = engine::Resources::LoadBytes(std::string("Dramas/") + s.id);
  ASSERT_TRUE(shipped) << "no resource Dramas/" << s.id;
  EXPECT_TRUE(*shipped == bytes) << "Dramas/" << s.id << ".bytes is out of date: run kiva-drama " << s.id;
}

TEST_P(ShippedDramas, ReadsBackWithItsTribesTotemsAndUniqueIds) {
  const Shipped& s = GetParam();
  auto d = Load(s.id);
  ASSERT_TRUE(d);

  std::vector<std::string> tribes;
  for (const auto& p : d->Parties) tribes.push_back(p->PartyId);
  EXPECT_EQ(tribes, s.tribes);

  std::vector<std::shared_ptr<TotemData>> totems;
  std::map<std::string, int> perTribe;
  for (const auto& m : d->MapItemDatas) {
    if (auto t = std::dynamic_pointer_cast<TotemData>(m)) {
      totems.push_back(t);
      ++perTribe[t->_partyId];
      EXPECT_FALSE(t->TotemName.empty()) << t->Mid;
    }
  }
  EXPECT_EQ(perTribe, s.totemsPerTribe);

  // Map ids: unique, each in its kind's range; standing records on distinct tiles.
  std::set<int> mids;
  std::set<std::pair<int, int>> tiles;
  std::map<int, std::shared_ptr<MapItemData>> byMid;
  for (const auto& m : d->MapItemDatas) {
    EXPECT_TRUE(mids.insert(m->Mid).second) << "map id " << m->Mid << " twice";
    EXPECT_TRUE(tiles.insert({m->TilePosition.X, m->TilePosition.Y}).second)
        << "two records on " << m->TilePosition.X << "," << m->TilePosition.Y;
    byMid[m->Mid] = m;
    auto c = KivaConfigReader::MapItemConfig::Find(m->PrefabId);
    ASSERT_TRUE(c) << m->PrefabId;
    BuildingType kind = m->IsSide ? BuildingType::Side : c->Type;
    int base = Const::GetMidTitle(kind);
    EXPECT_GT(m->Mid, base) << m->PrefabId;
    EXPECT_LT(m->Mid, base == 0 ? 100000000 : base + 100000000) << m->PrefabId;
  }

  // Every side tile belongs to a building whose footprint covers it, and every footprint is
  // complete.
  std::map<int, int> sides;
  for (const auto& m : d->MapItemDatas) {
    if (!m->IsSide) continue;
    ++sides[m->MainMid];
    auto main = byMid.find(m->MainMid);
    ASSERT_NE(main, byMid.end()) << "side tile " << m->Mid << " without its building";
    EXPECT_EQ(main->second->PrefabId, m->PrefabId);
    auto fp = Footprint(*main->second);
    EXPECT_NE(std::find(fp.begin() + 1, fp.end(), m->TilePosition), fp.end()) << m->Mid;
  }
  for (const auto& m : d->MapItemDatas) {
    if (!m->IsSide) {
      EXPECT_EQ(sides[m->Mid] + 1, static_cast<int>(Footprint(*m).size())) << m->PrefabId << " " << m->Mid;
    }
  }

  // Areas do not overlap; each record names the totem whose area holds it, and its tribe.
  std::map<std::pair<int, int>, std::shared_ptr<TotemData>> owner;
  for (const auto& t : totems) {
    EXPECT_FALSE(t->_affectArea.empty());
    for (Dot a : t->_affectArea) EXPECT_TRUE(owner.emplace(std::make_pair(a.X, a.Y), t).second) << "areas overlap";
  }
  for (const auto& m : d->MapItemDatas) {
    auto o = owner.find({m->TilePosition.X, m->TilePosition.Y});
    if (o == owner.end()) {
      EXPECT_EQ(m->_belongTotemMid, -2) << m->PrefabId;
      EXPECT_TRUE(std::dynamic_pointer_cast<AssetMonoData>(m)) << m->PrefabId << " outside every area";
    } else {
      EXPECT_EQ(m->_belongTotemMid, o->second->Mid) << m->PrefabId;
      EXPECT_EQ(m->_partyId, o->second->_partyId) << m->PrefabId;
    }
  }

  // Heroes: unique instance ids, all free, and every tribe has some.
  std::set<std::string> onlyIds;
  std::map<std::string, int> heroes;
  for (const auto& h : d->heros) {
    EXPECT_TRUE(onlyIds.insert(h->OnlyId).second) << h->OnlyId;
    EXPECT_EQ(h->LocalMid, 0) << h->OnlyId;
    ++heroes[h->LocalParty];
  }
  for (const std::string& t : s.tribes) EXPECT_GT(heroes[t], 0) << t;
  EXPECT_EQ(heroes.size(), s.tribes.size());

  EXPECT_FALSE(d->Roads.empty());
  EXPECT_FALSE(d->BanDots.empty());
  EXPECT_FALSE(d->Enviroments.empty());
}

// What a totem's area holds, by record class.
struct Holdings {
  int houses = 0, fields = 0, warehouses = 0, barracks = 0, trees = 0;
};

std::map<int, Holdings> HoldingsByTotem(const DramaData& d) {
  std::map<int, Holdings> out;
  for (const auto& m : d.MapItemDatas) {
    if (m->IsSide || m->_belongTotemMid < 0) continue;
    Holdings& h = out[m->_belongTotemMid];
    if (std::dynamic_pointer_cast<HouseData>(m)) ++h.houses;
    if (std::dynamic_pointer_cast<FieldData>(m)) ++h.fields;
    if (std::dynamic_pointer_cast<WareHouseData>(m)) ++h.warehouses;
    if (std::dynamic_pointer_cast<SoilderHouseData>(m)) ++h.barracks;
    if (std::dynamic_pointer_cast<AssetMonoData>(m) && m->PrefabId.rfind("tree", 0) == 0) ++h.trees;
  }
  return out;
}

TEST_P(ShippedDramas, EveryTribeStartsWithAWorkingTotem) {
  auto d = Load(GetParam().id);
  ASSERT_TRUE(d);
  auto holdings = HoldingsByTotem(*d);
  std::shared_ptr<TotemData> home;
  for (const auto& m : d->MapItemDatas) {
    auto t = std::dynamic_pointer_cast<TotemData>(m);
    if (!t || t->_partyId == Const::WildTotemParyt) continue;
    const Holdings& h = holdings[t->Mid];
    SCOPED_TRACE(std::string(t->TotemName));
    // People to pay with and a warehouse for the goods the first start stocks, in every
    // tribe's totem; the computer tribes also defend each totem from a barracks.
    EXPECT_GT(h.houses, 0);
    EXPECT_GT(h.warehouses, 0);
    if (t->_partyId != "Player") {
      EXPECT_GT(h.barracks, 0);
    }
    if (t->_partyId == "Player" && !home) home = t;
  }
  ASSERT_TRUE(home);
  const Holdings& h = holdings[home->Mid];
  EXPECT_GT(h.houses, 1);
  EXPECT_GT(h.fields, 0);
  EXPECT_GT(h.barracks, 0);
  EXPECT_GT(h.trees, 0);
  // The camera box of the scenario holds every tile.
  auto row = KivaConfigReader::DramaConfig::Find(GetParam().id);
  ASSERT_TRUE(row);
  for (const auto& m : d->MapItemDatas) {
    float x = 2.0f * static_cast<float>(m->TilePosition.Y - m->TilePosition.X);
    float y = static_cast<float>(m->TilePosition.X + m->TilePosition.Y);
    EXPECT_TRUE(x >= row->CameraXMin && x <= row->CameraXMax && y >= row->CameraZMin && y <= row->CameraZMax)
        << m->PrefabId << " at " << m->TilePosition.X << "," << m->TilePosition.Y;
  }
}

// A new game started from the file: the game's own loader and caches find every record where
// the file says, and its id allocation carries on after the scenario's ids.
TEST_P(ShippedDramas, ANewGameIndexesEveryItemAndCarriesOnItsIds) {
  tribes::RegisterSavedClasses();
  tribes::UseRecordClasses();
  GameManager::Reset();
  std::string error;
  std::shared_ptr<PlayerData> game = GameManager::LoadDramaData(GetParam().id, 1, &error);
  ASSERT_TRUE(game) << error;
  game->PlayerTribeId = "Player";
  GameManager::pdata = game;
  GameManager::Init();

  std::map<BuildingType, int> count;
  for (const auto& m : game->MapItemDatas) {
    SCOPED_TRACE(m->PrefabId + " " + std::to_string(m->Mid));
    GameManager::ItemPtr byMid, byTile;
    ASSERT_TRUE(GameManager::TryGetItemData(m->Mid, byMid));
    EXPECT_EQ(byMid, m);
    ASSERT_TRUE(GameManager::TryGetItemData(m->TilePosition, byTile));
    EXPECT_EQ(byTile->Mid, m->IsSide ? m->MainMid : m->Mid);
    auto totem = GameManager::GetBelongTotemRecord(m->TilePosition);
    EXPECT_EQ(totem ? totem->Mid : -2, m->_belongTotemMid);
    ++count[m->IsSide ? BuildingType::Side : KivaConfigReader::MapItemConfig::Find(m->PrefabId)->Type];
  }
  EXPECT_FALSE(GameManager::GetPartyAllTotems("Player").empty());
  for (BuildingType kind : {BuildingType::House, BuildingType::Warehouse, BuildingType::Side, BuildingType::AssetMono}) {
    EXPECT_EQ(GameManager::GetMid(kind), Const::GetMidTitle(kind) + count[kind] + 1) << BuildingTypeName(kind);
  }
  GameManager::Reset();
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedDramas, ::testing::ValuesIn(kShipped),
                         [](const ::testing::TestParamInfo<Shipped>& info) { return std::string(info.param.id); });

// The tutorial's missions lean on the start: a red rocks camp close to the player that can
// attack at once (no barracks is stocked in the tutorial), trees to fell in the camp, a second
// player totem with a warehouse to send a wagon to, and action points from the first round.
TEST(ShippedTutorial, HoldsWhatTheMissionsNeed) {
  std::filesystem::path oldRoot = engine::Resources::Root();
  engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
  auto bytes = engine::Resources::LoadBytes("Dramas/freshmandrama");
  engine::Resources::SetRoot(oldRoot);
  ASSERT_TRUE(bytes);
  auto d = dramatool::ReadDrama(*bytes, "freshmandrama");
  ASSERT_TRUE(d);
  auto holdings = HoldingsByTotem(*d);

  std::vector<std::shared_ptr<TotemData>> player, party1;
  for (const auto& m : d->MapItemDatas) {
    if (auto t = std::dynamic_pointer_cast<TotemData>(m)) {
      if (t->_partyId == "Player") player.push_back(t);
      if (t->_partyId == "Party1") party1.push_back(t);
    }
  }
  ASSERT_FALSE(player.empty());
  ASSERT_FALSE(party1.empty());
  const auto& home = player.front();
  auto nearest = *std::min_element(party1.begin(), party1.end(), [&](const auto& a, const auto& b) {
    auto dist = [&](const TotemData& t) {
      return std::abs(t.TilePosition.X - home->TilePosition.X) + std::abs(t.TilePosition.Y - home->TilePosition.Y);
    };
    return dist(*a) < dist(*b);
  });
  int distance = std::abs(nearest->TilePosition.X - home->TilePosition.X) +
                 std::abs(nearest->TilePosition.Y - home->TilePosition.Y);
  EXPECT_LE(distance, 20);

  int readySlots = 0;
  for (const auto& m : d->MapItemDatas) {
    auto b = std::dynamic_pointer_cast<SoilderHouseData>(m);
    if (!b || b->_belongTotemMid != nearest->Mid) continue;
    for (const auto& slot : {b->dot1, b->dot2, b->dot3}) {
      if (slot && slot->IsBuilt && slot->CurrentSoilderCount > 0) ++readySlots;
    }
  }
  EXPECT_GT(readySlots, 0);
  int party1Heroes = 0;
  for (const auto& h : d->heros) party1Heroes += h->LocalParty == "Party1";
  EXPECT_GE(party1Heroes, readySlots);

  EXPECT_GT(holdings[home->Mid].trees, 0);
  ASSERT_GE(player.size(), 2u);
  EXPECT_GT(holdings[player[1]->Mid].warehouses, 0);
  // Taking the red rocks' front camp leaves a tribe standing against the player.
  EXPECT_TRUE(party1.size() >= 2 || d->Parties.size() >= 3);
  for (const auto& p : d->Parties) EXPECT_EQ(p->ActiveValue, 100) << p->PartyId;
}

// The rule tables and scenario files of the shipped resources.
class ShippedDramaSources : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    KivaConfigReader::ConfigReader::Reset();
    tribes::RegisterSavedClasses();
    tribes::UseRecordClasses();
  }
  void TearDown() override {
    engine::Resources::SetRoot(oldRoot_);
    KivaConfigReader::ConfigReader::Reset();
  }

 private:
  std::filesystem::path oldRoot_;
};

// Every shipped scenario file has exactly one source, a description or an editor file, and
// every source rebuilds its file: kiva-drama --check holds for all of them.
TEST_F(ShippedDramaSources, EachFileHasOneSourceThatRebuildsIt) {
  const std::filesystem::path root = KIVA_RESOURCES_DIR;
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(root / "Dramas")) {
    if (e.path().extension() != ".bytes") continue;
    ++files;
    const std::string id = e.path().stem().string();
    std::vector<std::uint8_t> bytes;
    std::string errors;
    ASSERT_TRUE(dramatool::BuildFromSource(root, id, bytes, errors)) << errors;
    const auto file = engine::Resources::LoadBytes("Dramas/" + id);
    ASSERT_TRUE(file) << id;
    EXPECT_TRUE(*file == bytes) << id;
  }
  EXPECT_GE(files, 3);
  for (const auto& e : std::filesystem::directory_iterator(root / "Dramas" / "src")) {
    const std::string id = e.path().stem().string();
    EXPECT_TRUE(std::filesystem::exists(root / "Dramas" / (id + ".bytes"))) << e.path() << " builds no shipped file";
  }
}

// An editor file as a source: it rebuilds to itself, refuses faults, and never sits beside a
// description of the same scenario.
TEST_F(ShippedDramaSources, AnEditorFileIsASourceOfItsOwn) {
  const auto scratch = std::filesystem::temp_directory_path() / ("kiva-drama-sources-" + std::to_string(::getpid()));
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch / "Dramas" / "src");
  const auto loaded = engine::Resources::LoadBytes("Dramas/drama001");
  ASSERT_TRUE(loaded);
  const std::vector<std::uint8_t> shipped = *loaded;
  const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& b) {
    std::ofstream(scratch / "Dramas" / "src" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  };
  write("x.drama", shipped);
  std::vector<std::uint8_t> bytes;
  std::string errors;
  EXPECT_TRUE(dramatool::BuildFromSource(scratch, "x", bytes, errors)) << errors;
  EXPECT_TRUE(bytes == shipped);

  // No tribe Player: refused, with the reason.
  auto drama = dramatool::ReadDrama(shipped, "drama001");
  ASSERT_TRUE(drama);
  std::erase_if(drama->Parties.Items(), [](const auto& p) { return p && p->PartyId == "Player"; });
  std::vector<std::uint8_t> faulty;
  ASSERT_TRUE(dramatool::WriteDrama(drama, faulty));
  write("y.drama", faulty);
  errors.clear();
  EXPECT_FALSE(dramatool::BuildFromSource(scratch, "y", bytes, errors));
  EXPECT_NE(errors.find("no tribe Player"), std::string::npos) << errors;

  write("x.txt", {'#'});
  errors.clear();
  EXPECT_FALSE(dramatool::BuildFromSource(scratch, "x", bytes, errors));
  EXPECT_NE(errors.find("two sources"), std::string::npos) << errors;
  errors.clear();
  EXPECT_FALSE(dramatool::BuildFromSource(scratch, "nothing", bytes, errors));
  EXPECT_NE(errors.find("no source"), std::string::npos) << errors;
  std::filesystem::remove_all(scratch);
}

}  // namespace
