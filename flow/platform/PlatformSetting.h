#pragma once
// The build's store platform and the kits' ids. They are settings, not code: the shipped file
// "Settings/Platform" (JSON) gives them and the command line's --platform NAME overrides the
// platform. The file:
//   { "platform": "special", "storeClientId": "<18 lower-case letters and digits>",
//     "secondStoreGameId": "<digits>", "analyticsClientId": "<16 lower-case letters and digits>" }
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "flow/platform/PlatformPackage.h"

struct PlatformConfig {
  PlatformPackage platform = PlatformPackage::special;
  std::string storeClientId;
  std::string secondStoreGameId;
  std::string analyticsClientId;

  // Reads the shipped file; a non-empty `platformOverride` replaces its platform. What is
  // missing or malformed is reported to the developer log (by key, never by value) and keeps
  // the default.
  static PlatformConfig Load(std::string_view platformOverride);
  // Reads the settings text itself (for Load and tests); problems are appended to `problems`.
  static PlatformConfig Parse(std::string_view json, std::string_view platformOverride, std::string& problems);
};

// A component of the start scene's object: the platform the start page starts kits for. It is
// read from the settings when the object wakes, which also hands the ids to the kit glue.
class PlatformSetting : public engine::Behaviour {
 public:
  PlatformPackage Platform = PlatformPackage::special;

  void Awake() override;
  // Takes the settings: the platform here, the ids into the kit glue.
  void Apply(const PlatformConfig& config);
};
