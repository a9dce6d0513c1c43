/*
 * Runs the store's real-name check and calls back once the player passes. Init starts the kits and
 * asks; OnAnswer receives the code and either runs the stored callback or, through OnClosed, asks
 * again.
 */
#include "flow/platform/TapAddictionSDK.h"

#include "core/services/Util.h"
#include "engine/Random.h"
#include "engine/platform/PlatformKits.h"
#include "flow/user/UserManager.h"

void TapAddictionSDK::Init(std::function<void()> okCall) {
  // Kept in a static because OnAnswer is a plain function without captures. It is set before the
  // kits start, so an early answer finds it.
  okCall_ = std::move(okCall);
  engine::Platform::StoreLogin().InitLogin(clientId);
  engine::AntiAddictionConfig config;
  config.gameId = clientId;
  config.showSwitchAccount = false;
  engine::Platform::StoreLogin().InitAntiAddiction(config, &TapAddictionSDK::OnAnswer);
  engine::Platform::StoreLogin().StartAntiAddiction(GetUserOnlyId());
}

void TapAddictionSDK::OnAnswer(int code, const std::string&) {
  if (code == engine::kAntiAddictionPassed) {
    if (okCall_) okCall_();
  } else if (code == engine::kAntiAddictionMustVerify) {
    OnClosed();
  }
  // Every other answer is left alone: the game neither goes on nor asks again.
}

std::string TapAddictionSDK::GetUserOnlyId() {
  UserData& user = UserManager::Current();
  // Empty means not drawn yet. Saving at once keeps the id the same in later runs: device "abc"
  // with suffix "42" gives "abc42".
  if (user.addictionRandomSeedWhenInit.empty()) {
    user.addictionRandomSeedWhenInit = std::to_string(engine::Random::Range(0, 10000));
    UserManager::SaveUserFile();
  }
  return engine::Platform::Device().DeviceId() + std::string(user.addictionRandomSeedWhenInit);
}

void TapAddictionSDK::OnClosed() {
  Util::TitlePop("按平台要求，必须要实名认证哦！");
  // Only the check is repeated, not the kit setup; its answer comes back to OnAnswer, so closing
  // the step again leads here again.
  engine::Platform::StoreLogin().StartAntiAddiction(GetUserOnlyId());
}
