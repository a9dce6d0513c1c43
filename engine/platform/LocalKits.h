#pragma once
// The local stand-ins behind Platform (internal to engine/platform).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformKits.h"

namespace engine::localkits {

// Runs `answer` `frames` frames from now in the update phase (0: now).
void Deliver(int frames, std::function<void()> answer);
// Logs a call of a stand-in.
void Record(std::string kit, std::string what, std::vector<std::string> args = {});

std::unique_ptr<StoreLoginKit> MakeStoreLogin(const PlatformKits& kits);
std::unique_ptr<SecondStoreKit> MakeSecondStore(const PlatformKits& kits);
std::unique_ptr<RewardedVideoKit> MakeRewardedVideo(const PlatformKits& kits);
std::unique_ptr<AnalyticsKit> MakeAnalytics(const PlatformKits& kits);
std::unique_ptr<DeviceInfo> MakeDevice(const PlatformKits& kits);

}  // namespace engine::localkits
