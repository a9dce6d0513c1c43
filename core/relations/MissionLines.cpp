// EnemyManager's mission lines: a tribe sends an envoy on a line to another tribe, the line
// arrives and its act takes effect, and a line sent to the player plays its dialogue. No game
// path reaches any of it; the diplomacy panels that send lines are opened by no code.
#include <any>
#include <utility>

#include "core/relations/EnemyEventLineData.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/relations/TradeData.h"
#include "core/rules/ChatData.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/UIManager.h"

namespace {

// What one arrival or one gift changes in the pair's relation.
constexpr int kGiftRaise = 10;
constexpr int kGiftToMeRaise = 5;
constexpr int kAttackLineRounds = 15;

std::string NameOf(const std::string& partyId) {
  auto party = EnemyManager::FindParty(partyId);
  return party ? party->Name() : partyId;
}

bool IsPlayer(const std::string& partyId) { return partyId == GameManager::PlayerPartyId(); }

// A new line of the act from host to client, dated this week. The id names the client, the
// act and the week; a gift's id names the host first.
std::shared_ptr<EnemyEventLineData> NewLine(const std::string& hostId, const std::string& clientId, InteractType type) {
  auto line = std::make_shared<EnemyEventLineData>();
  line->hostId = hostId;
  line->clientId = clientId;
  line->eventType = type;
  const std::string date = Util::GetGameTimeStr();
  line->lineId = type == InteractType::Giving ? hostId + clientId + InteractTypeName(type) + date
                                              : clientId + InteractTypeName(type) + date;
  line->lastTime = Util::GetTribeBetweenWeek(hostId, clientId);
  return line;
}

void Send(std::shared_ptr<EnemyEventLineData> line) {
  const std::string act = InteractTypeName(line->eventType);
  EnemyManager::AddInteractEvent(std::move(line));
  StateHooks::addPlayerEvent("interaction", 1, act);
}

// Sends a line whose only field besides the pair and the act is the appointed hero.
void SendWithHero(const std::string& hostId, const std::string& clientId, const std::string& heroId, InteractType type) {
  auto line = NewLine(hostId, clientId, type);
  line->singleHeroID = heroId;
  Send(std::move(line));
}

void MarkDone(const std::string& lineId) {
  if (auto stored = EnemyManager::GetEnemyEventDataByLineId(lineId)) stored->isDone = true;
}

// The text of a changed relation: told to the player when the player sent the line, else as
// news of two other tribes.
std::string RelationChangedText(const EnemyEventLineData& line, int value) {
  if (IsPlayer(line.hostId))
    return Util::Fill("{0}与我们的关系有了变化，现在我们的关系为{1}（{2}）",
                      {NameOf(line.clientId), std::to_string(value), std::to_string(kGiftRaise)});
  return Util::Fill("{0}与{1}关系有了变化，现在之间的关系为{2}（{3}）",
                    {NameOf(line.clientId), NameOf(line.hostId), std::to_string(value), std::to_string(kGiftRaise)});
}

// The gift arrives. The relation is raised as if each tribe of the pair kept its own record:
// a line of two other tribes raises the one record of the pair twice. Intended.
std::string ArriveGiving(const EnemyEventLineData& line) {
  auto r = EnemyManager::GetRelationInEnemy(line.hostId, line.clientId);
  r->friendValue(r->friendValue() + kGiftRaise);
  if (!IsPlayer(line.hostId)) r->friendValue(r->friendValue() + kGiftRaise);
  return RelationChangedText(line, r->friendValue());
}

// The surrender arrives: the host becomes the client's vassal. For a line of two other tribes
// the second tribe's view is written over the same record, which leaves the flags the other
// way round. Intended.
std::string ArriveSurrender(const EnemyEventLineData& line) {
  auto r = EnemyManager::GetRelationInEnemy(line.hostId, line.clientId);
  r->friendValue(100);
  EnemyManager::SetRelationStateFather(*r);
  if (!IsPlayer(line.hostId)) {
    r->friendValue(100);
    EnemyManager::SetRelationStateSon(*r);
    r->friendValue(r->friendValue() + kGiftRaise);
  }
  return RelationChangedText(line, r->friendValue());
}

std::string ArriveBroken(const EnemyEventLineData& line) {
  auto r = EnemyManager::GetRelationInEnemy(line.hostId, line.clientId);
  EnemyManager::SetRelationStateIdle(*r);
  if (IsPlayer(line.hostId)) return NameOf(line.clientId) + "与我们断绝了同盟关系";
  return "[" + NameOf(line.clientId) + "]与[" + NameOf(line.hostId) + "]断绝了同盟关系";
}

// The act's dialogue "enemyChat/" + its name; `portraitOf` replaces every line's picture when
// given. `after` runs when the dialogue ends, or at once when there is none to show.
void ShowLineDialogue(const EnemyEventLineData& line, const std::string& portraitOf, std::function<void()> after) {
  auto chat = DataConstructor::GetChat("enemyChat/" + InteractTypeName(line.eventType));
  if (!chat || chat->data.empty()) {
    DevelopHelper::LogError("找不到对话：enemyChat/" + InteractTypeName(line.eventType));
    if (after) after();
    return;
  }
  if (!portraitOf.empty()) {
    for (const auto& l : chat->data)
      if (l) l->iconPath = "Art/enemyPic/" + portraitOf;
  }
  chat->OnFilish = std::move(after);
  UIManager::ShowDialog(chat);
}

// A trade offer sent to the player: the envoy's dialogue, then the offer's goods list.
void DealTradeMe(const std::shared_ptr<EnemyEventLineData>& line) {
  ShowLineDialogue(*line, line->hostId, [lineId = std::string(line->lineId)] {
    auto stored = EnemyManager::GetEnemyEventDataByLineId(lineId);
    if (!stored) {
      DevelopHelper::LogError("找不到外交线：" + lineId);
      return;
    }
    UIManager::ShowPanel(PanelName::GoodListPanel, std::any(stored), false);
  });
}

}  // namespace

void EnemyManager::GoToImport(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                              std::shared_ptr<TradeData> d) {
  auto line = NewLine(hostId, clientId, InteractType::Import);
  line->trade = std::move(d);
  line->singleHeroID = heroId;
  Send(std::move(line));
}

void EnemyManager::GoToOutport(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                               std::shared_ptr<TradeData> d) {
  auto line = NewLine(hostId, clientId, InteractType::Outport);
  line->trade = std::move(d);
  line->singleHeroID = heroId;
  Send(std::move(line));
}

void EnemyManager::GoToAlliance(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  SendWithHero(hostId, clientId, heroId, InteractType::Alliance);
}

void EnemyManager::GoToGiving(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                              engine::serial::List<SingleReward> d) {
  auto line = NewLine(hostId, clientId, InteractType::Giving);
  line->goods = std::move(d);
  line->singleHeroID = heroId;
  Send(std::move(line));
}

void EnemyManager::GoToBroken(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  SendWithHero(hostId, clientId, heroId, InteractType::Broken);
}

void EnemyManager::GoToHelp(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  SendWithHero(hostId, clientId, heroId, InteractType::Help);
}

void EnemyManager::GoToAlienate(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                                const std::string& otherEnemyId) {
  auto line = NewLine(hostId, clientId, InteractType::Alienate);
  line->otherEnemyId = otherEnemyId;
  line->singleHeroID = heroId;
  Send(std::move(line));
}

void EnemyManager::GoToPlunder(const std::string& hostId, const std::string& clientId, const std::string& hero1,
                               const std::string& hero2, const std::string& hero3) {
  auto line = NewLine(hostId, clientId, InteractType::Plunder);
  line->hero1 = hero1;
  line->hero2 = hero2;
  line->hero3 = hero3;
  Send(std::move(line));
}

void EnemyManager::GoToFavorBoth(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                                 const std::string& otherEnemyId) {
  auto line = NewLine(hostId, clientId, InteractType::FavorBoth);
  line->singleHeroID = heroId;
  line->otherEnemyId = otherEnemyId;
  Send(std::move(line));
}

void EnemyManager::GoToSurrender(const std::string& hostId, const std::string& clientId, const std::string& heroId) {
  SendWithHero(hostId, clientId, heroId, InteractType::Surrender);
}

void EnemyManager::GoToHold(const std::string& hostId, const std::string& clientId,
                            const std::shared_ptr<SoilderHouseData>& /*house*/) {
  Send(NewLine(hostId, clientId, InteractType::Hold));
}

void EnemyManager::GoToBorrow(const std::string& /*hostId*/, const std::string& /*client*/) {}

void EnemyManager::AddInteractEvent(std::shared_ptr<EnemyEventLineData> line) {
  if (!GameManager::pdata || !line) return;
  GameManager::pdata->_enemyEventLine.EnsureCreated().Add(std::move(line));
}

std::shared_ptr<EnemyEventLineData> EnemyManager::GetEnemyEventDataByLineId(const std::string& lineId) {
  if (!GameManager::pdata || GameManager::pdata->_enemyEventLine.IsNull()) return nullptr;
  for (const auto& line : GameManager::pdata->_enemyEventLine) {
    if (line && line->lineId == lineId) return line;
  }
  return nullptr;
}

std::shared_ptr<EnemyEventLineData> EnemyManager::ConstructAttackLine(const std::string& host, const std::string& client) {
  auto line = std::make_shared<EnemyEventLineData>();
  line->hostId = host;
  line->clientId = client;
  line->eventType = InteractType::Attack;
  line->lastTime = kAttackLineRounds;
  line->totalTime = kAttackLineRounds;
  return line;
}

InteractResultData EnemyManager::InteractReach(const EnemyEventLineData& line) {
  InteractResultData result;
  result.lineId = line.lineId;
  switch (line.eventType) {
    case InteractType::Import:
    case InteractType::Outport:
    case InteractType::Alienate:
    case InteractType::FavorBoth:
      result.isSuccess = true;
      break;
    case InteractType::Giving:
      result.resultStr = ArriveGiving(line);
      break;
    case InteractType::Alliance:
      SetRelationStateBrother(*GetRelationInEnemy(line.hostId, line.clientId));
      result.isSuccess = true;
      break;
    case InteractType::Broken:
      result.resultStr = ArriveBroken(line);
      result.isSuccess = true;
      break;
    case InteractType::Surrender:
      result.resultStr = ArriveSurrender(line);
      break;
    case InteractType::Release:
    case InteractType::Plunder:
    case InteractType::Attack:
    case InteractType::Help:
    case InteractType::Hold:
      break;
  }
  MarkDone(line.lineId);
  return result;
}

void EnemyManager::Help(const EnemyEventLineData& line) { MarkDone(line.lineId); }

void EnemyManager::DealImportMe(const std::shared_ptr<EnemyEventLineData>& line) { DealTradeMe(line); }
void EnemyManager::DealOutportMe(const std::shared_ptr<EnemyEventLineData>& line) { DealTradeMe(line); }

void EnemyManager::DealMeEvent(const std::shared_ptr<EnemyEventLineData>& line) {
  if (!line) return;
  const std::string lineId = line->lineId;
  auto markDone = [lineId] { MarkDone(lineId); };
  switch (line->eventType) {
    case InteractType::Import:
      DealImportMe(line);
      break;
    case InteractType::Outport:
      DealOutportMe(line);
      break;
    case InteractType::Giving: {
      auto r = GetRelationInEnemy(line->hostId, GameManager::PlayerPartyId());
      r->friendValue(r->friendValue() + kGiftToMeRaise);
      ShowLineDialogue(*line, "", nullptr);
      markDone();
      StateHooks::refreshHud();
      break;
    }
    case InteractType::Alliance:
    case InteractType::Release:
      markDone();
      break;
    case InteractType::Alienate:
    case InteractType::Broken:
    case InteractType::Plunder:
    case InteractType::FavorBoth:
      ShowLineDialogue(*line, "", nullptr);
      markDone();
      break;
    default:
      break;
  }
}

std::shared_ptr<RelationshipData> EnemyManager::GetRelationInEnemy(const std::string& host, const std::string& client) {
  return GameManager::GetRelationship(host, client);
}

void EnemyManager::SetRelationStateBrother(RelationshipData& r) {
  r.isBrother = true;
  r.isOvercome = false;
  r.beOvercome = false;
}

void EnemyManager::SetRelationStateIdle(RelationshipData& r) {
  r.isBrother = false;
  r.isOvercome = false;
  r.beOvercome = false;
}

void EnemyManager::SetRelationStateFather(RelationshipData& r) {
  r.isBrother = false;
  r.isOvercome = false;
  r.beOvercome = true;
}

void EnemyManager::SetRelationStateSon(RelationshipData& r) {
  r.isBrother = false;
  r.isOvercome = true;
  r.beOvercome = false;
}

bool PartyData::IsContainEventBetweenTwoParty(const std::string& hostId, const std::string& clientId) const {
  if (!GameManager::pdata || GameManager::pdata->_enemyEventLine.IsNull()) return false;
  for (const auto& line : GameManager::pdata->_enemyEventLine) {
    if (line && line->hostId == hostId && line->clientId == clientId) return true;
  }
  return false;
}
