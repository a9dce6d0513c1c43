// The game executable: a window by default, or headless with a script of player actions.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ArtInventory.h"
#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "core/services/DevTools.h"
#include "core/services/Util.h"
#include "editor/EditorScene.h"
#include "editor/GameMapEditorSave.h"
#include "engine/DataFolderLock.h"
#include "engine/DevLog.h"
#include "engine/Host.h"
#include "engine/Paths.h"
#include "engine/World.h"
#ifdef KIVA_HAVE_SDL
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "engine/audio/AudioBackend.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace {

// Goes to standard output for --help and to standard error after an unknown option. Nothing ties
// this text to the code, so an option added to parse needs its line here too. As a raw string it
// ends at the first closing bracket followed by a double quote.
const char* kUsage = R"(usage: kiva [options]
  --headless            run without a window
  --script FILE         run a script of player actions; - reads standard input
  --data-dir DIR        folder for save slots and the user file (default: ~/.local/share/kiva)
  --resources DIR       the game's resources folder
  --seed N              seed the random generator (default: the clock)
  --platform NAME       store kit set-up to use (taptap, kuaibao, m_4399, special)
  --editor [ID]         open the scenario editor on scenario ID (default freshmandrama)
                        instead of the start scene; it edits RAW/dramas/ID.txt
  --raw-dir DIR         the folder of raw shipped files the editor writes (default: raw in
                        the data folder)
  --dev                 the developer switch (also KIVA_DEV=1): the map scene's cheat list
                        (Tab) and the script line dev-panel
  --dev-scene NAME      open one developer scene instead of the start scene (implies --dev);
                        list: print their names and exit
  --drama ID            the scenario a developer scene works on
  --area N              the area a developer scene works on
  --list-art            print every picture and sound clip the game asks for, where it is
                        named and whether its file exists; exits 1 when any is missing
  --help                this text

One game runs per data folder: a second one on the same folder exits with 3. The developer
log goes to standard error and to kiva.log in the data folder (kiva.log.1 the one before).

Script lines (blank lines and # comments are ignored):
  frames N | seconds S          advance the game
  click TEXT                    press the one visible button or toggle with this text or name
  click-path A/B                the same by object path (the end of the path must match)
  type TEXT                     type into the focused (or only) input field and submit
  type-into PATH TEXT           the same into the visible input field whose path ends with PATH
  tap-tile X Y | tap-screen SX SY | drag SX1 SY1 SX2 SY2 FRAMES | key NAME
  drag-tile X1 Y1 X2 Y2 FRAMES  drag from one map tile to another
  drag-to-tile SX SY X Y FRAMES drag from a screen point to a map tile
  expect-building X Y STATE [LV]  the building on tile X,Y is in that state (and level)
  expect-no-building X Y        no building stands on tile X,Y
  expect-hero NAME LV EXP       the player's hero named NAME is at level LV with EXP experience
  damage-tile X Y HP            the building on tile X,Y loses HP hit points (fewer than it has)
  set-date Y M W                the calendar jumps to that date (no round played)
  totem-aura X Y AURA           the totem on tile X,Y gains aura as from sacrifices (full: a level)
  shop-offer X Y ID             the totem on tile X,Y offers row ID of the shop offer table first
  set-slider NAME VALUE         move the visible slider with this name (or path end) to VALUE
  slide PATH VALUE              drag the handle of the visible slider whose path ends with PATH
                                to VALUE (the transport page's rows are named by goods id:
                                slide wood/slider 100)
  capture-totem X Y TRIBE       the totem on tile X,Y is captured by that tribe, as after a siege
  expect-road X Y PIECE         the road on tile X,Y shows that piece (p1ud, sd_w, ...; none)
  expect-weather NAME           the weather effect shown (rain, bigSnow, ...; none)
  expect-figures KIND N         N figures of KIND are shown (HouseMan, FieldMan, MarketMan,
                                AnimalActor, TotemMan, TreeMan, StoneMan, WalkMan; all)
  expect-props winter|plain     every scenery prop shows its winter picture (or none does)
  expect-minimap X Y TRIBE      the minimap icon of the totem on X,Y has that tribe's colour
  expect-minimap-icons N        the minimap shows N icons
  spawn-troop TYPE X Y SOLDIERS PARTY
                                a new troop of TYPE (infantry, bowman, ...) with SOLDIERS for
                                tribe PARTY (Player, Party1, ...) on the free tile X,Y, led by
                                a free hero of the tribe
  expect-troop X Y SOLDIERS|none
                                a troop of SOLDIERS stands on X,Y, its view there with its bar
                                showing SOLDIERS; none: no troop record or view on the tile
  fbx-damage X Y NUM            a damage number rising from tile X,Y
  relation TRIBE VALUE [allied] the player's relation with TRIBE (Party1, ...) becomes VALUE
                                (0 to 100), allied or not
  expect-slot X Y INDEX N [hiring|idle]
                                slot INDEX of the barracks on X,Y holds N soldiers (and recruits)
  finish-scenario ID            the user file records scenario ID as finished (opens the next one)
  wheel SX SY N                 turn the mouse wheel N notches over a screen point (+ in, - out)
  key-down NAME | key-up NAME   hold a key down, let it go
  mouse-down BUTTON X Y         the mouse moves to tile X,Y and presses BUTTON (left, right,
                                middle); it stays held until mouse-up
  hover-tile X Y                the mouse moves to tile X,Y, its buttons held as they are
  mouse-up BUTTON               BUTTON is let go where the mouse is
  expect TEXT | expect-not TEXT some visible text contains TEXT (or none does)
  expect-text PATH TEXT         the visible text at the end of PATH shows exactly TEXT
  dump                          print the visible controls (and the map's road pieces)
  screenshot FILE               PNG of the frame (window only)
  dev-panel NAME [TRIBE]        open a dialog no game screen reaches, for TRIBE where it asks
                                for one (only with --dev)
  quit
In the window, where frames take real time, click, click-path, expect and expect-not wait up
to 5 seconds for what they look for (a panel may still be opening or closing). Headless frames
are drawn only when a line looks at the screen (expect, expect-not, expect-text, dump,
screenshot).
)";

// The exit code of a game started on a data folder another running game holds.
constexpr int kExitAlreadyRunning = 3;

// What parse reads from the command line, for main and runGame to act on. An empty string means
// that the option was not given: an empty script plays until the game ends, and an empty rawDir
// falls back to a folder inside the data folder.
struct Options {
  bool headless = false;
  bool listArt = false;
  bool editor = false;
  std::string editorId;
  bool dev = false;
  std::string devScene;
  devtools::SceneArgs devArgs;
  std::string rawDir;
  std::string script;
  engine::HostOptions host;
};

// Reads the words from left to right; when an option is given twice the later value wins. On a
// wrong option it prints the reason itself and returns nothing, which main turns into exit code 2.
std::optional<Options> parse(int argc, char** argv) {
  Options o;
  // Set before the loop so that --resources can replace it.
  o.host.resources = KIVA_DEFAULT_RESOURCES;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the word after the option as its value, whatever it looks like, and moves i past it so
    // that the loop doesn't read it as an option. When the option is the last word there is
    // nothing to take, and it fails with out unchanged.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        std::cerr << "kiva: " << a << " needs a value\n";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      // Ends the process at once, before the host is initialised or the data folder is locked.
      // Words after --help are not looked at.
      std::exit(0);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--editor") {
      // With "--editor --dev" the id stays empty and --dev is read as an option in the next turn;
      // with "--editor abc" the id is abc.
      o.editor = true;
      // The id is optional: the next word, unless it is another option.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.editorId = args[++i];
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--dev-scene") {
      if (!value(o.devScene)) return std::nullopt;
      // A developer scene switches the developer mode on by itself, so --dev need not be given as
      // well.
      o.dev = true;
    } else if (a == "--drama") {
      if (!value(o.devArgs.dramaId)) return std::nullopt;
    } else if (a == "--area") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // The whole word has to be a number: "3x" stops at the x and is refused, an empty word or
      // one too large for an int sets ec, and "-1" parses but falls to the last test.
      if (ec != std::errc() || end != v.data() + v.size() || n < 0) {
        std::cerr << "kiva: --area needs a whole number of 0 or more\n";
        return std::nullopt;
      }
      o.devArgs.area = n;
    } else if (a == "--raw-dir") {
      if (!value(o.rawDir)) return std::nullopt;
    } else if (a == "--list-art") {
      o.listArt = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.host.dataDir = v;
    } else if (a == "--resources") {
      if (!value(v)) return std::nullopt;
      o.host.resources = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      // strtoull stops at the first character that is no digit, so "12a" leaves end on the a and
      // is refused. An empty word would leave end on the terminator and pass as 0, hence its own
      // test.
      if (v.empty() || *end) {
        std::cerr << "kiva: --seed needs a number\n";
        return std::nullopt;
      }
      o.host.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--platform") {
      if (!value(o.host.platform)) return std::nullopt;
    } else {
      // The usage goes to standard error here, which keeps standard output free for what a script
      // prints.
      std::cerr << "kiva: unknown option " << a << "\n" << kUsage;
      return std::nullopt;
    }
  }
  return o;
}

// Runs the script given by the options, or plays until the window closes.
int runGame(const Options& o) {
  // A developer scene wins over the editor, and the editor over the start scene. The scene is
  // loaded by name, so main has to register the editor or developer scene before it calls this.
  engine::World::LoadScene(!o.devScene.empty() ? devtools::EngineSceneName(o.devScene)
                           : o.editor         ? "editor"
                                              : "start");
  if (o.script.empty()) {
    engine::Host::Run();
    return 0;
  }
  // A script file that is really named "-" has to be given as "./-".
  if (o.script == "-") return RunHeadlessScript(std::cin, std::cout, std::cerr);
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "kiva: cannot read script " << o.script << "\n";
    // The same code as for wrong options, so a caller can tell an unreadable script from one with
    // a failing line, which gives 1.
    return 2;
  }
  return RunHeadlessScript(in, std::cout, std::cerr);
}

}  // namespace

// Order matters here: options, host, folder lock, log, scenes, and the backend last. The exit code
// is 2 for wrong options, ids, scene names or an unreadable script, 3 when the data folder is in
// use, and 1 for missing art, no window or a failing script line.
int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  // parse has already printed the reason.
  if (!options) return 2;
  // Hands over the folders from the command line, so it comes before the first use of
  // engine::Paths below.
  engine::Host::Init(options->host);
  // A look at the shipped data only: no game runs, so the data folder is not locked.
  if (options->listArt) return kiva::art::Print(kiva::art::Gather(), std::cout) == 0 ? 0 : 1;

  // One game per data folder: the lock lives as long as this process.
  static engine::DataFolderLock folderLock;
  // Filled by Acquire and shown only when the lock is unavailable.
  std::string lockWhy;
  switch (folderLock.Acquire(engine::Paths::PersistentDataPath(), &lockWhy)) {
    case engine::DataFolderLock::Result::Locked:
      break;
    // Leaves before the log file is opened and the temporary files are cleared, since those belong
    // to the game that holds the folder.
    case engine::DataFolderLock::Result::AlreadyRunning: {
      // Names the folder so that the player can see which one is taken. One string serves both
      // standard error and the message box.
      const std::string text = std::string(engine::DataFolderLock::kAlreadyRunningText) + " (" +
                               engine::Paths::PersistentDataPath().string() + ")";
      std::cerr << "kiva: " << text << "\n";
#ifdef KIVA_HAVE_SDL
      // Started from a desktop, nobody reads standard error: the player sees it in a box.
      if (!options->headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "kiva", text.c_str(), nullptr);
#endif
      return kExitAlreadyRunning;
    }
    // Failing to get a lock for another reason is no proof of a second game, so this only warns
    // and goes on.
    case engine::DataFolderLock::Result::Unavailable:
      std::cerr << "kiva: " << lockWhy << "; playing without the lock\n";
      break;
  }

  // The developer log: standard error and the data folder's own small file.
  engine::DevLog::EnableStandardError(true);
  std::string logWhy;
  // A log file that can't be opened doesn't stop the game: the reason is printed, and the log
  // still goes to standard error.
  if (!engine::DevLog::OpenFile(engine::Paths::PersistentDataPath() / engine::DevLog::kFileName,
                                engine::DevLog::kDefaultFileLimit, &logWhy))
    std::cerr << "kiva: " << logWhy << "\n";

  // The editor's raw files: --raw-dir, or "raw" in the data folder.
  engine::Paths::SetStreamingAssetsPath(options->rawDir.empty() ? engine::Paths::PersistentDataPath() / "raw"
                                                                : std::filesystem::path(options->rawDir));
  kiva::SetUpGame();
  if (options->editor) {
    // The id becomes a file name under the raw folder (ID.txt), which is why its characters are
    // limited. An empty id skips the test and is passed on as it is, since --editor may stand
    // alone.
    if (!options->editorId.empty() && !GameMapEditorSave::ValidId(options->editorId)) {
      std::cerr << "kiva: --editor needs a scenario id of letters, digits, _ and -\n";
      return 2;
    }
    editorscene::RegisterEditorScene(options->editorId);
  }
  // Either the option or the environment is enough. The call is made in both cases, so the switch
  // is also set explicitly to off.
  devtools::SetEnabled(options->dev || devtools::EnvironmentAsks());
  devtools::SetArgs(options->devArgs);
  // "list" is taken as a request before names are looked up, so a scene of that name could not be
  // opened. This runs after the lock, so listing on a folder in use exits with 3 as well.
  if (options->devScene == "list") {
    for (const auto& e : devtools::Scenes()) std::cout << e.name << "  " << e.what << "\n";
    return 0;
  }
  if (!options->devScene.empty()) {
    // An unknown name is refused here, before runGame would try to load a scene that nobody
    // registered.
    const devtools::SceneEntry* scene = devtools::FindScene(options->devScene);
    if (!scene) {
      std::cerr << "kiva: no developer scene " << options->devScene << " (--dev-scene list names them)\n";
      return 2;
    }
    // Registered under the name that runGame works out from the same option, so both places have
    // to go through EngineSceneName.
    engine::World::RegisterScene(devtools::EngineSceneName(scene->name), scene->build);
  }
  // Temporary files of saves cut short by an earlier run; only the game that holds the data
  // folder may clear them (keep this after anything that checks the folder is ours).
  Util::RemoveLeftoverTempFiles();

  if (options->headless) {
    // The host gets only a pointer to this local object, so the game has to be over and the world
    // reset before the block ends.
    engine::HeadlessBackend backend;
    engine::Host::SetBackend(&backend);
    // The result is kept rather than returned at once, so that the save and the clean-up below
    // also happen after a failing script.
    const int rc = runGame(*options);
    Util::FinishSave();  // a save on its way to the disk lands before the game ends
    // The scene's objects go before the engine's registries do, as in a window.
    engine::World::Reset();
    return rc;
  }
#ifdef KIVA_HAVE_SDL
  std::string error;
  // Comes back null when no window can be made, with the reason in error.
  auto backend = engine::SdlBackend::Create(engine::SdlBackendOptions{}, error);
  if (!backend) {
    std::cerr << "kiva: cannot open a window: " << error << "\n"
              << "Run with --headless to play without a display.\n";
    // There is no silent fall back to headless; the player has to ask for it.
    return 1;
  }
  std::string audioError;
  // Sound is optional: without a mixer the game goes on and only the log tells why it is silent.
  if (auto mixer = engine::SdlAudio::Create(&audioError)) {
    // Ownership of the mixer passes to the audio code, unlike the window backend, which main
    // keeps.
    engine::SetAudioBackend(std::move(mixer));
  } else {
    engine::DevLog::Log("sounds are silent: " + audioError);
  }
  // The unique owner stays in main, so the backend outlives both the run and the reset of the
  // world below.
  engine::Host::SetBackend(backend.get());
  const int rc = runGame(*options);
  // The same order as in the headless branch: finish the save, then drop the scene's objects while
  // the backend still exists.
  Util::FinishSave();
  engine::World::Reset();
  return rc;
#else
  // Reached only without --headless. Listing art or developer scenes needs no backend and has
  // returned before this point, so both work in such a build too.
  std::cerr << "kiva: this build has no window backend; run with --headless\n";
  return 1;
#endif
}
