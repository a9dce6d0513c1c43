/*
 * Holds the steps the diplomacy panels share. A panel reads its tribe from the data it is given,
 * checks for a picked hero, asks for confirmation, acts, and then has the open screens refreshed
 * and itself closed. TwoLineChat builds the dialogue that goes with an act: the player's line,
 * then one of the tribe's answers drawn at random.
 */
#include "tribes/friends/DiplomacyActs.h"

#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/rules/ChatData.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/services/Util.h"
#include "core/state/HeroData.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiPops.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/Random.h"
#include "flow/hud/MainPage.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/FriendPanel.h"
#include "tribes/friends/FriendPanelDetail.h"

namespace diplomacy {

std::shared_ptr<PartyData> TribeOf(const std::any& data) {
  // The pointer form of any_cast yields null on an empty value or another type instead of
  // throwing, so callers get null and must test for it.
  if (const auto* p = std::any_cast<std::shared_ptr<PartyData>>(&data)) return *p;
  return nullptr;
}

// An empty string means no hero, whether the box is missing or nothing is picked; the panels
// refuse to act on it.
std::string PickedHeroId(const HeroSelectBox* box) {
  if (!box || !box->currentSelectHero) return "";
  return box->currentSelectHero->HeroId;
}

void ReporterTip(const std::string& text) { UIManager::ShowPop(Util::GetReporterPopData(text, true, "提示")); }

void ResultTip(const std::string& text) { UiPops::TipPop(text, "提示", PanelBase::Reporter); }

// The action is tied to the panel's object through WhileOpen, because the callers' lambdas capture
// the panel itself.
void Confirm(PanelBase& panel, const std::string& title, const std::string& text, std::function<void()> yes) {
  UIManager::ShowPop(PopData(false, title, text, PanelBase::Reporter, PopType::hero,
                             producingpanel::WhileOpen(panel.gameObject(), std::move(yes)), "是的", "不", nullptr));
}

// Closing comes last: partyId may refer to data the panel holds, and it is still needed for the
// detail view.
void AfterAct(PanelBase& panel, const std::string& partyId) {
  if (MainPage::Instance) MainPage::Instance->RefreshUI();
  if (FriendPanel* screen = FriendPanel::Instance) {
    screen->Refresh(std::any());
    if (screen->detail) screen->detail->ShowDetail(EnemyManager::GetParty(partyId));
  }
  panel.Close();
}

// A plain substring test, so "c1" is also found in "c12".
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::shared_ptr<AChatData> TwoLineChat(const std::string& chatFileName, const std::string& heroId,
                                       const std::string& enemyId, const std::function<bool(const std::string&)>& keep,
                                       std::function<void()> onFinish) {
  std::string player;
  std::vector<std::string> candidates;
  if (auto file = DataConstructor::GetEnemyInteractionChat(chatFileName)) {
    for (const auto& line : file->data) {
      if (!line) continue;
      // If several lines carry this id, the last one is used.
      if (line->id == "player") player = line->content;
      // The filter sees each non-null line, the player's included, so its test must be narrow
      // enough to leave that one out.
      if (keep(line->id)) candidates.push_back(line->content);
    }
  }
  std::string answer;
  // Without a candidate the draw is skipped and the answer stays empty; the dialogue still has its
  // two lines. The same happens when the file is not found.
  if (!candidates.empty())
    answer = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];

  auto chat = std::make_shared<AChatData>();
  auto line = [](std::string id, std::string icon, std::string text) {
    auto l = std::make_shared<ChatData>();
    l->id = std::move(id);
    l->iconPath = std::move(icon);
    l->content = std::move(text);
    l->answer = "继续";
    return l;
  };
  chat->data.push_back(line("1", std::string(Const::heroTexture) + heroId, player));
  chat->data.push_back(line("2", std::string(Const::enemyTexture) + enemyId, answer));
  // Handed over to the dialogue, which runs it after its last line.
  chat->OnFilish = std::move(onFinish);
  return chat;
}

// Returns a new list in the same order without the time, population and active rewards; the list
// passed in is unchanged.
std::vector<SingleReward> GoodsOnly(const std::vector<SingleReward>& list) {
  std::vector<SingleReward> goods;
  for (const auto& r : list) {
    if (r.id == Const::TimeRewardString || r.id == Const::PopulationRewardString || r.id == Const::ActiveRewardString)
      continue;
    goods.push_back(r);
  }
  return goods;
}

}  // namespace diplomacy
