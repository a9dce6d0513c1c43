/*
 * Runs short command scripts through RunHeadlessScript and checks its exit code, its two output
 * streams and the counters that the screen's listeners raise. The fixture starts a host on a
 * headless backend and asks for the scene "start", which is built once a script runs, so a test
 * can still change what Build will make. World, Input, EventSystem, Host and the driver's tile
 * lookup are shared by the whole process, so they are put back after each test. A test may call
 * Run several times, and each call carries on with the screen the last one left. The last test
 * swaps the small screen for the game's own start scene and plays the shipped scripts on it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>

#include "app/HeadlessDriver.h"
#include "support/TestHost.h"
#include "app/GameSetup.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// When the press and the release of a control arrive.
struct PressClock : Behaviour, IPointerDownHandler, IPointerUpHandler {
  // -1 means no press or release has arrived. Each new press overwrites the last, so after several
  // clicks the values belong to the latest one.
  double downAt = -1, upAt = -1;
  int downFrame = -1, upFrame = -1;
  void OnPointerDown(const PointerEventData&) override {
    downAt = World::Clock();
    downFrame = Time::frameCount;
  }
  void OnPointerUp(const PointerEventData&) override {
    upAt = World::Clock();
    upFrame = Time::frameCount;
  }
};

// With both anchors and the pivot at (0, 0), sizeDelta is the full size and r.x, r.y place the
// box's corner. okBtn at {200, 400, 140, 60} therefore has its centre at (270, 430), the point the
// tap tests use. Moving a box means changing those numbers too.
GameObject* Box(const std::string& name, GameObject* parent, Rect r) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->sizeDelta = {r.w, r.h};
  rt->SetAnchoredPosition({r.x, r.y});
  // The image gives the box a surface the pointer can hit; the modal's mask covers the button with
  // nothing more than this.
  go->AddComponent<Image>();
  return go;
}

// The text sits on a child object stretched over its parent, so finding a control by its label
// means looking below the control itself.
void Label(GameObject* parent, const std::string& text) {
  auto* go = GameObject::Create("label", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetMargins(0, 0, 0, 0);
  go->AddComponent<Text>()->text = text;
}

// What the wheel did in each frame, and where the mouse was.
struct WheelLog : Behaviour {
  // Both point into the fixture, because the component belongs to the scene while the tests read
  // the results after the script has ended.
  std::vector<float>* turns = nullptr;
  Vec2* at = nullptr;
  void Update() override {
    // Frames without a turn are skipped, so the list has one entry for each frame in which the
    // wheel moved.
    if (Input::mouseScrollDelta() == 0 || !turns || !at) return;
    turns->push_back(Input::mouseScrollDelta());
    *at = Input::mousePosition();
  }
};

// A small start screen built by the test: a title, buttons (two with one label), a disabled
// button, a name field, slot buttons under box/s1 and box/s2, and a list to drag.
class HeadlessDriverTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  // Run does not empty these. A test that looks for a message after an earlier failure has to
  // clear them first, or the old text could satisfy the search.
  std::ostringstream out, err;
  std::filesystem::path dataDir;
  // Read by Build, so it must be set before the first Run of a test.
  bool withModal = false;
  int okClicks = 0, slot1 = 0, slot2 = 0, dragBegins = 0, dragEnds = 0;
  std::vector<std::string> submitted;
  std::vector<float> wheelTurns;
  Vec2 wheelAt{};

  // Some tests also call this by hand, after TearDown, to get a fresh screen. It leaves the
  // streams and the counters as they are.
  void SetUp() override {
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    // The process id keeps test processes that run side by side out of each other's folder.
    dataDir = std::filesystem::temp_directory_path() / ("kiva-driver-" + std::to_string(::getpid()));
    testhost::Start(dataDir, backend);
    World::RegisterScene("start", [this] { Build(); });
    // This only asks for the scene. Build runs later, inside the script's run, which is why
    // setting withModal after SetUp still takes effect.
    World::LoadScene("start");
  }

  void TearDown() override {
    // The lookup is static and would outlive the test that set it; the "no map is shown" case
    // needs it empty.
    HeadlessDriver::SetTileToScreen({});
    // The backend is a member of the fixture, so the host must let go of it before the fixture is
    // destroyed.
    Host::SetBackend(nullptr);
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    std::filesystem::remove_all(dataDir);
  }

  void Build() {
    auto* wheel = GameObject::Create("wheelLog")->AddComponent<WheelLog>();
    wheel->turns = &wheelTurns;
    wheel->at = &wheelAt;
    GameObject* canvas = GameObject::Create("Title");
    canvas->AddComponent<Canvas>();
    GameObject* title = Box("title", canvas, {20, 800, 500, 100});
    title->AddComponent<Text>()->text = "Tribe title";
    GameObject* ok = Box("okBtn", canvas, {200, 400, 140, 60});
    ok->AddComponent<Button>()->onClick.AddListener([this] { ++okClicks; });
    ok->AddComponent<PressClock>();
    Label(ok, "OK");
    Label(Box("twinA", canvas, {0, 300, 100, 50}), "Same");
    Label(Box("twinB", canvas, {400, 300, 100, 50}), "Same");
    GameObject* locked = Box("lockedBtn", canvas, {0, 200, 100, 50});
    locked->AddComponent<Button>()->interactable = false;
    Label(locked, "Locked");
    canvas->Find("twinA")->AddComponent<Button>();
    canvas->Find("twinB")->AddComponent<Button>();
    auto* field = Box("nameIpf", canvas, {100, 600, 300, 60})->AddComponent<InputField>();
    // Fills in the starting text without telling listeners, so that replacing it can be told from
    // adding to it.
    field->SetTextWithoutNotify("old");
    field->onSubmit.AddListener([this](const std::string& t) { submitted.push_back(t); });
    // Both slot buttons are named btn: the path "btn" matches two controls, while "s1/btn" matches
    // one.
    GameObject* box = GameObject::Create("box", canvas);
    Box("btn", GameObject::Create("s1", box), {0, 100, 50, 50})->AddComponent<Button>()->onClick.AddListener([this] { ++slot1; });
    Box("btn", GameObject::Create("s2", box), {60, 100, 50, 50})->AddComponent<Button>()->onClick.AddListener([this] { ++slot2; });
    GameObject* list = Box("list", canvas, {300, 0, 200, 200});
    auto* scroll = list->AddComponent<ScrollRect>();
    // The content is 500 high in a list of 200, running from -300 to 200, so there are 300 units
    // to scroll and a drag has something to move.
    scroll->SetContent(Box("content", list, {0, -300, 200, 500}));
    scroll->onBeginDrag.AddListener([this] { ++dragBegins; });
    scroll->onEndDrag.AddListener([this] { ++dragEnds; });
    if (withModal) {
      GameObject* modal = GameObject::Create("Modal");
      modal->AddComponent<Canvas>();
      // Fully transparent, yet it still takes the pointer over the whole 540 by 960 area, so the
      // controls below it stay visible but covered.
      Box("mask", modal, {0, 0, 540, 960})->GetComponent<Image>()->color = Color::Clear();
    }
  }

  // Returns 0 when the script reaches its end or a quit, and 1 when a line fails.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return RunHeadlessScript(in, out, err);
  }
  // Looks the button up by path on each call, so the scene must already have been built by a Run.
  PressClock* okClock() { return World::Find("Title/okBtn")->GetComponent<PressClock>(); }
};

// The script has no frames line before the dump, so the driver itself has to let the scene come
// up. Each dump line holds kind, path, quoted text and state, split by tabs, with "-" as the state
// of a plain text.
TEST_F(HeadlessDriverTest, DumpWaitsForTheSceneAndListsItsControls) {
  EXPECT_EQ(Run("dump\nquit\n"), 0) << err.str();
  const std::string dump = out.str();
  EXPECT_NE(dump.find("Text\tTitle/title\t\"Tribe title\"\t-\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Button\tTitle/okBtn\t\"OK\"\tinteractable\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Button\tTitle/lockedBtn\t\"Locked\"\tdisabled\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("InputField\tTitle/nameIpf\t\"old\"\tinteractable\n"), std::string::npos) << dump;
  EXPECT_TRUE(err.str().empty());
}

TEST_F(HeadlessDriverTest, AFailingLineStopsWithItsNumberTheReasonAndADump) {
  struct Case {
    const char* script;
    int line;
    const char* reason;
  };
  // Line numbers count comments and blank lines, as the third line of the "s3/btn" script shows.
  // Arguments are checked before the state of the game: month 13 is reported as out of range,
  // while a valid date gets as far as "no game is being played".
  const Case cases[] = {
      {"frames 2\nclick Nope\nclick OK\n", 2, "no visible, interactable button or toggle with the text or name \"Nope\""},
      {"click Same\n", 1, "2 controls with the text or name \"Same\": Title/twinA, Title/twinB"},
      {"click Locked\n", 1, "Button Title/lockedBtn is not interactable"},
      {"# a comment\n\nclick-path s3/btn\n", 3, "no visible, interactable button or toggle whose path ends with \"s3/btn\""},
      {"click-path btn\n", 1, "2 controls whose path ends with \"btn\""},
      {"expect Nothing here\n", 1, "no visible text contains \"Nothing here\""},
      {"expect-not Tribe\n", 1, "a visible text contains \"Tribe\": \"Tribe title\""},
      {"frames many\n", 1, "expected frames N"},
      {"seconds -1\n", 1, "expected seconds S"},
      {"jump 3\n", 1, "unknown command \"jump\""},
      {"tap-tile 1 2\n", 1, "no map is shown"},
      {"tap-tile 1 x\n", 1, "expected tap-tile X Y"},
      {"screenshot shot.png\n", 1, "headless"},
      {"drag 1 2 3\n", 1, "expected drag SX1 SY1 SX2 SY2 FRAMES"},
      {"drag 1 2 3 4 0\n", 1, "at least one whole frame"},
      {"key\n", 1, "expected key NAME"},
      {"wheel 1 2\n", 1, "expected wheel SX SY NOTCHES"},
      {"wheel 1 2 0\n", 1, "wheel turns by 1 to 100 notches"},
      {"wheel 1 2 101\n", 1, "wheel turns by 1 to 100 notches"},
      {"damage-tile 1 2\n", 1, "expected damage-tile X Y HP"},
      {"damage-tile 1 2 0\n", 1, "expected damage-tile X Y HP"},
      {"damage-tile 1 2 30\n", 1, "no item stands on tile (1, 2)"},
      {"set-date 1 13 1\n", 1, "a month 1 to 12 and a week 1 to 4"},
      {"set-date 1 3 5\n", 1, "a month 1 to 12 and a week 1 to 4"},
      {"set-date 1 3 1\n", 1, "no game is being played"},
      {"totem-aura 1 2 0\n", 1, "expected totem-aura X Y AURA"},
      {"totem-aura 1 2 x\n", 1, "expected totem-aura X Y AURA"},
      {"totem-aura 1 2 50\n", 1, "no item stands on tile (1, 2)"},
      {"shop-offer 1 2\n", 1, "expected shop-offer X Y ID"},
      {"shop-offer 1 2 x\n", 1, "expected shop-offer X Y ID"},
      {"shop-offer 1 2 3\n", 1, "no item stands on tile (1, 2)"},
      {"expect-no-building 1\n", 1, "expected expect-no-building X Y"},
      {"set-slider amount\n", 1, "expected set-slider NAME VALUE"},
      {"set-slider amount many\n", 1, "expected set-slider NAME VALUE"},
      {"set-slider amount 3\n", 1, "no visible slider \"amount\""},
      {"expect-no-building 1 y\n", 1, "expected expect-no-building X Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Every case gets a new screen, so a click or focus from one script cannot change the outcome
    // of the next.
    TearDown();
    SetUp();
    out.str("");
    err.str("");
    EXPECT_EQ(Run(c.script), 1);
    const std::string e = err.str();
    EXPECT_NE(e.find("line " + std::to_string(c.line) + ": "), std::string::npos) << e;
    EXPECT_NE(e.find(c.reason), std::string::npos) << e;
    EXPECT_NE(e.find("--- visible UI\n"), std::string::npos) << e;
    EXPECT_NE(e.find("Button\tTitle/okBtn"), std::string::npos) << "the dump follows";
    EXPECT_EQ(okClicks, 0) << "nothing after the failing line runs";
  }
}

// A path matches by whole names from its end: "title" finds Title/title, but "itle" does not. The
// text must be equal, so "Tribe" fails here although a plain expect accepts it as a part.
TEST_F(HeadlessDriverTest, ExpectTextReadsOneControlByItsPathAndWantsTheWholeText) {
  EXPECT_EQ(Run("expect-text title Tribe title\nexpect-text Title/title Tribe title\n"), 0) << err.str();
  struct Case {
    const char* line;
    const char* reason;
  };
  for (Case c : {Case{"expect-text title Tribe", "shows \"Tribe title\", not \"Tribe\""},
                 Case{"expect-text itle Tribe title", "no visible text at \"itle\""},
                 Case{"expect-text title", "expected expect-text PATH TEXT"}}) {
    err.str("");
    EXPECT_EQ(Run(std::string(c.line) + "\n"), 1) << c.line;
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << c.line << "\n" << err.str();
  }
}

TEST_F(HeadlessDriverTest, TheWheelTurnsInOneFrameOverTheGivenPoint) {
  EXPECT_EQ(Run("wheel 120 340 -3\nframes 2\nwheel 50 60 2\n"), 0) << err.str();
  // Each command arrives as one whole turn, not spread over frames, and the two idle frames
  // between them add nothing.
  EXPECT_EQ(wheelTurns, (std::vector<float>{-3, 2}));
  EXPECT_FLOAT_EQ(wheelAt.x, 50);
  EXPECT_FLOAT_EQ(wheelAt.y, 60);
}

TEST_F(HeadlessDriverTest, AClickIsAShortTapPressedInOneFrameAndReleasedInTheNext) {
  EXPECT_EQ(Run("click OK\nclick-path s1/btn\nclick okBtn\n"), 0) << err.str();
  // Two of the three clicks reach this button, one by its label "OK" and one by its object name
  // okBtn.
  EXPECT_EQ(okClicks, 2);
  EXPECT_EQ(slot1, 1);
  EXPECT_EQ(slot2, 0);
  EXPECT_EQ(okClock()->upFrame, okClock()->downFrame + 1);
  // At 60 frames a second, one frame lasts about 0.017 s, well below the bound.
  EXPECT_LT(okClock()->upAt - okClock()->downAt, 0.15);
}

TEST_F(HeadlessDriverTest, AControlUnderADialogIsReportedAsCovered) {
  withModal = true;
  EXPECT_EQ(Run("click OK\n"), 1);
  EXPECT_NE(err.str().find("Button Title/okBtn is covered by Modal/mask"), std::string::npos) << err.str();
  EXPECT_EQ(okClicks, 0);
}

TEST_F(HeadlessDriverTest, TypeFocusesTheOnlyFieldReplacesItsTextAndSubmits) {
  // One space ends the command word and the rest is kept untrimmed, so three spaces after "type"
  // enter a text of two. The second line replaces "Bold name" rather than adding to it.
  EXPECT_EQ(Run("type Bold name\ntype   \n"), 0) << err.str();
  EXPECT_EQ(submitted, (std::vector<std::string>{"Bold name", "  "}));
  EXPECT_EQ(World::Find("Title/nameIpf")->GetComponent<InputField>()->text(), "  ");
}

TEST_F(HeadlessDriverTest, TilesAreTappedWhereTheMapSaysTheyAre) {
  HeadlessDriver::SetTileToScreen([](int x, int y) -> std::optional<Vec2> {
    if (x == 3 && y == 4) return Vec2{270, 430};  // the OK button's centre
    return std::nullopt;
  });
  EXPECT_EQ(Run("tap-tile 3 4\n"), 0) << err.str();
  EXPECT_EQ(okClicks, 1);
  // The lookup answers nullopt for this tile, which must end the script with an error naming the
  // tile instead of tapping somewhere.
  EXPECT_EQ(Run("tap-tile 9 9\n"), 1);
  EXPECT_NE(err.str().find("tile (9, 9)"), std::string::npos) << err.str();
}

TEST_F(HeadlessDriverTest, FramesSecondsDragsAndQuit) {
  // Gets the scene loaded first, so that the frames spent waiting for it stay out of the count.
  EXPECT_EQ(Run("frames 1\n"), 0);
  const int before = Time::frameCount;
  EXPECT_EQ(Run("frames 5\nseconds 0.5\n"), 0) << err.str();
  // 5 frames plus half a second at 60 frames a second, which is 30, make 35.
  EXPECT_EQ(Time::frameCount - before, 35);

  // Both ends lie inside the list, which spans 300 to 500 across and 0 to 200 up. Four frames of
  // movement still count as a single drag.
  EXPECT_EQ(Run("drag 400 50 400 190 4\n"), 0) << err.str();
  EXPECT_EQ(dragBegins, 1);
  EXPECT_EQ(dragEnds, 1);

  // The last line would fail if it ran, so the result 0 shows that quit ends the script at once.
  EXPECT_EQ(Run("tap-screen 270 430\nquit\nexpect Nothing here\n"), 0) << err.str();
  EXPECT_EQ(okClicks, 1);
  EXPECT_TRUE(Host::quitting());
}

// Nobody sees a headless frame: frames, taps and drags build no draw list; the checks of the
// screen and the dump draw the frame they look at, once however often they look.
TEST_F(HeadlessDriverTest, HeadlessFramesAreDrawnOnlyForTheChecksOfTheScreen) {
  // Searches the last frame that was drawn for a text equal to the given one, which shows that the
  // counted frames hold the real screen.
  const auto shows = [this](const std::string& text) {
    for (const DrawCommand& c : backend.lastFrame().commands)
      if (const auto* t = std::get_if<DrawText>(&c); t && t->text == text) return true;
    return false;
  };
  EXPECT_EQ(Run("frames 30\ntap-screen 270 430\ndrag 400 50 400 190 4\n"), 0) << err.str();
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(backend.presented(), 0);

  struct Case {
    const char* script;
    long drawn;  // frames drawn by the script
  };
  // The cases share one screen and depend on their order: the last one draws nothing because the
  // failing case before it has just drawn the frame it ended on. In the dump case, the frame
  // between the two dumps makes the first drawing out of date, hence 2.
  const Case cases[] = {
      {"frames 1\nexpect Tribe\n", 1},
      {"frames 1\nexpect-not Nothing here\nexpect Tribe\n", 1},
      {"frames 1\nexpect-text title Tribe title\nframes 3\n", 1},
      {"frames 1\ndump\nframes 1\ndump\n", 2},
      // The check draws the frame; the failing line waits a little and dumps the frame it ends on.
      {"frames 1\nexpect Nothing here\n", 2},
      {"expect Tribe\n", 0},                    // the frame was drawn for the line before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const long before = backend.presented();
    // The result is left unchecked because one of the cases fails on purpose.
    Run(c.script);
    EXPECT_EQ(backend.presented() - before, c.drawn);
    EXPECT_TRUE(shows("Tribe title"));
  }
}

// The end-to-end scripts shipped with the tests, run here in-process on the game's start scene
// and the shipped resources.
TEST_F(HeadlessDriverTest, TheShippedStartScriptsEndAsTheySay) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KIVA_TEST_DATA_DIR) + "/e2e")) {
    if (entry.path().extension() != ".kiva") continue;
    // A script of several launches needs the case runner, which restarts the game between them;
    // so does one that gives the game options of its own.
    std::ifstream whole(entry.path());
    const std::string text((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // The marker counts only at the start of a line after the first; the options marker below may
    // also stand on the very first line.
    if (text.find("\n# relaunch") != std::string::npos) continue;
    if (text.rfind("# kiva-args ", 0) == 0 || text.find("\n# kiva-args ") != std::string::npos) continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++scripts;
    // Drops the test's own screen and the data folder, so each script starts on a new folder.
    // SetUp is not called again, as it would register the small screen as "start" in place of the
    // game's.
    TearDown();
    World::Reset();
    testhost::Start(dataDir, backend);
    kiva::SetUpGame();
    World::LoadScene("start");
    std::ifstream script(entry.path());
    std::string first;
    std::getline(script, first);
    // The header "# expect-exit " is 14 characters long, so "# expect-exit 1" yields 1. A script
    // without it must end with 0.
    const int expected = first.rfind("# expect-exit ", 0) == 0 ? std::stoi(first.substr(14)) : 0;
    // Back to the beginning, so the header line is read again and the line numbers in error
    // messages match the script.
    script.seekg(0);
    out.str("");
    err.str("");
    EXPECT_EQ(RunHeadlessScript(script, out, err), expected) << out.str() << err.str();
  }
  // Without this, an empty folder or a filter that skips every script would let the test pass
  // having run nothing.
  EXPECT_GE(scripts, 2);
}

}  // namespace
