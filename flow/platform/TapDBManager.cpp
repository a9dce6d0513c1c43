/*
 * Passes the start and the user to the analytics kit; PlatformSetting::Apply must have set
 * clientId before OnDatabaseStart.
 */
#include "flow/platform/TapDBManager.h"

#include "engine/platform/PlatformKits.h"

void TapDBManager::OnDatabaseStart(PlatformPackage plat, const std::string& version) {
  engine::Platform::Analytics().Start(clientId, std::string(PlatformPackageName(plat)), version);
}

void TapDBManager::SetUserLogin() { engine::Platform::Analytics().SetUser(engine::Platform::Device().DeviceId()); }
