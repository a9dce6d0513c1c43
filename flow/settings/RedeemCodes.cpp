/*
 * Holds one process-wide table of redemption codes behind a lazily filled cache. Table() loads the
 * shipped resource only while that cache is unset, whereas LoadFrom() and Use() replace its
 * content outright. Parse() touches no shared state: it turns text into entries and gathers its
 * complaints in one string, which LoadFrom() sends to the log. LoadFrom() and Use() also hook the
 * cache to the resources' clearing.
 */
#include "flow/settings/RedeemCodes.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/DevLog.h"
#include "engine/Resources.h"

namespace {

// An unset optional means not loaded yet; an empty vector means loaded without entries. A missing
// table is therefore looked for once, not at each Table() call.
std::optional<std::vector<RedeemCode>>& Loaded() {
  static std::optional<std::vector<RedeemCode>> table;
  return table;
}

void ClearLoaded() { Loaded().reset(); }

void Note(std::string& problems, const std::string& what) {
  if (!problems.empty()) problems += "; ";
  problems += what;
}

// Registers the cache with the resources once, so a new resources folder reads its own table.
void WatchResources() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::Resources::AddCacheClearer(&ClearLoaded);
}

}  // namespace

std::vector<RedeemCode> RedeemCodes::Parse(std::string_view text, std::string& problems) {
  std::vector<RedeemCode> out;
  // With exceptions turned off, malformed text yields a discarded value, which the is_object()
  // test below refuses.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("codes") || !j["codes"].is_array()) {
    Note(problems, "the table is not an object with a \"codes\" list");
    return out;
  }
  int index = 0;
  for (const auto& e : j["codes"]) {
    // The index advances before the checks, so skipped entries count too: the third list element
    // is always "entry 2".
    const std::string where = "entry " + std::to_string(index++);
    if (!e.is_object() || !e.contains("code") || !e["code"].is_string() || e["code"].get<std::string>().empty()) {
      Note(problems, where + " has no code");
      continue;
    }
    RedeemCode c;
    c.code = e["code"].get<std::string>();
    const bool goods = e.contains("goods") && e["goods"].is_string() && !e["goods"].get<std::string>().empty();
    const bool hero = e.contains("hero") && e["hero"].is_string() && !e["hero"].get<std::string>().empty();
    // Equal flags mean that both rewards are given or neither is.
    if (goods == hero) {
      Note(problems, where + " needs either goods or a hero");
      continue;
    }
    if (hero) {
      c.reward = SingleReward(e["hero"].get<std::string>(), 1, 1);
    } else {
      // The count is bounded as a long long before the cast to int: 2147483648 is refused here
      // instead of changing its value in the cast.
      if (!e.contains("count") || !e["count"].is_number_integer() || e["count"].get<long long>() <= 0 ||
          e["count"].get<long long>() > 2147483647LL) {
        Note(problems, where + " needs a positive whole count");
        continue;
      }
      c.reward = SingleReward(e["goods"].get<std::string>(), static_cast<int>(e["count"].get<long long>()), 0);
    }
    out.push_back(std::move(c));
  }
  return out;
}

bool RedeemCodes::LoadFrom(std::string_view resourcePath) {
  WatchResources();
  // Set before reading, so Table() has a vector to return even when the text is missing.
  Loaded() = std::vector<RedeemCode>{};
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    engine::DevLog::Error("the redemption code table " + std::string(resourcePath) + " is missing");
    return false;
  }
  std::string problems;
  Loaded() = Parse(*text, problems);
  if (!problems.empty()) engine::DevLog::Error("the redemption code table " + std::string(resourcePath) + ": " + problems);
  // An empty "codes" list is a success, and so is one good entry beside bad ones; a list with only
  // bad entries returns false.
  return !Loaded()->empty() || problems.empty();
}

// The reference points into the cache, so it must not be kept across Reset() or a change of the
// resources folder.
const std::vector<RedeemCode>& RedeemCodes::Table() {
  if (!Loaded()) LoadFrom(kShippedPath);
  return *Loaded();
}

void RedeemCodes::Use(std::vector<RedeemCode> table) {
  WatchResources();
  Loaded() = std::move(table);
}

void RedeemCodes::Reset() { ClearLoaded(); }
