/*
 * Keeps the developer switch, the scene arguments and two registries, one of scenes and one of
 * dialogs, for the whole run. Registering a name again replaces its entry, and the sorted maps
 * give the listings their order. OpenPanel refuses while the switch is off, whereas registering
 * and listing work either way.
 */
#include "core/services/DevTools.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace devtools {
namespace {

bool gEnabled = false;
SceneArgs gArgs;

// Built on the first call, so a registration made during static initialisation still finds a map.
std::map<std::string, SceneEntry>& scenes() {
  static std::map<std::string, SceneEntry> m;
  return m;
}

struct PanelEntry {
  std::string what;
  PanelOpener open;
};
std::map<std::string, PanelEntry>& panels() {
  static std::map<std::string, PanelEntry> m;
  return m;
}

}  // namespace

bool Enabled() { return gEnabled; }
void SetEnabled(bool on) { gEnabled = on; }

bool EnvironmentAsks() {
  const char* v = std::getenv("KIVA_DEV");
  return v && std::string(v) == "1";
}

const SceneArgs& Args() { return gArgs; }
void SetArgs(SceneArgs args) { gArgs = std::move(args); }

void RegisterScene(std::string name, std::string what, std::function<void()> build) {
  // The entry copies the name first, because the next line moves it into the key.
  SceneEntry e{name, std::move(what), std::move(build)};
  scenes()[std::move(name)] = std::move(e);
}

const SceneEntry* FindScene(const std::string& name) {
  auto it = scenes().find(name);
  // The pointer stays valid while other scenes are registered, since map nodes don't move;
  // registering the same name overwrites the entry behind it.
  return it == scenes().end() ? nullptr : &it->second;
}

std::vector<SceneEntry> Scenes() {
  std::vector<SceneEntry> out;
  for (const auto& [name, e] : scenes()) out.push_back(e);
  return out;
}

std::string EngineSceneName(const std::string& name) { return "dev:" + name; }

void RegisterPanel(std::string name, std::string what, PanelOpener open) {
  panels()[std::move(name)] = PanelEntry{std::move(what), std::move(open)};
}

bool OpenPanel(const std::string& name, const std::string& tribe, std::string& error) {
  if (!gEnabled) {
    error = "dev-panel works only in a developer run (--dev or KIVA_DEV=1)";
    return false;
  }
  auto it = panels().find(name);
  if (it == panels().end()) {
    std::string known;
    for (const auto& [n, e] : panels()) known += (known.empty() ? "" : ", ") + n;
    error = "no developer dialog named " + name + (known.empty() ? "" : " (there are: " + known + ")");
    return false;
  }
  return it->second.open(tribe, error);
}

std::vector<std::pair<std::string, std::string>> Panels() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, e] : panels()) out.emplace_back(name, e.what);
  return out;
}

}  // namespace devtools
