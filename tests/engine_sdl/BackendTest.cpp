// The window backend on SDL's offscreen video driver: frames, screenshots, input through the
// letterbox, frame timing, and the refusal to run without a display.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "SdlTestSupport.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace engine {
namespace {

using kivatest::Near;
using kivatest::Show;

// Opens a hidden window per test and feeds it hand-made SDL events. Window coordinates count down
// from the top, screen coordinates up from the bottom, so expected y values are flipped.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver when video starts, so this must be set before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Input::Reset();
    res = std::make_unique<kivatest::ScratchResources>(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // The window goes before the input state is cleared, so nothing from this test reaches the
    // next one.
    backend.reset();
    Input::Reset();
  }
  void Open(int w, int h, bool limit = false) {
    SdlBackendOptions o;
    o.width = w;
    o.height = h;
    // Without vsync and, unless asked for, without the frame limit, the tests do not wait on
    // presenting.
    o.vsync = false;
    o.limitFrameRate = limit;
    o.renderDriver = "software";
    o.allowOffscreen = true;
    std::string error;
    backend = SdlBackend::Create(o, error);
    ASSERT_TRUE(backend) << error;
  }
  // Delivers pushed events as one frame of input.
  void Frame() {
    // Pumping hands the queued SDL events to Input, and BeginFrame then makes them the current
    // frame's state; tests read Input only after both.
    ASSERT_TRUE(backend->PumpEvents());
    Input::BeginFrame(1.0f / 60);
  }
  // Motion and button events use different members of SDL's event union, so only the one that fits
  // the type is filled in.
  static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
      e.motion.state = 0;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
  }
  // SDL gives touch positions as fractions of the window, 0 to 1 from the top left, not as pixels.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 77;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<kivatest::ScratchResources> res;
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(Window, DrawsFramesAndScreenshotsTheScreenWithoutTheBars) {
  // The 540 x 960 screen fits this window at scale 1, leaving bars that the screenshot must not
  // include.
  Open(1000, 960);
  EXPECT_FALSE(backend->headless());
  EXPECT_FALSE(backend->fontFile().empty());
  std::string error;
  const auto file = res->root / "shot.png";
  // Before the first Present there is nothing to save, and the error says so.
  EXPECT_FALSE(backend->Screenshot(file, error));
  EXPECT_NE(error.find("no frame"), std::string::npos);

  res->Picture("Art/white", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
  DrawList frame;
  frame.commands.push_back(DrawRect{{0, 0, 540, 960}, {0, 0, 1, 1}, true});
  DrawSprite s;
  s.sprite = "Art/white";
  s.rect = {0, 0, 100, 100};
  // The tint multiplies the white picture, so the expected colour is (255, 128, 0).
  s.tint = {1, 0.5f, 0, 1};
  frame.commands.push_back(s);
  DrawText t;
  t.text = "开始游戏";
  // Counted from the bottom, the text spans y 600 to 700; in the picture, whose rows count from
  // the top, that is rows 260 to 360, the area searched for white below.
  t.rect = {100, 600, 340, 100};
  t.fontSize = 48;
  t.color = Color::White();
  frame.commands.push_back(t);
  backend->Present(frame);
  ASSERT_TRUE(backend->Screenshot(file, error)) << error;

  SDL_Surface* raw = IMG_Load(file.string().c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // Converted to one known pixel format, whatever format the PNG loaded as.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  // The lower-left sprite is at the picture's bottom-left; the rest is the blue screen.
  kivatest::Rgba corner = kivatest::PixelOf(shot, 50, 910);
  // The sprite fills picture rows 860 to 960, so (50, 910) is its middle; the tolerance allows for
  // rounding of the half tint.
  EXPECT_TRUE(Near(corner, 255, 128, 0, 4)) << Show(corner);
  EXPECT_TRUE(Near(kivatest::PixelOf(shot, 300, 910), 0, 0, 255, 2));
  EXPECT_TRUE(Near(kivatest::PixelOf(shot, 0, 0), 0, 0, 255, 2));
  // The title's glyphs are in the picture.
  int white = kivatest::CountPixels(shot, {100, 260, 340, 100},
                                    [](kivatest::Rgba p) { return Near(p, 255, 255, 255, 40); });
  EXPECT_GT(white, 1000);
  SDL_FreeSurface(shot);
}

TEST_F(Window, TheMouseIsFingerZeroThroughTheLetterbox) {
  Open(1000, 960);  // bars of 230 pixels on each side
  Letterbox lb = backend->letterbox();
  EXPECT_FLOAT_EQ(lb.offsetX, 230);

  Mouse(SDL_MOUSEMOTION, 500, 100);  // hovering: no touch, the pointer moves
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Window point (500, 100) becomes x = 500 - 230 = 270 and y = 960 - 100 = 860.
  EXPECT_NEAR(Input::mousePosition().x, 270, 0.01);
  EXPECT_NEAR(Input::mousePosition().y, 860, 0.01);

  Mouse(SDL_MOUSEBUTTONDOWN, 500, 480);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_NEAR(t.position.x, 270, 0.01);
  EXPECT_NEAR(t.position.y, 480, 0.01);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  // Dragging out over the bar stays on the screen's edge.
  Mouse(SDL_MOUSEMOTION, 990, 0);
  Frame();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // Without the limit, x would be 990 - 230 = 760, outside the 540-wide screen.
  EXPECT_NEAR(t.position.x, 540, 0.01);
  EXPECT_NEAR(t.position.y, 960, 0.01);

  Mouse(SDL_MOUSEBUTTONUP, 600, 100);
  Frame();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  // The release carries its own position, 600 - 230 = 370, back inside the screen.
  EXPECT_NEAR(t.position.x, 370, 0.01);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // No touch from a press on the bars, the right button, or mouse events SDL made from touches.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 480);
  // The press before this one is at x = 100, inside the left bar. SDL also sends mouse events for
  // touches, marked SDL_TOUCH_MOUSEID; counting them would turn one finger into two.
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Window, AScriptedPressTravelsAsTheWindowsMouse) {
  Open(1000, 960);  // letterboxed: the press must come back where it was aimed
  // The second aim maps to window point (530.5, 259.75), which whole pixels cannot hold, so it has
  // to come back slightly off.
  const Vec2 aims[] = {{100, 200}, {300.5f, 700.25f}, {539, 1}};
  // Window coordinates are whole pixels: within half a pixel of the aim.
  const auto at = [](Vec2 aim) {
    const Vec2 p = Input::GetTouch(0).position;
    return std::fabs(p.x - aim.x) <= 0.5f && std::fabs(p.y - aim.y) <= 0.5f;
  };
  // A scripted press is visible only after the next Frame, like one from the real mouse.
  backend->Pointer(Backend::PointerAction::Down, aims[0]);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(at(aims[0])) << Input::GetTouch(0).position.x << "," << Input::GetTouch(0).position.y;
  backend->Pointer(Backend::PointerAction::Move, aims[1]);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(at(aims[1])) << Input::GetTouch(0).position.x << "," << Input::GetTouch(0).position.y;
  backend->Pointer(Backend::PointerAction::Up, aims[2]);
  Frame();
  // The release is also checked at a new place, so the up action must carry its own position
  // rather than repeat the last move.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(at(aims[2])) << Input::GetTouch(0).position.x << "," << Input::GetTouch(0).position.y;
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(Window, TouchesAreFurtherFingersBesideTheMouse) {
  Open(540, 960);
  Mouse(SDL_MOUSEBUTTONDOWN, 54, 96);
  // SDL's finger ids are arbitrary numbers; the backend maps them to small ones from 1 up, as 0
  // belongs to the mouse.
  Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 9002, 0.25f, 0.75f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 3);
  std::map<int, Vec2> at;
  // Keyed by finger id, so the checks do not depend on the order of the touches.
  for (const Touch& t : Input::touches()) at[t.fingerId] = t.position;
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0].x, 54, 0.01);
  EXPECT_NEAR(at[0].y, 864, 0.01);
  EXPECT_NEAR(at[1].x, 270, 0.01);
  EXPECT_NEAR(at[1].y, 480, 0.01);
  // 0.25 x 540 = 135 across, and 960 - 0.75 x 960 = 240 up from the bottom.
  EXPECT_NEAR(at[2].x, 135, 0.01);
  EXPECT_NEAR(at[2].y, 240, 0.01);

  // A pinch: both fingers move apart.
  Finger(SDL_FINGERMOTION, 9001, 0.6f, 0.5f);
  Finger(SDL_FINGERMOTION, 9002, 0.15f, 0.75f);
  Frame();
  for (const Touch& t : Input::touches()) {
    // A tenth of the width is 54 points: finger 1 moves right, finger 2 left, and the held mouse
    // stays put.
    const float want = t.fingerId == 1 ? 54.0f : (t.fingerId == 2 ? -54.0f : 0.0f);
    EXPECT_NEAR(t.deltaPosition.x, want, 0.01) << t.fingerId;
  }
  // A lifted finger's id is free for the next touch.
  Finger(SDL_FINGERUP, 9001, 0.6f, 0.5f);
  // The lift gets a frame of its own, so the old touch has ended before its id is taken again.
  Frame();
  Finger(SDL_FINGERDOWN, 9003, 0.1f, 0.1f);
  Frame();
  std::set<int> ids;
  for (const Touch& t : Input::touches()) ids.insert(t.fingerId);
  // The new touch takes id 1 back; a counter that only went up would have given 3.
  EXPECT_EQ(ids, (std::set<int>{0, 1, 2}));
}

TEST_F(Window, KeysTextAndTheWheel) {
  Open(540, 960);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Key(SDL_KEYDOWN, SDLK_x);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Typed text arrives in its own event, apart from key presses, in a fixed-size array that
  // strlcpy fills without overrunning.
  SDL_strlcpy(text.text.text, "木材", sizeof text.text.text);
  SDL_PushEvent(&text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  wheel.wheel.preciseY = 2;
  SDL_PushEvent(&wheel);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::GetKey("x"));
  EXPECT_EQ(Input::inputString(), "木材");
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 2);

  Key(SDL_KEYDOWN, SDLK_x, 1);  // auto-repeat is no new press
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("x"));
  EXPECT_TRUE(Input::GetKey("x"));
  EXPECT_TRUE(Input::GetKeyUp("escape"));
  // Scrolling belongs to the frame it arrived in and does not carry over.
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0);

  // Losing focus lets go of everything held, so nothing sticks.
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  Frame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  Frame();
  // No key-up event was sent for x, held since the first frame; the release comes from the focus
  // loss alone, as does the end of the mouse touch.
  EXPECT_TRUE(Input::GetKeyUp("x"));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Window, TextInputIsOnWhileAnInputFieldHasTheFocus) {
  Open(540, 960);
  Frame();
  // With no field in focus, text input has to be off after the first frame.
  EXPECT_FALSE(SDL_IsTextInputActive());
  auto* go = GameObject::Create("nameInput");
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->sizeDelta = {200, 50};
  rt->SetAnchoredPosition({100, 400});
  auto* field = go->AddComponent<InputField>();
  field->ActivateInputField();
  ASSERT_TRUE(field->isFocused());
  // Each change of focus is followed by a frame before SDL's text input state is read.
  Frame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  field->DeactivateInputField();
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
  // The fixture clears only Input, so the field and its focus are removed here, before they can
  // affect a later test.
  EventSystem::Reset();
  World::Reset();
}

TEST_F(Window, ClosingTheWindowEndsTheRun) {
  Open(540, 960);
  EXPECT_TRUE(backend->PumpEvents());
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  // PumpEvents is called directly, since Frame asserts that it returns true. The window's close
  // event and SDL_QUIT each make it return false.
  EXPECT_FALSE(backend->PumpEvents());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(backend->PumpEvents());
}

TEST_F(Window, FrameTimeIsMeasuredHeldToSixtyAndClamped) {
  Open(540, 960, /*limit=*/true);
  EXPECT_FLOAT_EQ(backend->NextFrameSeconds(), 1.0f / 60);  // before any frame
  DrawList empty;
  backend->Present(empty);
  // The result is dropped: this call only starts a new measurement, so the next one covers the six
  // frames below.
  backend->NextFrameSeconds();
  // Presenting as fast as possible still runs at no more than 60 frames a second.
  const Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < 6; ++i) backend->Present(empty);
  const double took = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                      static_cast<double>(SDL_GetPerformanceFrequency());
  // Six presents contain at least five full waits of 1/60 s, about 0.083 s; the first may go
  // through without waiting.
  EXPECT_GE(took, 5.0 / 60);
  float dt = backend->NextFrameSeconds();
  EXPECT_GT(dt, 0.07f);
  // Six limited frames last about 0.1 s, right at the upper clamp, so the result may equal it but
  // not exceed it.
  EXPECT_LE(dt, 0.1f);
  SDL_Delay(30);
  dt = backend->NextFrameSeconds();
  EXPECT_GE(dt, 0.029f);  // measured, not the fixed 1/60 of headless
  EXPECT_LE(dt, 0.1f);
  SDL_Delay(250);
  EXPECT_FLOAT_EQ(backend->NextFrameSeconds(), 0.1f);  // a stall counts as a tenth of a second
}

TEST_F(Window, WithoutADisplayItSaysHowToRunInstead) {
  // SetUp named the offscreen driver; without that name SDL has to choose one itself. The next
  // test's SetUp sets it again.
  unsetenv("SDL_VIDEODRIVER");
  // Otherwise SDL could open a window through Wayland, whatever DISPLAY says.
  unsetenv("WAYLAND_DISPLAY");
  // No display named at all, and one named that cannot be opened (SDL would fall back to its
  // invisible offscreen driver).
  for (const char* display : {"", ":4711"}) {
    SCOPED_TRACE(display);
    setenv("DISPLAY", display, 1);
    SdlBackendOptions o;
    o.renderDriver = "software";
    std::string error;
    backend = SdlBackend::Create(o, error);
    if (backend) {
      // Copied before the reset, because the backend that reports it is gone afterwards.
      std::string driver = backend->videoDriver();
      backend.reset();
      // SDL may still reach a real screen through another driver; the refusal cannot be tested
      // there, so the test is skipped. An invisible driver, though, is a failure.
      if (driver != "offscreen" && driver != "dummy") GTEST_SKIP() << "a real display via " << driver;
      FAIL() << "opened an invisible window on " << driver;
    }
    // The message must name the problem and both ways around it: running headless, or under a
    // virtual X server.
    EXPECT_NE(error.find("needs a display"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
    // Asked for explicitly, the invisible window is fine (that is how these tests run).
    o.allowOffscreen = true;
    // The display is still unusable here, so the option alone makes the difference.
    backend = SdlBackend::Create(o, error);
    EXPECT_TRUE(backend) << error;
    // Closed before the next pass changes DISPLAY and opens again.
    backend.reset();
  }
}

}  // namespace
}  // namespace engine
