/*
 * Starts the second store's kit with a listener holding its own copy of okCall;
 * PlatformSetting::Apply must have set gameId before Init.
 */
#include "flow/platform/KuaiBaoAddictSDK.h"

#include "engine/platform/PlatformKits.h"

void KuaiBaoAddictSDK::Init(std::function<void()> okCall) {
  engine::SecondStoreListener listener;
  listener.onSuccess = [okCall](const engine::StoreUser* user) {
    if (user && okCall) okCall();
  };
  listener.onFailure = [](int, const std::string&) {};
  engine::Platform::SecondStore().Init(gameId, engine::ScreenOrientation::Portrait, std::move(listener));
}
