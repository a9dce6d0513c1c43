#pragma once
// Glue to the second store's anti-addiction kit.
#include <functional>
#include <string>

class KuaiBaoAddictSDK {
 public:
  // The second store's numeric game id (a setting, see PlatformSetting).
  static inline std::string gameId;

  // Starts the kit in portrait orientation. Its listener runs `okCall` on a success that
  // carries a user; a success without a user and a failure do nothing. May throw what the kit
  // throws.
  static void Init(std::function<void()> okCall);
};
