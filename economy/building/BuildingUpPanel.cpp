/*
 * Shows an upgrade request and carries it out. Go closes the screen, checks the stock and then
 * either pays at once or hands the request to the hero chooser, whose answer comes back through
 * the static OnHeroChosen. Both ways look up the live record first, since the request holds only a
 * copy, and both pay before the request's starter runs.
 */
#include "economy/building/BuildingUpPanel.h"

#include <algorithm>
#include <memory>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/MapBuildingData.h"
#include "core/state/StateHooks.h"
#include "core/ui/AssetLister.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// The copy in the request serves for its id alone here: payment, hero and timer must go to the
// record the game holds, which may have vanished while the chooser was open.
std::shared_ptr<MapBuildingData> LiveRecord(const BuildingUpData& request) {
  if (!request.buildingData) return nullptr;
  auto live = GameManager::GetItemData<MapBuildingData>(request.buildingData->Mid);
  if (!live) DevelopHelper::LogError("upgrade of a building no longer in the game: " + std::to_string(request.buildingData->Mid));
  return live;
}

// Pays `cost` for the live record and runs the request's starter.
void PayAndStart(const BuildingUpData& request, const std::shared_ptr<MapBuildingData>& live,
                 const std::vector<SingleReward>& cost) {
  GameTribeAssetManager::UseTribeAssets(request.BelongMid, live, cost);
  if (request.Callback) request.Callback();
}

void AnnounceStart() {
  StateHooks::refreshHud();
  Util::TitlePop("开始升级");
}

// The first entry with this id decides. With a time entry of 3, a FinishTime of 5 set by the
// starter becomes 3; without such an entry the fallback keeps it at 5.
int CountOf(const std::vector<SingleReward>& list, const std::string& id, int fallback) {
  for (const SingleReward& r : list)
    if (r.id == id) return r.count;
  return fallback;
}

}  // namespace

void BuildingUpPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void BuildingUpPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  okBtn = uibind::Component<engine::Button>(root, "okBtn");
  nextTxt = uibind::Component<engine::Text>(root, "nextTxt");
  nextIntroTxt = uibind::Component<engine::Text>(root, "nextIntroTxt");
  need = uibind::Component<AssetLister>(root, "need");
}

void BuildingUpPanel::Refresh(const std::any& data) {
  BindParts();
  // The cast matches the exact type, so a pointer to a request is ignored as well.
  const auto* request = std::any_cast<BuildingUpData>(&data);
  if (!request) return;
  // Go works from this copy, so the caller's argument need not live on.
  currentData = *request;
  if (nextTxt) nextTxt->text = "下一等级:Lv" + std::to_string(currentData.NextLv);
  if (nextIntroTxt) nextIntroTxt->text = currentData.NextIntro;
  if (need) need->Refresh(currentData.Need, true, currentData.BelongMid);
  if (okBtn) {
    okBtn->onClick.RemoveAllListeners();
    okBtn->onClick.AddListener([this] { Go(); });
  }
}

void BuildingUpPanel::Go() {
  // The request outlives the screen, which closes first so that the chooser opens over the map
  // with the input gates its own opening sets.
  auto request = std::make_shared<BuildingUpData>(currentData);
  Close();
  auto live = LiveRecord(*request);
  if (!live) return;
  // The full cost has to be in stock even if a hero would lower it later, because the hero is not
  // chosen yet.
  if (!IsEnoughTribeResources(request->BelongMid, request->Need)) {
    TipPop("所需物品不足够!", "提示");
    return;
  }
  if (GameManager::ContainFreeHero(GameManager::PlayerPartyId())) {
    // Without the hook the upgrade is not lost: control falls through to the full payment below.
    if (!BuildingHooks::openBuilderChooser) {
      DevelopHelper::LogError("BuildingHooks::openBuilderChooser is not installed: the upgrade goes without a hero");
    } else {
      // The callback shares ownership of the request and does not touch the panel, so it can run
      // at any time after Close.
      BuildingHooks::openBuilderChooser(HeroSelectWokingType::uping, live->Name(),
                                        std::string(Const::buildingIconPath) + live->PrefabId,
                                        {HeroPropertyType::build, HeroPropertyType::eco},
                                        [request](const std::string& h) { OnHeroChosen(*request, h); });
      // Nothing has been paid yet; OnHeroChosen does that.
      return;
    }
  }
  PayAndStart(*request, live, request->Need);
  AnnounceStart();
}

// Computed from the request's copy of the record, so the result does not depend on changes made to
// the live one since the request was made.
std::vector<SingleReward> BuildingUpPanel::HeroCost(const BuildingUpData& request, const std::string& heroOnlyId) {
  if (!request.buildingData) return {};
  auto hero = GameManager::GetHero(heroOnlyId);
  const HeroAdditionPackage pack = DataConstructor::GetHeroAddition(*hero);
  std::vector<SingleReward> cost = DataConstructor::GetBuildingUpingNeedIncludeHero(*request.buildingData, pack);
  // A large hero value would turn a count negative, and paying a negative count adds goods.
  for (SingleReward& r : cost) r.count = std::max(r.count, 0);
  return cost;
}

void BuildingUpPanel::OnHeroChosen(const BuildingUpData& request, const std::string& heroOnlyId) {
  auto live = LiveRecord(request);
  if (!live) return;
  // Tested before HeroCost, which looks the id up and uses the hero it finds.
  if (heroOnlyId == Const::nullHeroID) {
    PayAndStart(request, live, request.Need);
    AnnounceStart();
    return;
  }
  const std::vector<SingleReward> cost = HeroCost(request, heroOnlyId);
  // PayAndStart is not used here because the hero has to join between the payment and the starter.
  GameTribeAssetManager::UseTribeAssets(request.BelongMid, live, cost);
  live->PutHeroIn(heroOnlyId);
  if (request.Callback) request.Callback();
  // The starter sets both timers to the full time; the rounds the hero saves count as done.
  if (live->FinishTime > 1) live->FinishTime = CountOf(cost, Const::TimeRewardString, live->FinishTime);
  // Comes after the timer has been corrected, so the view is bound to the record's final values.
  live->RebindView();
  AnnounceStart();
}
