// The weekly report's side of GameEventManager: the round's collectors, the entries they become,
// this week's list for the round-end panel and the answers to the other tribes' gifts and breaks.
#include <algorithm>

#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/InteractionInDailyData.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/GameEventConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameDailyEventData.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "core/ui/PanelBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiPops.h"
#include "engine/Random.h"
#include "flow/report/GameEventManager.h"

namespace {

// Adds cnt to the pair of mid, or appends a new pair. Reports of (3, 2) and (3, 5) leave the
// single pair (3, 7). Pairs keep the order of their first report, which is also the order of the
// lines in the finished entry.
void AddTo(std::vector<std::pair<int, int>>& cache, int mid, int cnt) {
  for (auto& [key, value] : cache) {
    if (key == mid) {
      value += cnt;
      return;
    }
  }
  cache.emplace_back(mid, cnt);
}

std::string PlayerReporter() {
  auto me = GameManager::pdata ? EnemyManager::GetMe() : nullptr;
  return me ? me->Reporter() : std::string(PanelBase::Reporter);
}

// A totem whose record can no longer be found is shown by its number.
std::string TotemNameOf(int mid) {
  auto item = GameManager::GetItemData(mid);
  return item ? RecordKinds::TotemName(*item) : std::to_string(mid);
}

// "{0}" and "{1}" of a line replaced by the values.
std::string Fill(std::string text, const std::string& a, const std::string& b = "", const std::string& c = "") {
  const std::string args[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends. For "x{0}y" and "ab" the match is at 1, the text
    // becomes "xaby" and the next search starts at 3.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + args[i].size()))
      text.replace(at, key.size(), args[i]);
  }
  return text;
}

// A one-line dialogue picked at random among the lines of an act's file that answer the acting
// tribe's character; none when the file has no such line.
std::shared_ptr<AChatData> ActDialogue(const std::string& file, const std::string& hostPartyId) {
  auto host = EnemyManager::GetParty(hostPartyId);
  auto chat = DataConstructor::GetEnemyInteractionChat(file);
  if (!host || !chat) return nullptr;
  // A line qualifies when its id contains both "ask" and "c" followed by the character's number,
  // for example "c2" for character 2.
  const std::string character = "c" + std::to_string(host->CharacterValue());
  std::vector<std::shared_ptr<ChatData>> candidates;
  for (const auto& line : chat->data)
    if (line && line->id.find("ask") != std::string::npos && line->id.find(character) != std::string::npos)
      candidates.push_back(line);
  if (candidates.empty()) {
    DevelopHelper::Log("no line of " + file + " for the character " + character);
    return nullptr;
  }
  const auto& picked = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  // The line shown is built anew, so the picked one keeps its own id, answer and icon in the chat
  // it came from.
  auto line = std::make_shared<ChatData>();
  line->id = "1";
  line->content = picked->content;
  line->answer = "继续";
  line->iconPath = "Art/enemyPic/" + hostPartyId;
  auto out = std::make_shared<AChatData>();
  out->data.push_back(line);
  return out;
}

// Shows the act's dialogue and then runs `after`; without a dialogue `after` runs at once.
void DialogueThen(std::shared_ptr<AChatData> chat, std::function<void()> after) {
  if (!chat) {
    after();
    return;
  }
  // Must be set before ShowDialog, which runs it immediately when the chat has no lines.
  chat->OnFilish = std::move(after);
  GameEventManager::ShowDialog(chat);
}

}  // namespace

// Each report becomes one line of a single text; PassOneRound uses that text whole as the entry's
// content, and an empty text means no entry.
void GameEventManager::AddBuildInfo(const std::string& str) { builingInfoCache += str + "\n"; }
void GameEventManager::PeopleUseFoodInfo(int mid, int cnt) { AddTo(_useFoodPeopleCache, mid, cnt); }
void GameEventManager::AddPeopleInfo(int mid, int cnt) { AddTo(_addPeopleCache, mid, cnt); }
void GameEventManager::AddHungryPeopleInfo(int mid, int cnt) { AddTo(_hungrayCache, mid, cnt); }
void GameEventManager::DeadPeopleInfo(int mid, int cnt) { AddTo(_deadPeopleCache, mid, cnt); }
void GameEventManager::DeadSoilderInfo(int mid, int cnt) { AddTo(_deadSoilderCache, mid, cnt); }

void GameEventManager::AddSoilderInfo(int mid, const SoilderHireDailyInfoData& d) {
  for (auto& [key, stored] : _addSoilderCache) {
    if (key == mid) {
      // Both new values are computed from the old record before it is overwritten. Reports of 2
      // and then 3 soldiers for one totem leave a count of 5 and the combined goods.
      stored = {stored.SoilderCount + d.SoilderCount, SingleReward::Plus(stored.Needs, d.Needs)};
      return;
    }
  }
  _addSoilderCache.emplace_back(mid, d);
}

// A totem is listed once however many recruitments failed there, so the report carries one line
// for it.
void GameEventManager::HireLackInfo(int mid) {
  if (std::find(_soilderHireLack.begin(), _soilderHireLack.end(), mid) == _soilderHireLack.end())
    _soilderHireLack.push_back(mid);
}

void GameEventManager::AddDailyEvent(std::shared_ptr<GameDailyEventData> d) {
  if (!GameManager::pdata || !d) return;
  GameManager::pdata->_dailyEvents.Add(std::move(d));
}

// The record is stamped with t, while the id takes its date text from Util. GetSimpleDailyData
// appends a random number to that id.
std::shared_ptr<GameDailyEventData> GameEventManager::NewDailyData(const GameTime& t) {
  auto d = std::make_shared<GameDailyEventData>();
  d->time = t;
  d->id = Util::GetGameTimeStr() + "randomSeed";
  return d;
}

// Builds an entry for the current game time without saving it; a caller that wants it kept passes
// it to AddDailyEvent. The reporter has to be set before fullPicIcon, whose path is made from it.
std::shared_ptr<GameDailyEventData> GameEventManager::GetSimpleDailyData(const std::string& title,
                                                                         const std::string& content) {
  const GameTime now = GameManager::pdata ? GameManager::pdata->gameTime : GameTime();
  auto d = NewDailyData(now);
  d->id = std::string(d->id) + std::to_string(engine::Random::Range(0, 10000));
  d->title = title;
  d->content = content;
  d->reporter = PlayerReporter();
  d->fullPicIcon = std::string(Const::heroTexture) + std::string(d->reporter);
  d->isBioChoice = false;
  d->labels.Add(GameDailyEventLabel::trade);
  d->type = GameEventType::tribe;
  return d;
}

// The entries are stamped with the game time at the moment of this call, and GetDailyEvent picks
// entries by equal time, so it finds them only when asked for that same time. Without a saved game
// the collectors are left as they are.
void GameEventManager::PassOneRound() {
  if (!GameManager::pdata) return;
  const GameTime now = GameManager::pdata->gameTime;

  if (!builingInfoCache.empty()) {
    auto d = NewDailyData(now);
    d->title = "部落信息";
    d->content = builingInfoCache;
    d->type = GameEventType::tribe;
    d->reporter = PlayerReporter();
    d->fullPicIcon = std::string(Const::heroTexture) + std::string(d->reporter);
    d->isBioChoice = false;
    d->labels.Add(GameDailyEventLabel::build);
    AddDailyEvent(d);
    // Cleared only after the text was copied into the entry; otherwise the next round would report
    // the same buildings again.
    builingInfoCache.clear();
  }

  std::string people;
  // Four collectors feed one entry, in the order food used, growth, hunger, losses. A totem named
  // A that used 12 food gives "【A】人口及士兵消耗粮食：-12".
  for (const auto& [mid, n] : _useFoodPeopleCache)
    people += Fill("【{0}】人口及士兵消耗粮食：-{1}\n", TotemNameOf(mid), std::to_string(n));
  for (const auto& [mid, n] : _addPeopleCache)
    people += Fill("【{0}】人口增长：+{1}\n", TotemNameOf(mid), std::to_string(n));
  for (const auto& [mid, n] : _hungrayCache)
    people += Fill("【{0}】受饥饿人口：{1}\n", TotemNameOf(mid), std::to_string(n));
  for (const auto& [mid, n] : _deadPeopleCache)
    people += Fill("【{0}】因饥饿流失人口：-{1} ,请尽快解决粮食问题！\n", TotemNameOf(mid), std::to_string(n));
  // The collectors decide, not the numbers in them: a pair with a count of 0 still makes a line
  // and so an entry.
  if (!_useFoodPeopleCache.empty() || !_addPeopleCache.empty() || !_hungrayCache.empty() || !_deadPeopleCache.empty())
    AddDailyEvent(GetSimpleDailyData("人口情况", people));
  _useFoodPeopleCache.clear();
  _addPeopleCache.clear();
  _hungrayCache.clear();
  _deadPeopleCache.clear();

  std::string soldiers;
  // Recruits come first, then the totems short of goods, then soldiers lost to hunger, all in one
  // entry; the third placeholder takes the goods paid.
  for (const auto& [mid, d] : _addSoilderCache)
    soldiers += Fill("【{0}】招募到士兵：{1}人！花费资源:\n{2}\n", TotemNameOf(mid), std::to_string(d.SoilderCount),
                     SingleReward::GetString(d.Needs));
  for (int mid : _soilderHireLack)
    soldiers += "【" + TotemNameOf(mid) +
                "】存在士兵招募失败，因为所在的仓库没有足够的招募物资，仓库中有足够物资后会自动招募士兵，在兵营界面可以看到单个士兵招募所需物资。\n";
  for (const auto& [mid, n] : _deadSoilderCache)
    soldiers += Fill("【{0}】因饥饿流失士兵：-{1} ,请尽快解决粮食问题！\n", TotemNameOf(mid), std::to_string(n));
  if (!_addSoilderCache.empty() || !_soilderHireLack.empty() || !_deadSoilderCache.empty())
    AddDailyEvent(GetSimpleDailyData("士兵情况", soldiers));
  _addSoilderCache.clear();
  _soilderHireLack.clear();
  _deadSoilderCache.clear();

  // The season rows of the first year are looked up; they make no entry.
  for (int month : {3, 6, 9, 12}) {
    if (now == GameTime(1, month, 1, 0)) {
      KivaConfigReader::GameEventConfig::Find("season" + std::to_string(month));
      break;
    }
  }
}

std::vector<std::shared_ptr<GameDailyEventData>> GameEventManager::GetDailyEvent(const GameTime& time) {
  std::vector<std::shared_ptr<GameDailyEventData>> out;
  if (!GameManager::pdata) return out;
  auto& saved = GameManager::pdata->_dailyEvents;
  for (const auto& e : saved.View())
    if (e && e->time == time) out.push_back(e);
  if (out.empty()) out.push_back(GetSimpleDailyData("平静的一周", "这一回合没有什么特别的事情"));
  const GameTime now = GameManager::pdata->gameTime;
  // Runs after the collecting above, and the returned list shares ownership, so a removed entry
  // stays alive for the caller. Walking from the back keeps the indexes still to visit valid: with
  // 3 entries i takes 2, 1, 0. The cut is the current game time, not the time asked for; entries
  // dated now or later stay.
  for (std::size_t i = saved.size(); i-- > 0;)
    if (!saved[i] || saved[i]->time < now) saved.RemoveAt(i);
  return out;
}

void GameEventManager::AnswerBroken(const InteractionInDailyData& d) {
  // The alliance ends here, before the dialogue, so the outcome does not wait for the player to
  // finish reading.
  if (auto relation = GameManager::GetRelationship(d.hostPartyId, d.clientPartyId)) relation->isBrother = false;
  auto host = EnemyManager::GetParty(d.hostPartyId);
  const std::string name = host ? host->Name() : std::string(d.hostPartyId);
  // The name is captured by value because the action can run after this method has returned, when
  // the dialogue is finished.
  DialogueThen(ActDialogue("break", d.hostPartyId), [name] {
    const std::string tip = "我们与" + name + "的同盟关系破碎了!";
    // The report panel's tip, also when the report has closed meanwhile.
    UiPops::TipPop(tip, "提示", PanelBase::Reporter);
  });
}

void GameEventManager::AnswerGiving(const InteractionInDailyData& d) {
  auto host = EnemyManager::GetParty(d.hostPartyId);
  // Read once and captured by value below, so the goods stored and the goods shown are the same
  // list. An unknown host gives an empty gift.
  const std::vector<SingleReward> gift = host ? host->FavorGiving() : std::vector<SingleReward>{};
  const auto totems = GameManager::GetPartyAllTotems<MapBuildingData>(GameManager::PlayerPartyId());
  if (!totems.empty()) {
    // The goods go to the first totem of the player's list, before the dialogue opens, so the
    // payment does not depend on the dialogue being finished.
    GameTribeAssetManager::SetGoodIn(totems.front()->Mid, gift);
  } else {
    DevelopHelper::Log("a gift for a tribe without totem: nothing paid");
  }
  DialogueThen(ActDialogue("giving", d.hostPartyId), [gift] { UIManager::ShowRewardPop(gift); });
}

// The collectors are static and outlive a saved game, so counts left in them would turn up in the
// next game's first report. A newly added collector has to be emptied here as well as in
// PassOneRound.
void GameEventManager::Reset() {
  builingInfoCache.clear();
  _useFoodPeopleCache.clear();
  _addPeopleCache.clear();
  _hungrayCache.clear();
  _deadPeopleCache.clear();
  _deadSoilderCache.clear();
  _addSoilderCache.clear();
  _soilderHireLack.clear();
}
