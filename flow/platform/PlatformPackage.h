#pragma once
#include <optional>
#include <string_view>

// The store platform a build is made for. The member's name is the analytics channel.
enum class PlatformPackage : int {
  taptap = 0,   // the store's login kit and its real-name anti-addiction kit
  kuaibao = 1,  // the second store's anti-addiction kit
  m_4399 = 2,   // no kit
  special = 3,  // no kit; the desktop build
};

// "taptap", "kuaibao", "m_4399", "special"; "" for a value that names no member.
std::string_view PlatformPackageName(PlatformPackage p);
// The member with this name, or none.
std::optional<PlatformPackage> PlatformPackageFromName(std::string_view name);
