#pragma once
// The computer tribes' military orders to their barracks: a totem's defence against intruders
// in its area, a raid on the player's nearest totem and the tutorial's scripted attack. Every
// command picks barracks nearest first and uses the barracks' own dispatch. Also the acts of
// the tribes' weekly diplomacy (gift, break, raid), chosen from a score.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/relations/InteractType.h"
#include "core/state/OrderedMap.h"

class AChatData;
class GameDailyEventData;
class MapItemData;
class SoilderHouseData;
struct Dot;

class EnemyAiInteraction {
 public:
  struct TotemPair {
    int TotemHostMid = 0;
    int TotemClientMid = 0;
    int Distance = 0;
    TotemPair() = default;
    TotemPair(int host, int client, int distance) : TotemHostMid(host), TotemClientMid(client), Distance(distance) {}
  };

  // Map start: every intruder flag goes.
  static void Active();
  // Start of the AI turn: every flag back to false.
  static void PreExecute();
  // Intruders seen in the totem's area this turn (false for a totem never flagged).
  static bool TotemExistEnemy(int totemMid);

  // Looks for troops and wagons of non-allied tribes in the area of a computer tribe's totem;
  // when there are some, flags the totem and sends its barracks against them.
  static void HandleTotemDefence(int totemMid);
  static void ExecuteDefenceAttack(int totemMid, const std::vector<std::shared_ptr<MapItemData>>& enemies);

  // The nearest totems of two tribes (Manhattan distance of their tiles; first pair met wins
  // ties). False when either tribe holds no totem.
  static bool GetMinDistanceTwoTotemBetweentParties(const std::string& hostId, const std::string& clientId,
                                                    TotemPair& pair);
  // The hit points of the totem's barracks buildings.
  static int GetTotemSoilderPower(int totemMid);

  // The raid: refused when the nearest totems are 50 tiles or more apart, when a sent-out troop
  // of the attacker already targets either totem, when the attacker's soldiers at home fall
  // below 3/5 of its recorded count, or when the totem has no layout record.
  static void PartyPlunderCommand(const std::string& attackerPartyId, const std::string& victimPartyId);
  static void ExecuteTotemSmallAttack(int attackTotemMid, int victimTotemMid);
  // The scripted attack: soldiers sent until they match the victim totem's barracks' hit points.
  static void PartyAttackCommand(const std::string& attackerPartyId, const std::string& victimPartyId);
  static void ExecuteTotemAttack(int attackTotemMid, int victimTotemMid);

  // ---- The weekly diplomacy's acts (EnemyAiInteractionActs.cpp).
  // The act of `host` towards `client` for the score `value` (0 to 100): a gift at 70 and
  // above (not at 100), nothing from 60 to 69, below 60 a break of an alliance or else a raid;
  // a roll of [0, 100) only where a band asks for one.
  static void DoOneEvent(const std::string& host, const std::string& client, int value);
  // The gift: the relation rises by 10 for any client; the player also gets a report entry
  // whose Ok pays the host's gift goods.
  static void BuildAGivingEvent(const std::string& host, const std::string& client);
  // The break: a report entry for the player, whose Ok ends the alliance; nothing between two
  // computer tribes.
  static void BuildBreak(const std::string& host, const std::string& client);
  // The raid: PartyPlunderCommand on the player; nothing between two computer tribes.
  static void BuildSmallAttackEvent(const std::string& host, const std::string& client);
  // A report entry of a computer tribe's act towards the player, dated this week, no choice to
  // answer. Its id draws the last random number of the act.
  static std::shared_ptr<GameDailyEventData> ActEntry(const std::string& idPrefix, const std::string& host,
                                                      const std::string& client, const std::string& title,
                                                      const std::string& content, InteractType type);

  // ---- Acts of an earlier diplomacy that nothing calls (AiUnusedActs.cpp).
  // An attack order against the player (PartyAttackCommand); nothing for another client.
  static void BuildAAttackEvent(const std::string& host, const std::string& client);
  // A report entry asking the player for an alliance, answered yes or no; nothing for another
  // client.
  static void BuildAllianceEvent(const std::string& host, const std::string& client);
  // A one-line dialogue of the tribe `enemyId`: a line of the file picked at random among those
  // asking in the friendship band `friendValue` for the character `charactor`; the line's text is
  // empty when the file has none. `OnFinish` runs when it ends.
  static std::shared_ptr<AChatData> ConstructChat(const std::string& chatFileName, int friendValue, int charactor,
                                                  const std::string& enemyId, std::function<void()> OnFinish);
  static void BuildFavorBoth() {}
  static void BuildImport() {}
  static void BuildOutPort() {}
  static void BuildAlienate() {}

  static void AddLog(const std::string& text);
  static void Log(const std::string& text);

  static void Reset();

 private:
  // The totem's barracks in area order, sorted by distance to `target`; equal distances keep
  // their order.
  static std::vector<std::shared_ptr<SoilderHouseData>> BarracksNearestTo(int totemMid, Dot target);
  static OrderedMap<int, bool> _aiTotemExistEnemy;
  static std::string logStr;
};
