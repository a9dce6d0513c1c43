// The computer tribes' acts of an earlier diplomacy, kept working though nothing calls them: a
// raid on the player, an alliance request in the weekly report, and the dialogue line of an act.
#include <string>
#include <vector>

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/ChatData.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "engine/Random.h"
#include "flow/report/GameEventManager.h"
#include "tribes/ai/EnemyAiInteraction.h"

void EnemyAiInteraction::BuildAAttackEvent(const std::string& host, const std::string& client) {
  if (client != GameManager::PlayerPartyId()) return;
  PartyAttackCommand(host, client);
}

void EnemyAiInteraction::BuildAllianceEvent(const std::string& host, const std::string& client) {
  if (client != GameManager::PlayerPartyId() || !GameManager::pdata) return;
  auto hostParty = EnemyManager::FindParty(host);
  auto d = ActEntry("interaction_alliance", host, client, "同盟请求",
                    (hostParty ? hostParty->Name() : host) +
                        "邀请我们成为同盟,是否愿意？（同盟状态中，彼此不能攻击对方的建筑和士兵，彼此的士兵可以借对方的领地路过）",
                    InteractType::Alliance);
  d->isBioChoice = true;
  GameEventManager::AddDailyEvent(d);
}

std::shared_ptr<AChatData> EnemyAiInteraction::ConstructChat(const std::string& chatFileName, int friendValue, int charactor,
                                                             const std::string& enemyId, std::function<void()> OnFinish) {
  std::vector<std::string> texts;
  if (auto file = DataConstructor::GetEnemyInteractionChat(chatFileName)) {
    const std::string band = "c" + std::to_string(friendValue);
    const std::string character = std::to_string(charactor);
    for (const auto& line : file->data) {
      if (line && line->id.find("ask") != std::string::npos && line->id.find(band) != std::string::npos &&
          line->id.find(character) != std::string::npos)
        texts.push_back(line->content);
    }
  }
  auto line = std::make_shared<ChatData>();
  line->id = "1";
  line->iconPath = "Art/enemyPic/" + enemyId;
  line->answer = "继续";
  if (texts.empty()) {
    DevelopHelper::Log("no line of " + chatFileName + " for c" + std::to_string(friendValue) + " and " +
                       std::to_string(charactor));
  } else {
    line->content = texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
  }
  auto chat = std::make_shared<AChatData>();
  chat->data.push_back(line);
  chat->OnFilish = std::move(OnFinish);
  return chat;
}
