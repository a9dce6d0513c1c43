/*
 * Assembles save records in memory from literals and a running index, so a failed comparison can
 * be traced to a fixed value. The main path starts in MakePlayerData, which creates the map item
 * list, has AddEveryItem append one set per copy, and then adds parties, heroes and events.
 * MakeDramaData and MakeAiRecord each build such a state first and take parts of it, so a change
 * to the map items or parties can reach their output too. Records refer to each other by number or
 * text id as well as by pointer, and those ids are typed by hand in several functions, so they
 * have to be changed together.
 */
#pragma once
// Record graphs for the save-format tests, the peer check and the benchmark: a PlayerData
// holding every saved class (subclasses in the map item list, a null list, an empty list, a
// shared list, null strings, a set), and the roots of the other files.
#include <memory>
#include <string>

#include "core/state/DramaData.h"
#include "core/state/PlayerData.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/bookhouse/BookHouseData.h"
#include "economy/field/FieldData.h"
#include "economy/house/HouseData.h"
#include "economy/ironhouse/IronHouseData.h"
#include "economy/market/MarketData.h"
#include "economy/pasture/PastureData.h"
#include "economy/totem/TotemData.h"
#include "economy/weaponhouse/WeaponHouseData.h"
#include "flow/user/UserData.h"
#include "core/goods/BookData.h"
#include "core/goods/WareHouseData.h"
#include "military/barracks/SoilderHouseData.h"
#include "military/transport/TransporterData.h"
#include "military/troop/InfantryData.h"
#include "military/troop/SoilderItemData.h"
#include "military/walls/BartizanData.h"
#include "military/walls/WallData.h"
#include "tribes/ai/AiData.h"
#include "tribes/ai/Ai_TotemPlacementData.h"

namespace savefixture {

using engine::serial::DateTime;
using engine::serial::List;
using engine::serial::String;

// Gives each caller its own health record. The buff list is replaced with a new one before the
// Add, so it holds exactly one buff whatever the constructor left there.
inline std::shared_ptr<HealthData> Health(int hp) {
  auto h = std::make_shared<HealthData>(hp);
  h->_buffs = List<std::shared_ptr<BuffData>>::New();
  h->_buffs.Add(std::make_shared<BuffData>("fire", 2));
  return h;
}

// Fills the fields that buildings share and returns the concrete type, so the caller can set the
// subclass's own members before adding it to the base-class list. T needs a constructor taking
// prefab and mid. State is Working for every building made here, and a caller that wants another
// state has to overwrite it.
template <class T>
std::shared_ptr<T> Building(const char* prefab, int mid, int x, int y) {
  auto b = std::make_shared<T>(prefab, mid);
  b->TilePosition = Dot(x, y);
  b->_partyId = "Player";
  b->heroOnlyId = "nullHero";
  b->State = BuildingState::Working;
  b->FinishTime = 2;
  b->TargetTime = 3;
  // The remainder varies health between buildings while keeping it within 100 to 106 for
  // non-negative mids: mid 1000 leaves 6 and gives 106, mid 100000000 leaves 2 and gives 102.
  b->_health = Health(100 + mid % 7);
  return b;
}

// One map item of every class (and a side tile), `index` varying the values.
inline void AddEveryItem(List<std::shared_ptr<MapItemData>>& items, int index) {
  // Each set starts 100 tiles further along x, and its buildings take separate rows: index 1 puts
  // the house at (100, 2) and the warehouse at (100, 3). The ids add index to a fixed start, so
  // they have a limit too: at index 42 the totem's 1000 + 42 = 1042 meets the flag number of index
  // 10, 42 + 1000.
  int base = index * 100;
  auto side = std::make_shared<MapBuildingData>("side", Dot(base, 1), 1700000000 + index, true, 100000000 + index);
  items.Add(side);
  auto plain = std::make_shared<MapItemData>("flag", 42 + base);
  plain->TilePosition = Dot(-3, base);
  items.Add(plain);

  auto house = Building<HouseData>("house1", 100000000 + index, base, 2);
  house->isOn = true;
  house->currentPopulation = 12;
  house->workPeople = 3;
  house->hungryRound = 1;
  house->peopleLock.Add(PeopleLockData(100000000 + index, 2));
  items.Add(house);

  // The goods list mixes a positive count, a zero count and a subclass entry, so a reader has to
  // keep the empty entry and restore the last one's real class.
  auto wh = Building<WareHouseData>("warehouse1", 200000000 + index, base, 3);
  wh->goods.Add(std::make_shared<GoodsData>("wood", 50));
  wh->goods.Add(std::make_shared<GoodsData>("food", 0));
  wh->goods.Add(std::make_shared<BookData>("expbook1", 2));  // a subclass in a base list
  wh->moreGoods.Add(SingleReward("stone", 5, 0));
  wh->ExFoodSave = 10;
  items.Add(wh);

  auto totem = Building<TotemData>("totem1", 1000 + index, base, 4);
  // Chinese text takes several bytes per character in UTF-8: these 4 characters are 12 bytes, so a
  // length counted in characters would not match one counted in bytes.
  totem->TotemName = "石头部落";
  totem->_currentExp = 30;
  totem->wasSacrificed = true;
  // The area is a diagonal of five tiles, not a square: for index 1 it runs from (100, 4) to (104,
  // 8).
  for (int i = 0; i < 5; ++i) totem->_affectArea.Add(Dot(base + i, 4 + i));
  auto offer = std::make_shared<MarketShopGoodsData>();
  offer->GoodLineId = "1000-wood-(1年1月1日)";
  offer->LibId = 3;
  offer->GoodId = "wood";
  totem->_shopGoods.Add(offer);
  items.Add(totem);

  // The production buildings each carry a recipe record of a different class, so the concrete
  // recipe type has to survive the round trip along with the building's.
  auto prod = Building<ProductionBuildingData>("production", 1100 + index, base, 5);
  prod->currentProduction = std::make_shared<ProductionData>("iron");
  // 1.25 has an exact binary form, as do the other fractions in these fixtures, so a value read
  // back can be compared for equality without a tolerance.
  prod->HeroAdditionPercent = 1.25f;
  items.Add(prod);
  auto field = Building<FieldData>("field1", 300000000 + index, base, 6);
  field->currentProduction = std::make_shared<PlantData>("wheat");
  field->changetToFood = true;
  items.Add(field);
  auto pasture = Building<PastureData>("pasture1", 400000000 + index, base, 7);
  pasture->currentProduction = std::make_shared<AnimalData>("sheep");
  items.Add(pasture);
  auto iron = Building<IronHouseData>("ironhouse1", 500000000 + index, base, 8);
  iron->currentProduction = std::make_shared<MaterialData>("ironore");
  items.Add(iron);
  auto weapon = Building<WeaponHouseData>("weaponhouse1", 1850000000 + index, base, 9);
  weapon->currentProduction = std::make_shared<WeaponGoodsData>("sword");
  items.Add(weapon);
  auto book = Building<BookHouseData>("bookhouse1", 1860000000 + index, base, 10);
  book->currentProduction = std::make_shared<BookGoodsData>("expbook1");
  items.Add(book);
  // Despite the variable name, this field goes through Building and so has State Working; what
  // sets it apart is the recipe left unassigned.
  auto idle = Building<FieldData>("field1", 300000100 + index, base, 11);  // no recipe: null
  items.Add(idle);

  auto market = Building<MarketData>("market1", 600000000 + index, base, 12);
  market->IsOn = true;
  market->AccumulatedCoin = 77;
  items.Add(market);

  auto tree = Building<AssetMonoData>("tree1", 900000000 + index, base, 13);
  tree->_assetNow.Add(SingleReward("wood", 20, 0));
  tree->_accumulationAssets = tree->_assetNow;  // one list under both members
  tree->tempDeep = true;
  items.Add(tree);
  auto stone = Building<AssetMonoData>("stone1", 900000100 + index, base, 14);
  stone->_assetNow.Add(SingleReward("stone", 9, 0));
  // The counterpart of the tree above: here the second member gets an empty list of its own, so
  // shared and separate lists both occur in one graph.
  stone->_accumulationAssets = List<SingleReward>::New();
  items.Add(stone);

  // Troops are built without the Building helper because their health, state and owner fields are
  // of other types and names.
  auto troop = std::make_shared<SoilderItemData>("infantry", 1500000000 + index);
  troop->TilePosition = Dot(base, 15);
  troop->_partyId = "Party1";
  troop->Health = std::make_shared<SoilderHealthData>(40, "hero10001", 15);
  troop->Health->_deBuffs = List<std::shared_ptr<BuffData>>::New();
  troop->Movement = std::make_shared<MovementData>(4);
  troop->Attacker = std::make_shared<SoilderAttackData>();
  troop->HeroOnlyId = "hero10001";
  troop->SoilderType = HeroType::cavalryman;
  troop->State = SoilderState::Finished;
  troop->MissionType = SoilderMissionType::Plunder;
  troop->DelegateType = SoilderDelegateType::KillItem;
  troop->DelegateDot = Dot(3, 4);
  // DelegateMid names this set's totem and the next field its barracks. Both are plain numbers,
  // not pointers, and the barracks is appended later in the list, so changing either mid means
  // changing it here as well.
  troop->DelegateMid = 1000 + index;
  troop->BelongSoilderHouseMid = 700000000 + index;
  SkillData skill;
  skill.picPath = "Art/SkillPic/sword";
  skill.SkillName = "破甲";
  skill.SkillOrigineId = "sword100012";
  skill.TriggerTime = 2;
  skill.AddDamage = 15;
  skill.DropBuff = true;
  troop->_readySkills.Add(skill);
  items.Add(troop);
  // The default constructor takes no prefab or mid, so both are assigned by hand. Health and
  // movement are not set here, in contrast to the troop above, and TempMid covers a negative
  // integer.
  auto inf = std::make_shared<InfantryData>();
  inf->PrefabId = "infantry";
  inf->Mid = 1500000100 + index;
  inf->TempMid = -1;
  items.Add(inf);
  auto cav = std::make_shared<CavalrymanData>();
  cav->Mid = 1500000200 + index;
  cav->Movement = std::make_shared<MovementData>(6);
  // The queue is created before the Enqueue and holds one step, so a non-empty path is saved for
  // this unit.
  cav->Movement->path = engine::serial::Queue<Dot>::New();
  cav->Movement->path.Enqueue(Dot(1, 1));
  items.Add(cav);

  List<SingleReward> load;
  load.Add(SingleReward("food", 30, 0));
  // The number before the load is the mid of the warehouse in the same set.
  auto wagon = std::make_shared<TransporterData>("transporter", 1500000300 + index, Dot(base, 16), 100,
                                                 "hero10002", "Player", 200000000 + index, load);
  wagon->DelegateType = TransporterDelegateType::Totem;
  wagon->_DelegateDot = Dot(9, 9);
  items.Add(wagon);

  // These four add nothing beyond the shared building fields; they are here for their class alone.
  items.Add(Building<DefenceBuildingData>("defence1", 1900 + index, base, 17));
  items.Add(Building<WallData>("wall1", 1600000000 + index, base, 18));
  items.Add(Building<AttackerBuildingData>("tower1", 2000 + index, base, 19));
  items.Add(Building<BartizanData>("bartizan1", 2100 + index, base, 20));

  auto barracks = Building<SoilderHouseData>("soilderhouse2", 700000000 + index, base, 21);
  // The slot records take the barracks' own Mid, so the barracks has to exist first. Slots 1 and 3
  // are filled and the one between is not touched; slot 3 keeps what its constructor gave it, next
  // to the fully set slot 1.
  barracks->dot1 = std::make_shared<SoilderHouseDotData>(1, barracks->Mid);
  barracks->dot1->Type = HeroType::infantry;
  barracks->dot1->IsBuilt = true;
  barracks->dot1->CurrentSoilderCount = 25;
  barracks->dot3 = std::make_shared<SoilderHouseDotData>(3, barracks->Mid);
  items.Add(barracks);
}

// The index makes the parties differ: 0 gives ActiveValue 100 and Lv 0, 1 gives 99 and Lv 1. The
// weapon's OnlyId is the one the hero in MakePlayerData refers to.
inline std::shared_ptr<PartyData> Party(const char* id, int index) {
  auto p = std::make_shared<PartyData>(id);
  p->ActiveValue = 100 - index;
  p->_interactedPartyId.Add("Wild");
  auto w = std::make_shared<WeaponData>();
  w->WeaponId = "sword";
  w->OnlyId = "sword1";
  w->_equipHeroOnlyId = "";
  w->Lv = 1;
  p->_weapons.Add(w);
  p->_books.Add(std::make_shared<BookData>("expbook1", 3));
  // One party gets a card and the others keep the card list they were constructed with, so both
  // forms are saved.
  if (index == 0) {
    auto card = std::make_shared<CardSkillData>();
    card->Name = "card";
    card->coolTime = 0.5f;
    p->cards.Add(card);
  }
  // The first two numbers are the mids of the troop and the totem in the set with index 0,
  // whatever the number of copies.
  p->_outsideSoilders.Add(PartyOutsideSoilder(1500000000, 1000, 1001));
  p->Lv = index;
  return p;
}

// A game state holding every saved class; `copies` sets of map items.
inline std::shared_ptr<PlayerData> MakePlayerData(int copies = 1) {
  auto pd = std::make_shared<PlayerData>();
  pd->SaveFileName = "kiva_1";
  pd->CurrentDramaId = "freshmandrama";
  pd->PlayerTribeId = "Player";
  pd->PlayerCustomName = "山猫";
  pd->gameTime = GameTime(1, 3, 2, 7);
  // The list is created before the loop, so zero copies leaves it empty rather than null.
  pd->MapItemDatas = List<std::shared_ptr<MapItemData>>::New();
  for (int i = 0; i < copies; ++i) AddEveryItem(pd->MapItemDatas, i);
  pd->Roads.Add(Dot(1, 2));
  pd->Roads.Add(Dot(1, 3));
  pd->BanDots = DotSet::New();
  pd->BanDots.Add(Dot(5, 5));
  pd->BanDots.Add(Dot(6, 5));
  pd->Enviroments.Add(std::make_shared<EnvironmentPropData>("tree_a", Dot(8, 8)));
  // This hero ties several records together by id: OnlyId and LocalParty match the troop of set 0,
  // LocalMid is that troop's mid, and Weapon2Id is the weapon made in Party.
  auto hero = std::make_shared<HeroData>();
  hero->OnlyId = "hero10001";
  hero->LocalParty = "Party1";
  hero->HeroId = "hero";
  hero->Lv = 12;
  hero->Exp = 340;
  hero->LocalMid = 1500000000;
  hero->Weapon2Id = "sword1";
  pd->heros.Add(hero);
  pd->Parties.Add(Party("Player", 0));
  pd->Parties.Add(Party("Party1", 1));
  pd->_idSpwaner.Add(std::make_shared<IdCounter>("House", 3));
  pd->_idSpwaner.Add(std::make_shared<IdCounter>("weaponsword", 1));
  pd->_relations.Add(std::make_shared<RelationshipData>("Player", "Party1"));
  auto line = std::make_shared<EnemyEventLineData>();
  line->lineId = "Party1PlayerGiving1年3月2周";
  line->hostId = "Party1";
  line->clientId = "Player";
  line->eventType = InteractType::Giving;
  line->lastTime = 1;
  line->trade = std::make_shared<TradeData>();
  line->trade->goods.Add(std::make_shared<GoodsData>("wood", 5));
  line->trade->price = 12;
  line->goods.Add(SingleReward("food", 10, 0));
  pd->_enemyEventLine.Add(line);
  auto daily = std::make_shared<GameDailyEventData>();
  // Copies the game time set near the top of this function, so that assignment has to come first.
  daily->time = pd->gameTime;
  daily->id = "1年3月2周randomSeed";
  daily->type = GameEventType::enemy;
  daily->labels.Add(GameDailyEventLabel::enemy);
  daily->labels.Add(GameDailyEventLabel::trade);
  daily->title = "外交事件";
  daily->isBioChoice = false;
  daily->interactionEvent = std::make_shared<InteractionInDailyData>();
  daily->interactionEvent->interType = InteractType::Giving;
  daily->interactionEvent->hostPartyId = "Party1";
  daily->interactionEvent->clientPartyId = "Player";
  daily->interactionEvent->goods = line->goods;  // the gift list itself
  pd->_dailyEvents.Add(daily);
  pd->CurrentMissionIndex = 4;
  auto tribeEvent = std::make_shared<GameTribeEventData>();
  tribeEvent->id = "m1";
  tribeEvent->type = GameEventType::tribe;
  tribeEvent->reward = std::make_shared<RewardData>();
  // This member is filled with push_back where the lists around it use Add, so it is a different
  // container type from them.
  tribeEvent->reward->datas.push_back(SingleReward("coin", 5, 0));
  tribeEvent->nextMissions.Add("m2");
  pd->_tribeEvents.Add(tribeEvent);
  auto ev = std::make_shared<GameEventData>();
  ev->id = "build";
  ev->subId = "house1";
  ev->count = 2;
  pd->_playerEvents.Add(ev);
  pd->_chestCounterData.Add(std::make_shared<ChestCounter>("chest1", 4));
  pd->SearchingLastTime = 3;
  pd->camera_x = -12.5f;
  pd->camera_y = 3.25f;
  pd->lastOfflineTime = DateTime::FromTicks(0, 0);
  pd->openOnlineTime = true;
  pd->_usedCodes = List<String>::New();  // empty, not null; technologyHouse stays null
  return pd;
}

// The slot entry repeats the save name, time, player name and drama id that MakePlayerData sets.
// Nothing links the two, so edit them together if they are to describe the same game.
inline std::shared_ptr<UserData> MakeUserData() {
  auto u = std::make_shared<UserData>();
  u->UserPrivateSwitch = true;
  // Kept as text, so the leading zeros must survive; as a number it would come back as 42.
  u->addictionRandomSeedWhenInit = "0042";
  u->_dramaFinished.Add("freshmandrama");
  auto info = std::make_shared<SaveInfo>();
  info->SaveIndex = 1;
  info->Time = GameTime(1, 3, 2, 7);
  info->UserName = "山猫";
  info->SaveName = "kiva_1";
  info->PlayerPartyId = "Player";
  info->DramaId = "freshmandrama";
  u->_saveInfos.Add(info);
  return u;
}

// The records taken from the temporary player state are held by shared pointers, so they stay
// alive after that state is released on return. Time and banned tiles are set separately instead
// of being taken over.
inline std::shared_ptr<DramaData> MakeDramaData() {
  auto pd = MakePlayerData();
  auto d = std::make_shared<DramaData>();
  d->SaveFileName = "drama";
  d->gameTime = GameTime(1, 1, 1, 1);
  d->MapItemDatas = pd->MapItemDatas;
  d->Roads = pd->Roads;
  d->BanDots.Add(Dot(5, 5));
  d->BanDots.Add(Dot(5, 5));  // the same tile twice: a new game's set holds it once
  d->Enviroments = pd->Enviroments;
  d->heros = pd->heros;
  d->Parties = pd->Parties;
  d->CurrentMid = 9;
  d->IdSpwaner = pd->_idSpwaner;
  return d;
}

// Holds one filled lock record and one left as constructed, so default values inside a list are
// saved as well.
inline std::shared_ptr<AiData> MakeAiData() {
  auto a = std::make_shared<AiData>();
  auto lock = std::make_shared<AiNeedLockData>();
  lock->Mid = 1000;
  lock->NeedLock.Add(SingleReward("wood", 10, 0));
  a->lists.Add(lock);
  a->lists.Add(std::make_shared<AiNeedLockData>());
  return a;
}

// Wraps a single placement record in a list, which is itself the root. The barracks it holds comes
// from a temporary player state and outlives it through the shared pointer.
inline List<std::shared_ptr<Ai_TotemPlacementData>> MakeAiRecord() {
  auto pd = MakePlayerData();
  List<std::shared_ptr<Ai_TotemPlacementData>> l = List<std::shared_ptr<Ai_TotemPlacementData>>::New();
  auto t = std::make_shared<Ai_TotemPlacementData>();
  t->totemMid = 1000;
  Ai_BuildingPlacementData b;
  b.buildingPrefabId = "house1";
  b.Position = Dot(1, 2);
  b.Lv = 1;
  t->buildings.Add(b);
  t->goods.Add(SingleReward("wood", 50, 0));
  // A failed cast yields null and the item is skipped. One set of map items has one barracks, so
  // the list ends up with the building whose mid is 700000000.
  for (const auto& item : pd->MapItemDatas)
    if (auto sh = std::dynamic_pointer_cast<SoilderHouseData>(item)) t->soilderHouse.Add(sh);
  // Equals the soldier count of the barracks' first slot, but is typed separately, not summed from
  // it.
  t->soilderCount = 25;
  t->_staticNeed.Add(SingleReward("food", 1250, 0));
  l.Add(t);
  return l;
}

}  // namespace savefixture
