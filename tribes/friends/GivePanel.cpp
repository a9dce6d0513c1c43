/*
 * Walks one gift from opening to result. Refresh takes the tribe out of the argument and fixes the
 * list of goods; Go tests that list and the hero pick before it asks for a confirmation;
 * ExecuteGiving then pays, changes the relation and opens the dialogue. The checks in Go and the
 * payment both read `list`, so the goods are not worked out again in between.
 */
#include "tribes/friends/GivePanel.h"

#include <algorithm>

#include "core/goods/GameTribeAssetManager.h"
#include "core/relations/EnemyManager.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/rules/ChatData.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/AssetLister.h"
#include "engine/ui/Button.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "flow/hud/MainPage.h"
#include "military/hero/HeroSelectBox.h"
#include "tribes/friends/DiplomacyActs.h"

void GivePanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void GivePanel::BindParts() {
  // Awake and Refresh both come here, so whichever runs first does the lookups and the other
  // returns at once.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  heroBox = uibind::Component<HeroSelectBox>(root, "heroBox");
  okBtn = uibind::Component<engine::Button>(root, "okBtn");
  needs = uibind::Component<AssetLister>(root, "needs");
}

int GivePanel::GiftTier(int before) {
  // Tested from the highest border down, so the first match wins: 75 fails the test for 90 and
  // gives 4, while 39 falls through to 1.
  if (before >= 90) return 5;
  if (before >= 75) return 4;
  if (before >= 60) return 3;
  if (before >= 40) return 2;
  return 1;
}

void GivePanel::Refresh(const std::any& data) {
  BindParts();
  eData = diplomacy::TribeOf(data);
  if (heroBox) heroBox->Refresh();
  // The gift is paid with no building, so only goods can be in it.
  list = eData ? diplomacy::GoodsOnly(eData->FavorNeed()) : std::vector<SingleReward>();
  if (needs) needs->Refresh(list, false, 0);
  producingpanel::OnClick(okBtn, [this] { Go(); });
  producingpanel::OnClick(exitBtn, [this] { Close(); });
}

void GivePanel::Go() {
  if (!eData) return;
  const int totem = GameManager::CurrentCameraFocusTotemMid();
  std::vector<SingleReward> more;
  // Outside every totem area there is nothing to pay from.
  if (totem == -1 || !GameTribeAssetManager::EnoughGoodsListInTotem(totem, list, more)) {
    TipPop("当前区域没有足够所需的物资来进行这个操作。", "提示");
    return;
  }
  // Comes after the goods check, so a player who lacks both the goods and a hero is told about the
  // goods only.
  if (diplomacy::PickedHeroId(heroBox).empty()) {
    diplomacy::ReporterTip("点击左上角【点击任命】，选择此次外交的执行将领后才能执行");
    return;
  }
  diplomacy::Confirm(*this, "赠送", "确定要执行这次赠送?", [this] {
    ExecuteGiving();
    diplomacy::AfterAct(*this, eData->PartyId);
  });
}

void GivePanel::ExecuteGiving() {
  if (!eData) return;
  EnemyManager::RegisteInteractionLable(eData->PartyId);
  GameTribeAssetManager::UseTribeAssets(GameManager::CurrentCameraFocusTotemMid(), nullptr, list);
  auto r = GameManager::GetRelationship(GameManager::PlayerPartyId(), eData->PartyId);
  // Kept from before the change, because the dialogue answers to the old relation: a tribe at 88
  // rises to 98 but still gets tier 4, not 5.
  const int before = r->friendValue();
  // The sum is capped at 100: from 95 the gift would reach 105, and 100 is stored.
  r->friendValue(std::min(100, before + kGiftValue));
  const std::string result = Util::Fill("{0}与我们的关系有了变化，现在我们的关系为{1}（{2}）",
                                        {eData->Name(), std::to_string(r->friendValue()), std::to_string(kGiftValue)});
  // The result text is already composed here and captured by value; it is handed over as the
  // finish step of the chat.
  auto chat = ConstructChat("giving", GiftTier(before), diplomacy::kEnvoyCharactor, diplomacy::PickedHeroId(heroBox),
                            eData->PartyId, [result] { diplomacy::ResultTip(result); });
  if (MainPage::Instance) MainPage::Instance->RefreshUI();
  UIManager::ShowDialog(chat);
}

std::shared_ptr<AChatData> GivePanel::ConstructChat(const std::string& chatFileName, int value, int charactor,
                                                    const std::string& heroId, const std::string& enemyId,
                                                    std::function<void()> OnFinish) {
  const std::string tier = "c" + std::to_string(value);
  const std::string envoy = std::to_string(charactor);
  return diplomacy::TwoLineChat(
      chatFileName, heroId, enemyId,
      [&](const std::string& id) {
        // An id must hold all three parts: for value 4 that is "yes", "c4" and the number of the
        // envoy.
        return diplomacy::Contains(id, "yes") && diplomacy::Contains(id, tier) && diplomacy::Contains(id, envoy);
      },
      std::move(OnFinish));
}
