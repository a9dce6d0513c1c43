/*
 * Turns the platform settings text into a PlatformConfig and spreads it to the kit glue. Awake
 * loads the file with the command line's override, Parse checks it, and Apply copies the results
 * into static fields. Problems are gathered into one string and logged together instead of
 * stopping the start. Apply has to run before a kit is started, since the glue reads its id at
 * that moment.
 */
#include "flow/platform/PlatformSetting.h"

#include <nlohmann/json.hpp>

#include "engine/DevLog.h"
#include "engine/Host.h"
#include "engine/Resources.h"
#include "flow/platform/KuaiBaoAddictSDK.h"
#include "flow/platform/TapAddictionSDK.h"
#include "flow/platform/TapDBManager.h"

namespace {

constexpr const char* kSettingsPath = "Settings/Platform";

bool LowerAlnum(std::string_view s, size_t length) {
  if (s.size() != length) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool Digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

void Note(std::string& problems, const std::string& what) {
  if (!problems.empty()) problems += "; ";
  problems += what;
}

std::string ReadString(const nlohmann::json& j, const char* key, std::string& problems) {
  auto it = j.find(key);
  if (it == j.end()) {
    Note(problems, std::string(key) + " is missing");
    return "";
  }
  if (!it->is_string()) {
    Note(problems, std::string(key) + " is not a text");
    return "";
  }
  return it->get<std::string>();
}

}  // namespace

PlatformConfig PlatformConfig::Parse(std::string_view text, std::string_view platformOverride, std::string& problems) {
  PlatformConfig c;
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so takes
  // the branch below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    Note(problems, "the settings are not a JSON object");
    // An empty object lets the reads below go on; each key is then noted as missing and the
    // defaults stay.
    j = nlohmann::json::object();
  }
  const std::string name = ReadString(j, "platform", problems);
  if (auto p = PlatformPackageFromName(name)) {
    c.platform = *p;
  } else if (!name.empty()) {
    Note(problems, "platform \"" + name + "\" is none of taptap, kuaibao, m_4399, special");
  }
  // Applied after the file, so a known name wins and an unknown one keeps the file's choice. With
  // "taptap" in the file, "kuaibao" gives kuaibao, while "foo" leaves taptap and adds a note.
  if (!platformOverride.empty()) {
    if (auto p = PlatformPackageFromName(platformOverride)) {
      c.platform = *p;
    } else {
      Note(problems, "--platform \"" + std::string(platformOverride) + "\" is none of taptap, kuaibao, m_4399, special");
    }
  }
  // The ids are checked for their form only; their values never go to the log.
  c.storeClientId = ReadString(j, "storeClientId", problems);
  // The form check only adds a note; the text read stays in the config. Empty ids are passed over
  // so that a missing key is not noted twice.
  if (!c.storeClientId.empty() && !LowerAlnum(c.storeClientId, 18))
    Note(problems, "storeClientId is not 18 lower-case letters and digits");
  c.secondStoreGameId = ReadString(j, "secondStoreGameId", problems);
  if (!c.secondStoreGameId.empty() && !Digits(c.secondStoreGameId)) Note(problems, "secondStoreGameId is not a number");
  c.analyticsClientId = ReadString(j, "analyticsClientId", problems);
  if (!c.analyticsClientId.empty() && !LowerAlnum(c.analyticsClientId, 16))
    Note(problems, "analyticsClientId is not 16 lower-case letters and digits");
  return c;
}

PlatformConfig PlatformConfig::Load(std::string_view platformOverride) {
  std::string problems;
  auto text = engine::Resources::LoadText(kSettingsPath);
  if (!text) Note(problems, "the file is missing");
  // A missing file is parsed as an empty object, so the log names the file and then the four
  // missing keys, while the override still applies.
  PlatformConfig c = Parse(text ? *text : std::string("{}"), platformOverride, problems);
  if (!problems.empty()) engine::DevLog::Error(std::string("platform settings ") + kSettingsPath + ": " + problems);
  return c;
}

void PlatformSetting::Awake() { Apply(PlatformConfig::Load(engine::Host::options().platform)); }

void PlatformSetting::Apply(const PlatformConfig& config) {
  Platform = config.platform;
  TapAddictionSDK::clientId = config.storeClientId;
  KuaiBaoAddictSDK::gameId = config.secondStoreGameId;
  TapDBManager::clientId = config.analyticsClientId;
}
