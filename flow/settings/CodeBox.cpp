/*
 * Takes a typed code from the input to its grant. Refresh empties the input and wires the buttons;
 * Go looks the text up and hands the entry to the hero path or the goods path. Both paths keep one
 * order: refuse a used code, check that the grant has somewhere to go or something to give, mark
 * the code, grant, show the reward, hide the box. A refusal returns before the marking, so the
 * code can be tried again and the box stays open.
 */
#include "flow/settings/CodeBox.h"

#include <vector>

#include "core/goods/GameTribeAssetManager.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/DataConstructor.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/PlayerData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "engine/DevLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "flow/hud/MainPage.h"
#include "flow/settings/RedeemCodes.h"

namespace {

constexpr const char* kTutorialText = "请勿在新手剧本是使用兑换码，请在正式剧本中使用会更加有帮助哦！";
constexpr const char* kUnknownText =
    "这个兑换码没有什么用哦，请检查并输入正确的兑换码。关注微信公众号【青石工坊】可以免费获得一些兑换码。";
constexpr const char* kUsedText = "这个兑换码已使用。关注微信公众号【青石工坊】可以免费获得一些兑换码。";
constexpr const char* kMoveToOwnTotemText =
    "这个兑换码有效！！存在物品奖励，请移动至你想发放奖励的图腾区域，另外确保这个区域有足够的仓库空间！再次使用此兑换码。\n【物品】\n";
constexpr const char* kNoWarehouseText =
    "这个兑换码有效！！存在物品奖励，确保这个区域有足够的仓库空间！再次使用此兑换码。\n【物品】\n";

// The focused totem, or the placeholder (wild party) outside every area.
GameManager::TotemPtr FocusedTotem(int focus) {
  if (focus == -1 || focus == -2) return GameManager::GetTotemRecord(focus);
  return GameManager::FindTotemRecord(focus);
}

}  // namespace

void CodeBox::Awake() { Bind(); }

void CodeBox::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  exit = uibind::Component<engine::Button>(root, "exit");
  ok = uibind::Component<engine::Button>(root, "ok");
  ipf = uibind::Component<engine::InputField>(root, "ipf");
}

void CodeBox::Refresh() {
  Bind();
  if (ipf) ipf->SetText("");
  if (ok) {
    // Refresh can run more than once on the same buttons; without the removal a single click would
    // call Go once for each earlier Refresh.
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([this] { Go(); });
  }
  if (exit) {
    exit->onClick.RemoveAllListeners();
    exit->onClick.AddListener([this] { ClosePage(); });
  }
}

void CodeBox::ClosePage() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void CodeBox::Go() {
  if (!GameManager::pdata) return;
  // Tested before the input is read, so trying a code in the tutorial does not use it up.
  if (GameManager::IsFreshDrama()) {
    UIManager::ShowSystemPop(kTutorialText);
    return;
  }
  // Exactly as typed: case counts and nothing is trimmed.
  const std::string code = ipf ? ipf->text() : std::string();
  // The first equal entry wins and ends the search; a later entry with the same code is not
  // reached.
  for (const RedeemCode& entry : RedeemCodes::Table()) {
    if (entry.code != code) continue;
    // With specialMono 1 the reward's id is taken as a hero's id; any other value is granted as
    // goods.
    if (entry.reward.specialMono == 1) {
      GetHero(code, entry.reward.id);
    } else {
      GetSingleAsset(code, entry.reward);
    }
    return;
  }
  UIManager::ShowSystemPop(kUnknownText);
}

bool CodeBox::IfUsedCode(const std::string& str) {
  if (!GameManager::pdata) return false;
  for (const auto& used : GameManager::pdata->_usedCodes)
    if (used == str) return true;
  return false;
}

// Adds without looking for a duplicate; both grant paths ask IfUsedCode first.
void CodeBox::RigisteCode(const std::string& str) {
  if (GameManager::pdata) GameManager::pdata->_usedCodes.Add(str);
}

void CodeBox::GetSingleAsset(const std::string& code, const SingleReward& reward) {
  if (IfUsedCode(code)) {
    UIManager::ShowSystemPop(kUsedText);
    return;
  }
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  const auto totem = FocusedTotem(focus);
  // The null test has to stay ahead of the PartyId call. The placeholder record that FocusedTotem
  // may return for -1 and -2 is turned away here, as is another tribe's totem.
  if (!totem || focus == -1 || focus == -2 || totem->PartyId() != GameManager::PlayerPartyId()) {
    UIManager::ShowSystemPop(kMoveToOwnTotemText + reward.ToString());
    return;
  }
  // Any warehouse record of the area counts, whatever its state.
  if (GameManager::GetAllSpItemInTotem<WareHouseData>(focus).empty()) {
    UIManager::ShowSystemPop(kNoWarehouseText + reward.ToString());
    return;
  }
  // Marked only once an own totem and a warehouse have been found, since each refusal returns
  // above.
  RigisteCode(code);
  GameTribeAssetManager::SetGoodIn(focus, reward);
  UIManager::ShowRewardPop({reward});
  ClosePage();
}

void CodeBox::GetHero(const std::string& code, const std::string& hid) {
  if (IfUsedCode(code)) {
    UIManager::ShowSystemPop(kUsedText);
    return;
  }
  // A table without that hero would use the code up for nothing: it stays unused.
  auto hero = DataConstructor::GetHeroInLib(hid);
  if (!hero) {
    engine::DevLog::Error("redemption code: the hero table has no hero " + hid);
    UIManager::ShowSystemPop(kUnknownText);
    return;
  }
  RigisteCode(code);
  GameManager::GetNewHero(hero);
  if (MainPage::Instance) MainPage::Instance->RefreshUI();
  // This reward exists only for the popup; the grant itself is the GetNewHero call above.
  UIManager::ShowRewardPop({SingleReward(hid, 1, 1)});
  ClosePage();
}
