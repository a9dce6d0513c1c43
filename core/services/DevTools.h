#pragma once
// The developer switch and what only it opens: developer scenes (`kiva --dev-scene NAME`) and
// dialogs no player screen reaches (the driver's `dev-panel NAME [TRIBE]`). `--dev` or KIVA_DEV=1
// turns the switch on; no save, setting or screen does, so a normal run has none of it.
#include <functional>
#include <string>
#include <vector>

namespace devtools {

// Whether this run is a developer's (`--dev`, KIVA_DEV=1 or a developer scene).
bool Enabled();
void SetEnabled(bool on);
// True when the environment asks for the switch: KIVA_DEV set to "1".
bool EnvironmentAsks();

// What the command line gives a developer scene.
struct SceneArgs {
  std::string dramaId;  // --drama ID (empty: the scene's own default)
  int area = -1;        // --area N (-1: none given)
};
const SceneArgs& Args();
void SetArgs(SceneArgs args);

struct SceneEntry {
  std::string name;
  std::string what;              // one line for `--dev-scene list`
  std::function<void()> build;   // builds the scene's objects in an empty world
};
// Registers (or replaces) a developer scene; the game registers them at start-up.
void RegisterScene(std::string name, std::string what, std::function<void()> build);
const SceneEntry* FindScene(const std::string& name);
// Every developer scene, sorted by name.
std::vector<SceneEntry> Scenes();
// The engine's scene name of a developer scene.
std::string EngineSceneName(const std::string& name);

// A dialog no game path opens. `open` gets the tribe named on the driver's line (may be empty)
// and returns false with the reason when it cannot open.
using PanelOpener = std::function<bool(const std::string& tribe, std::string& error)>;
void RegisterPanel(std::string name, std::string what, PanelOpener open);
// Opens one; false with the reason (unknown name, switch off, the opener's own refusal).
bool OpenPanel(const std::string& name, const std::string& tribe, std::string& error);
// Every developer dialog's name and line, sorted by name.
std::vector<std::pair<std::string, std::string>> Panels();

}  // namespace devtools
