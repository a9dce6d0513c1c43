// The saved classes as a .NET program declares them (public fields, in the order the save
// format lists them; a class's own fields first, its base class's after).
using System;
using System.Collections.Generic;

[Serializable] public struct SingleReward { public string id; public int count; public int specialMono; }
[Serializable] public class GoodsData { public string GoodsId; public int Count; }
[Serializable] public class RewardData { public List<SingleReward> datas; }
public enum HeroType { infantry = 0, mauler = 1, cavalryman = 2, assassin = 3, bowman = 4, crossbowman = 5, artillery = 6, master = 7, Null = 99 }
public enum BookTypeEnum { ExpBook = 0 }
[Serializable] public struct Dot { public int X; public int Y; public bool isMe; }
[Serializable] public struct GameTime { public int year; public int month; public int week; public int day; }
[Serializable] public class IdCounter { public string Type; public int NowCount; }
[Serializable] public class TechnologyItemData { public string id; public string Name; public string introduction; public int value; public int x; public int y; public List<SingleReward> unlockNeed; public int needTime; }
[Serializable] public class BuffData { public string BuffId; public int LastRound; }
[Serializable] public class HealthData { public int _hp; public int _maxHp; public List<BuffData> _buffs; public List<BuffData> _deBuffs; }
[Serializable] public struct PeopleLockData { public int HouseMid; public int Count; }
[Serializable] public class MapItemData { public string PrefabId; public int Mid; public Dot TilePosition; public bool IsSide; public int MainMid; public string _partyId; public bool IsGarbage; public int _belongTotemMid; }
public enum BuildingState { Idle = 0, Building = 1, FilishBuilding = 2, Uping = 3, FilishUping = 4, Working = 5, FilishSth = 6, Crashing = 7, FinishCrash = 8, Broken = 21 }
[Serializable] public class MapBuildingData : MapItemData { public string heroOnlyId; public bool wasDamage; public int notInDamageRound; public BuildingState State; public int FinishTime; public int TargetTime; public int Lv; public bool IsFlip; public List<PeopleLockData> peopleLock; public HealthData _health; }
[Serializable] public class HeroData { public string OnlyId; public string LocalParty; public string HeroId; public int Exp; public int Lv; public int ExpStar; public int LocalMid; public bool IsOutside; public int mood; public string Weapon2Id; public string Weapon3Id; public string specialMatchIndex; }
[Serializable] public class WeaponData { public string WeaponId; public string OnlyId; public string _equipHeroOnlyId; public int Lv; }
[Serializable] public struct SkillData { public string picPath; public string SkillName; public string SkillOrigineId; public int TriggerTime; public int TriggerOurEffectRange; public int AddDamage; public int ReduceDamage; public int RecoverHp; public string BuffId; public int BuffEffectRound; public bool DropDebuff; public int TriggerEnemyEffectRange; public int ReduceEnmeyDamage; public int ReduceEnmeyDefence; public string DebuffId; public int DebuffEffectRound; public bool DropBuff; public bool ManualSkill; }
[Serializable] public class BookData : GoodsData { public BookTypeEnum BookType; }
[Serializable] public class WareHouseData : MapBuildingData { public List<SingleReward> moreGoods; public List<GoodsData> goods; public int upAddValue; public int ExCoinSave; public int ExFoodSave; public int ExMaterialSave; public int UsingCar; }
[Serializable] public class CardSkillData { public int tempIndex; public string Name; public float coolTime; public string id; public bool isMe; public bool isSingle; }
[Serializable] public struct PartyOutsideSoilder { public int SoilderMid; public int BelongTotemMid; public int TargetTotemMid; }
[Serializable] public class PartyData { public string PartyId; public bool _isDead; public int ActiveValue; public List<string> _interactedPartyId; public List<WeaponData> _weapons; public List<BookData> _books; public List<CardSkillData> cards; public int MilitaryValue; public int Lv; public List<PartyOutsideSoilder> _outsideSoilders; }
[Serializable] public class RelationshipData { public string PartyA; public string PartyB; public string friendId; public int _friendValue; public int knownValue; public bool isBrother; public bool isOvercome; public bool beOvercome; }
public enum InteractType { Attack = 0, Import = 1, Outport = 2, Giving = 3, Alliance = 4, Broken = 5, Help = 6, Release = 7, Plunder = 8, Alienate = 9, FavorBoth = 10, Surrender = 11, Hold = 12 }
[Serializable] public class TradeData { public List<GoodsData> goods; public int placeCount; public int price; public bool isExport; }
[Serializable] public class EnemyEventLineData { public string lineId; public string hostId; public string clientId; public InteractType eventType; public string otherEnemyId; public int lastTime; public int totalTime; public bool isOver; public bool isDone; public string singleHeroID; public string hero1; public string hero2; public string hero3; public TradeData trade; public List<SingleReward> goods; }
[Serializable] public class InteractionInDailyData { public InteractType interType; public string hostPartyId; public string clientPartyId; public List<SingleReward> goods; }
[Serializable] public class EnvironmentPropData { public int x; public int y; public Dot pos; public string id; }
[Serializable] public class GameEventData { public string content; public string Name; public string id; public string subId; public int count; }
public enum GameEventType { hero = 1, enemy = 2, tribe = 3, newMission = 4, areaMission = 5, prestige = 6, police = 7, health = 8 }
public enum GameDailyEventLabel { build = 0, work = 1, hero = 2, enemy = 3, tribe = 4, notice = 5, prewarning = 6, warning = 7, prestige = 8, police = 9, health = 10, trade = 11, search = 12 }
[Serializable] public class GameDailyEventData { public GameTime time; public string id; public GameEventType type; public List<GameDailyEventLabel> labels; public string title; public string content; public string fullPicIcon; public string reporter; public bool isBioChoice; public InteractionInDailyData interactionEvent; }
[Serializable] public class GameTribeEventData { public string missionIndex; public string id; public GameEventType type; public bool isBioChoice; public string fullPicIcon; public string reporter; public string title; public string content; public RewardData reward; public RewardData rewardNo; public string needsEventId; public string needsEventSubId; public string needsEventIntroduction; public int needsCount; public bool isDone; public bool isGetReward; public List<string> nextMissions; public string chatId; }
[Serializable] public class ChestCounter { public string chestId; public int Counter; }
[Serializable] public class PlayerData { public string SaveFileName; public string CurrentDramaId; public string PlayerTribeId; public string PlayerCustomName; public GameTime gameTime; public List<MapItemData> MapItemDatas; public List<Dot> Roads; public HashSet<Dot> BanDots; public List<EnvironmentPropData> Enviroments; public List<HeroData> heros; public List<PartyData> Parties; public List<IdCounter> _idSpwaner; public List<RelationshipData> _relations; public List<EnemyEventLineData> _enemyEventLine; public List<GameDailyEventData> _dailyEvents; public int CurrentMissionIndex; public List<GameTribeEventData> _tribeEvents; public List<GameEventData> _playerEvents; public List<ChestCounter> _chestCounterData; public int SearchingLastTime; public float camera_x; public float camera_y; public DateTime lastOfflineTime; public bool openOnlineTime; public bool openOfflineTimePass; public bool bgmSwitch; public bool efmSwitch; public List<string> _usedCodes; public List<TechnologyItemData> technologyHouse; }
[Serializable] public class DramaData { public string SaveFileName; public GameTime gameTime; public List<MapItemData> MapItemDatas; public List<Dot> Roads; public List<Dot> BanDots; public List<EnvironmentPropData> Enviroments; public List<HeroData> heros; public List<PartyData> Parties; public List<RelationshipData> relations; public int CurrentMid; public List<IdCounter> IdSpwaner; }
[Serializable] public class MarketShopGoodsData { public string GoodLineId; public int LibId; public string GoodId; }
[Serializable] public class TotemData : MapBuildingData { public int TotemIndex; public int _currentExp; public bool wasSacrificed; public bool wasPrayed; public List<Dot> _affectArea; public int _comfortableValue; public string TotemName; public List<MarketShopGoodsData> _shopGoods; }
[Serializable] public class HouseData : MapBuildingData { public bool isOn; public int currentPopulation; public int workPeople; public bool roundHavePeopleOut; public int hungryRound; }
[Serializable] public class ProductionData { public string GoodsId; }
[Serializable] public class PlantData : ProductionData {  }
[Serializable] public class AnimalData : ProductionData {  }
[Serializable] public class MaterialData : ProductionData {  }
[Serializable] public class WeaponGoodsData : ProductionData {  }
[Serializable] public class BookGoodsData : ProductionData {  }
[Serializable] public class ProductionBuildingData : MapBuildingData { public ProductionData currentProduction; public bool continueWork; public bool changetToFood; public float HeroAdditionPercent; }
[Serializable] public class FieldData : ProductionBuildingData {  }
[Serializable] public class PastureData : ProductionBuildingData {  }
[Serializable] public class IronHouseData : ProductionBuildingData {  }
[Serializable] public class WeaponHouseData : ProductionBuildingData {  }
[Serializable] public class BookHouseData : ProductionBuildingData {  }
[Serializable] public class MarketData : MapBuildingData { public bool wasSet; public int AccumulatedCoin; public int outCoinTime; public bool IsOn; }
[Serializable] public class AssetMonoData : MapBuildingData { public List<SingleReward> _assetNow; public List<SingleReward> _accumulationAssets; public bool tempDeep; }
[Serializable] public class MovementData { public int MoveRange; public Queue<Dot> path; }
[Serializable] public class AttackerData { public int AttackerValue; }
[Serializable] public class SoilderAttackData : AttackerData {  }
[Serializable] public class SoilderHealthData : HealthData { public string HeroOnlyId; public int lastRound; }
public enum SoilderState { Idle = 0, Moving = 1, Uncontrol = 2, Finished = 3, Attack = 4 }
public enum SoilderMissionType { Defence = 0, Attack = 1, Plunder = 2 }
[Serializable] public class SoilderItemData : MapItemData { public SoilderHealthData Health; public MovementData Movement; public SoilderAttackData Attacker; public string HeroOnlyId; public HeroType SoilderType; public SoilderState State; public SoilderMissionType MissionType; public SoilderDelegateType DelegateType; public Dot DelegateDot; public int OriginTotemMid; public int BelongSoilderHouseMid; public int DelegateMid; public int TempMid; public bool _activeDone; public List<SkillData> _readySkills; }
[Serializable] public class InfantryData : SoilderItemData {  }
[Serializable] public class CavalrymanData : SoilderItemData {  }
[Serializable] public class TransproterHealthData : HealthData { public string HeroOnlyId; public int lastRound; }
public enum TransporterState { Idle = 0, Moving = 1, Uncontrol = 2, Finished = 3 }
[Serializable] public class TransporterData : MapItemData { public MovementData Movement; public TransproterHealthData Health; public TransporterState State; public string HeroOnlyId; public int BelongSoilderHouseMid; public TransporterDelegateType DelegateType; public Dot _DelegateDot; public int DelegateMid; public int IdleRound; public List<SingleReward> ContainGoods; public bool _activeDone; }
[Serializable] public class DefenceBuildingData : MapBuildingData {  }
[Serializable] public class WallData : DefenceBuildingData {  }
[Serializable] public class AttackerBuildingData : DefenceBuildingData {  }
[Serializable] public class BartizanData : AttackerBuildingData {  }
public enum SoilderHosueDotState { Idle = 0, Building = 1, Uping = 2 }
[Serializable] public class SoilderHouseDotData { public int Index; public HeroType Type; public SoilderHosueDotState State; public int Lv; public bool IsBuilt; public int SoilderHouseMid; public bool IsOnHiring; public int CurrentSoilderCount; public string HeroOnlyId; public int LastTime; public int TargetTime; public int OutSidleSoilderMid; }
[Serializable] public class SoilderHouseData : MapBuildingData { public SoilderHouseDotData dot1; public SoilderHouseDotData dot2; public SoilderHouseDotData dot3; }
[Serializable] public class SaveInfo { public int SaveIndex; public GameTime Time; public string UserName; public string SaveName; public string PlayerPartyId; public string DramaId; }
[Serializable] public class UserData { public bool bgmSwitch; public bool efmSwitch; public bool dailyHelpBtnSwith; public bool battleLogPanelSwitch; public string addictionRandomSeedWhenInit; public List<string> _dramaFinished; public bool totemLineAlwaysLight; public List<SaveInfo> _saveInfos; public bool UserPrivateSwitch; }
[Serializable] public class AiNeedLockData { public int Mid; public List<SingleReward> NeedLock; }
[Serializable] public class AiData { public List<AiNeedLockData> lists; }
[Serializable] public struct Ai_BuildingPlacementData { public string buildingPrefabId; public Dot Position; public int Lv; }
[Serializable] public class Ai_TotemPlacementData { public int totemMid; public List<Ai_BuildingPlacementData> buildings; public List<SingleReward> goods; public List<SoilderHouseData> soilderHouse; public int soilderCount; public List<SingleReward> _staticNeed; }
public enum SoilderDelegateType { Null = 0, Position = 1, KillItem = 2, GoHouse = 3 }
public enum TransporterDelegateType { Null = 0, Position = 1, Totem = 2 }
