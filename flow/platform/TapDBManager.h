#pragma once
// Glue to the analytics kit.
#include <string>

#include "flow/platform/PlatformPackage.h"

class TapDBManager {
 public:
  // The analytics client id (a setting, see PlatformSetting).
  static inline std::string clientId;

  // Starts analytics with the client id, the platform's name as the channel, and `version`.
  static void OnDatabaseStart(PlatformPackage plat, const std::string& version);
  // The analytics user: the device's id. Once the map scene has started.
  static void SetUserLogin();
};
