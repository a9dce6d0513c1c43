#pragma once
// The records of the old battle mode and of the hero story (experiences, notes, chats,
// relations). No game path makes them; only CardSkillData can reach a save, through the
// tribe's card list, which nothing fills (LineupData and SimpleHeroData have a saved shape too,
// for the abandoned camp records that hold them). Each constructor makes an empty record, except
// GoAttackData's, which names the two places.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/relations/CardSkillData.h"
#include "core/rules/HeroType.h"
#include "core/state/RuleEnumNames.h"
#include "core/state/GameTime.h"
#include "military/troop/BattleRecords.h"

class HeroData;
class SoilderHouseData;

class LineupData {
 public:
  KIVA_SAVED(LineupData);
  int lineIndex = 0;
  std::string line1, line2, line3, line4, line5;
  std::vector<std::shared_ptr<CardSkillData>> cards;

  // Saved inside the abandoned camp records.
  template <class V>
  void Members(V& v) {
    v("lineIndex", lineIndex);
    v("line1", line1);
    v("line2", line2);
    v("line3", line3);
    v("line4", line4);
    v("line5", line5);
    v("cards", cards);
  }
};

class SimpleHeroData {
 public:
  KIVA_SAVED(SimpleHeroData);
  std::string spId;
  std::string id;
  int lv = 0;
  int hp = 0;
  int maxHp = 0;
  HeroType type{};
  std::string localEnemy;
  std::string localMid;
  std::string localPlace;

  // Saved inside the abandoned camp records.
  template <class V>
  void Members(V& v) {
    v("spId", spId);
    v("id", id);
    v("lv", lv);
    v("hp", hp);
    v("maxHp", maxHp);
    v("type", type);
    v("localEnemy", localEnemy);
    v("localMid", localMid);
    v("localPlace", localPlace);
  }
};

class SoilderBook {
 public:
  std::string id;
  std::string Name;
  std::string introduction;
  std::shared_ptr<SimpleHeroData> d1, d2, d3;
  int count = 0;
};

class BattleData {
 public:
  std::vector<std::shared_ptr<HeroData>> meHero;
  std::vector<std::shared_ptr<HeroData>> enemyHero;
  std::vector<std::shared_ptr<CardSkillData>> meSkills;
  std::vector<std::shared_ptr<CardSkillData>> enemySkills;
};

class RoundBattlePanelData {
 public:
  int round = 0;
  std::vector<std::shared_ptr<HeroData>> heros;
};

class TotalBattleData {
 public:
  std::string lineId;
  std::vector<std::shared_ptr<SoilderHouseData>> soilders;
  std::string fromPlace;
  std::string targetPlace;
  std::vector<std::shared_ptr<RoundBattlePanelData>> meRounds;
  std::vector<std::shared_ptr<RoundBattlePanelData>> enemyRounds;
  std::vector<std::shared_ptr<CardSkillData>> skillCards;
  std::vector<std::shared_ptr<CardSkillData>> enemyCards;
  std::string meName;
  std::string enemyName;
  std::string meId;
  std::string EnmeyId;
  int smallEnemyLv = 0;
  bool isFar = false;
  bool beAttack = false;
};

class BattleOverData {
 public:
  std::string meId;
  std::string enemyName;
  std::vector<MsgData> msgs;
  std::vector<std::shared_ptr<HeroData>> me;
  std::vector<std::shared_ptr<HeroData>> enemy;
  std::vector<std::shared_ptr<CardSkillData>> meCards;
  std::vector<std::shared_ptr<CardSkillData>> enemyCards;
};

class GoAttackData {
 public:
  std::string hostPlaceId;
  std::string clientPlaceId;

  GoAttackData() = default;
  GoAttackData(std::string h, std::string c) : hostPlaceId(std::move(h)), clientPlaceId(std::move(c)) {}
};

class HeroExperienceData {
 public:
  std::string eId;
  std::string eSubId;
  int count = 0;
};

class HeroNoteData {
 public:
  GameTime date;
  std::string content;
};

class HeroChatData {
 public:
  std::string chatId;
  int chatType = 0;
  int count = 0;
  int storyIndex = 0;
};

class HeroRelationshipData {
 public:
  std::string heroId;
  int value = 0;
};

class HeroEventData {
 public:
  std::string id;
  std::vector<std::shared_ptr<HeroExperienceData>> experirences;
  std::vector<std::shared_ptr<HeroNoteData>> notes;
  std::vector<std::shared_ptr<HeroChatData>> chats;
  std::vector<std::shared_ptr<HeroRelationshipData>> relations;
};

class HeroUpData {
 public:
  int lv = 0;
  int nextExp = 0;
};

class HeroTypePaymentData {
 public:
  HeroType tp{};
  std::vector<SingleReward> payPerMonth;
  std::vector<SingleReward> hirePreOne;
};

// The parts of one battle-mode hit.
class AttackData {
 public:
  int damage = 0;
  int exAtkDamage = 0;
  int exMagicDamage = 0;
  int defMagicDamage = 0;
  int defAtkDamage = 0;
  int backDamage = 0;

  // Adds each part of `r` into this record and returns it (the left record is the sum).
  AttackData& operator+=(const AttackData& r) {
    damage += r.damage;
    exAtkDamage += r.exAtkDamage;
    exMagicDamage += r.exMagicDamage;
    defMagicDamage += r.defMagicDamage;
    defAtkDamage += r.defAtkDamage;
    backDamage += r.backDamage;
    return *this;
  }
};
