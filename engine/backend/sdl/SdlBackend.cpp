/*
 * Runs the window, input and frame pacing on SDL. Create sets up video, window, renderer and
 * painter in that order, and the Impl destructor takes down whatever was reached. PumpEvents turns
 * queued SDL events into Input calls, while Pointer, MouseButton and MouseMove push made-up events
 * into the same queue, so scripted input takes the path of real input. Present draws a frame and
 * can hold the loop to 60 Hz; Screenshot replays that frame and reads it back. Window units,
 * output pixels and logical points are three separate scales, joined by the Letterbox from box().
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

#include "engine/DevLog.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Both the limiter's frame length and the step reported before anything has been presented.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kMaxFrameSeconds = 0.1f;  // a stalled frame (window drag, breakpoint) counts as this
const Color kContentBackground{0.1f, 0.1f, 0.1f, 1};

// Input's number for SDL's right or middle button; 0 for any other.
int OtherButton(Uint8 button) {
  // The result indexes buttonHeld; 0 sends the caller on to the left button, which is handled as
  // pointer 0.
  if (button == SDL_BUTTON_RIGHT) return 1;
  if (button == SDL_BUTTON_MIDDLE) return 2;
  return 0;
}

// These SDL drivers start successfully without showing anything, so a successful init alone does
// not prove there is a display.
bool isInvisibleDriver(std::string_view name) { return name == "offscreen" || name == "dummy"; }

std::string noDisplayMessage(const std::string& why) {
  return "kiva needs a display to open its window (" + why +
         ").\n"
         "  Without a display, run it headless:  kiva --headless --script FILE\n"
         "  or give it a virtual display:        xvfb-run -s '-screen 0 720x1280x24' kiva";
}

}  // namespace

struct SdlBackend::Impl {
  SdlBackendOptions options;
  bool videoInit = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  std::string rendererName;
  std::string videoDriver;
  // What the renderer reports, which may differ from what the options asked for.
  bool vsync = false;

  // Set by the first Present; until then there is nothing for Screenshot to replay and no real
  // frame time.
  bool hasFrame = false;
  Uint64 lastFrameCounter = 0;   // NextFrameSeconds
  Uint64 lastPresentCounter = 0; // frame limiter

  bool mouseHeld = false;
  // The right and middle buttons held (index 1 and 2 as Input counts them).
  bool buttonHeld[3] = {};
  // The last logical mouse position, used as the release point when the focus goes away.
  Vec2 lastMouse;
  std::map<SDL_FingerID, int> fingers;  // SDL finger -> our finger id (1 and up)
  // Keyed by our finger id, so releaseEverything can lift each touch where it was last seen.
  std::map<int, Vec2> fingerPos;
  std::set<std::string> heldKeys;

  // Also runs when Create gives up halfway, so each step checks that its part was made.
  ~Impl() {
    // The measurer holds a raw pointer to the painter and must be gone before the painter is.
    if (painter) Text::SetMeasurer(nullptr);
    // The painter draws with the renderer, so it goes first.
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) {
      SDL_StopTextInput();
      SDL_DestroyWindow(window);
    }
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Worked out afresh on each call, so a resized window needs no stored state updated. Sizes are
  // output pixels, which on a high-DPI display outnumber the window's units.
  Letterbox box() const {
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return Letterbox::Fit(w, h, Screen::width, Screen::height);
  }

  // A window coordinate (in SDL's window units) to a logical screen point.
  Vec2 windowToLogical(float x, float y, const Letterbox& lb, bool* inside) const {
    // Scales window units to output pixels first: in a window 360 wide with an output of 720, x =
    // 100 becomes pixel 200. The max with 1 avoids dividing by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    Vec2 px{x * static_cast<float>(lb.outputW) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(lb.outputH) / static_cast<float>(std::max(wh, 1))};
    // inside is judged on the pixel before any clamping, so the caller can tell a press on the
    // bars from one on the content.
    if (inside) *inside = lb.InContent(px);
    return lb.ToLogical(px);
  }

  // The smallest finger id no touch holds (0 is the mouse's).
  int allocFinger() const {
    // Ids are reused from the bottom: with 1 and 3 held, the next touch gets 2.
    std::set<int> used;
    for (const auto& [sdl, ours] : fingers) used.insert(ours);
    int id = 1;
    while (used.count(id)) ++id;
    return id;
  }

  // Once the window loses the focus, the matching releases may go elsewhere, so they are sent from
  // here. Clearing the records also means a late mouse or finger release finds nothing held and is
  // not reported twice.
  void releaseEverything() {
    if (mouseHeld) {
      Input::PointerUp(0, lastMouse);
      mouseHeld = false;
    }
    for (const auto& [sdl, ours] : fingers) Input::PointerUp(ours, fingerPos[ours]);
    fingers.clear();
    fingerPos.clear();
    for (int b = 1; b < 3; ++b)
      if (buttonHeld[b]) {
        Input::MouseButtonUp(b, lastMouse);
        buttonHeld[b] = false;
      }
    for (const std::string& k : heldKeys) Input::KeyUp(k);
    heldKeys.clear();
  }

  // Text input is on only while an input field has the focus, with the input method's
  // window placed at the field; otherwise an input method could swallow the game's key
  // shortcuts.
  void updateTextInput(const Letterbox& lb) {
    InputField* field = nullptr;
    // Looked up again at every pump, so a field that lost focus or was deselected turns text input
    // off without having to say so.
    if (GameObject* selected = EventSystem::selected())
      if (auto* f = selected->GetComponent<InputField>(); f && f->isFocused()) field = f;
    if (!field) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      return;
    }
    if (auto* rt = field->gameObject()->GetComponent<RectTransform>()) {
      const Rect r = rt->ScreenRect();
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window, &ww, &wh);
      const float toWindowX = static_cast<float>(ww) / static_cast<float>(std::max(lb.outputW, 1));
      const float toWindowY = static_cast<float>(wh) / static_cast<float>(std::max(lb.outputH, 1));
      // The field's top left corner is at r.y + r.h, because logical y grows upwards while SDL's
      // grows downwards.
      const Vec2 tl = lb.ToPixel({r.x, r.y + r.h});
      // SDL wants window units, so pixels are scaled back: a window of 720 with an output of 1440
      // gives a factor of 0.5.
      SDL_Rect at{static_cast<int>(tl.x * toWindowX), static_cast<int>(tl.y * toWindowY),
                  static_cast<int>(r.w * lb.scale * toWindowX), static_cast<int>(r.h * lb.scale * toWindowY)};
      SDL_SetTextInputRect(&at);
    }
    // Started after the rectangle is set, so the input method already knows where to open.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  }

  void clear(const Letterbox& lb) {
    // Without blending the fill replaces what is there instead of mixing with it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clears the whole output to black, which is what remains visible as the bars once the content
    // area is filled.
    SDL_RenderClear(renderer);
    SDL_Color bg = ToSdlColor(kContentBackground);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_FRect content{lb.offsetX, lb.offsetY, lb.contentW(), lb.contentH()};
    SDL_RenderFillRectF(renderer, &content);
  }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}
SdlBackend::~SdlBackend() = default;

// On failure, error holds the reason and the result is null; self then cleans up whatever had been
// built.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string& error) {
  std::unique_ptr<SdlBackend> self(new SdlBackend());
  Impl& m = *self->impl_;
  m.options = options;

  // The mouse stands in for a finger; touches arrive as touches, never also as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Both directions are off, so one physical action cannot reach Input as a touch and as a mouse
  // press.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.renderDriver.empty()) {
    // Hints last for the whole process, so one set by an earlier Create would otherwise carry
    // over.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);  // back to SDL_RENDER_DRIVER or SDL's own choice
  } else {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
  }

#if defined(__linux__)
  // Without a display SDL would probe every driver (with noise) and settle on an invisible one.
  auto unset = [](const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return !v || !*v;
  };
  if (!options.allowOffscreen && unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
    error = noDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = noDisplayMessage(std::string("SDL found no video device: ") + SDL_GetError());
    return nullptr;
  }
  m.videoInit = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string driverName = driver ? driver : "";
  m.videoDriver = driverName;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Someone who names an invisible driver in SDL_VIDEODRIVER gets it, even without allowOffscreen.
  const bool askedFor = asked && driverName == asked;
  if (isInvisibleDriver(driverName) && !options.allowOffscreen && !askedFor) {
    error = noDisplayMessage("no X11 or Wayland display could be opened");
    return nullptr;
  }

  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    w = Screen::width;
    h = Screen::height;
    SDL_Rect usable;
    // 48 rows are kept free: with a 720x1280 Screen and 1040 usable rows, h is 992 and w is 992 *
    // 720 / 1280 = 558. If the bounds cannot be read, the full Screen size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h - 48 < h) {
      // Leave room for the title bar, keep the portrait shape.
      h = std::max(usable.h - 48, 320);
      w = h * Screen::width / Screen::height;
    }
  }
  m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!m.window) {
    error = noDisplayMessage(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(m.window, Screen::width / 3, Screen::height / 3);

  Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  m.renderer = SDL_CreateRenderer(m.window, -1, flags);
  // Falls back to software drawing when no accelerated renderer can be made; this attempt does not
  // ask for vsync.
  if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(m.renderer, &info);
  m.rendererName = info.name ? info.name : "";
  // Read back from the renderer, since the request may not have been granted or the fallback may
  // be in use.
  m.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  PainterOptions po;
  po.fontFile = options.fontFile;
  po.keepFrame = true;
  po.background = kContentBackground;
  m.painter = std::make_unique<SdlPainter>(m.renderer, po);
  if (m.painter->font().file.empty())
    SDL_Log("kiva: no font with Chinese glyphs found (install fonts-wqy-microhei or set KIVA_FONT)");
  // Texts that fit themselves to their boxes measure with the fonts they are drawn with.
  Text::SetMeasurer([painter = m.painter.get()](std::string_view text, float size) {
    return painter->MeasureLine(text, size);
  });

  SDL_StopTextInput();  // until an input field takes the focus
  // Both clocks start here, so the time spent on setup is not counted as part of a frame.
  m.lastFrameCounter = SDL_GetPerformanceCounter();
  m.lastPresentCounter = m.lastFrameCounter;
  DevLog::Log("window " + std::to_string(w) + "x" + std::to_string(h) + " on " + driverName +
              ", renderer " + m.rendererName + (m.vsync ? " (vsync)" : "") + ", font " +
              m.painter->font().file);
  return self;
}

// The reverse of windowToLogical, rounded to whole window units: pixel 301 of a 1440 output in a
// 720 window is 150.5 and becomes 151.
std::pair<int, int> SdlBackend::WindowPoint(Vec2 point) const {
  Impl& m = *impl_;
  const Letterbox lb = m.box();
  const Vec2 px = lb.ToPixel(point);
  int ww = 1, wh = 1;
  SDL_GetWindowSize(m.window, &ww, &wh);
  const int x = static_cast<int>(std::lround(px.x * static_cast<float>(ww) / static_cast<float>(std::max(lb.outputW, 1))));
  const int y = static_cast<int>(std::lround(px.y * static_cast<float>(wh) / static_cast<float>(std::max(lb.outputH, 1))));
  return {x, y};
}

// Only queues the event; Input hears of it at the next PumpEvents. The zeroed event leaves the
// mouse id at 0, so it is not taken for a touch's mouse event.
void SdlBackend::Pointer(PointerAction action, Vec2 point) {
  Impl& m = *impl_;
  const auto [x, y] = WindowPoint(point);
  SDL_Event e{};
  if (action == PointerAction::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(m.window);
    // PumpEvents goes by its own mouseHeld and not by this field, so a Move with no accepted Down
    // before it is a plain mouse move.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.type = action == PointerAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(m.window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = action == PointerAction::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void SdlBackend::MouseButton(int button, bool down, Vec2 point) {
  // Takes Input's numbers, 1 for right and 2 for middle. The left button goes through Pointer.
  if (button != 1 && button != 2) return;
  SDL_Event e{};
  const auto [x, y] = WindowPoint(point);
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(impl_->window);
  e.button.button = button == 1 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void SdlBackend::MouseMove(Vec2 point) {
  SDL_Event e{};
  const auto [x, y] = WindowPoint(point);
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(impl_->window);
  // mouseHeld reflects events already pumped; a Down still waiting in the queue does not show
  // here.
  e.motion.state = impl_->mouseHeld ? SDL_BUTTON_LMASK : 0;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

// Empties the queue even after a quit or close event, then returns false if there was one. Call it
// regularly, since text input is also switched on and off here.
bool SdlBackend::PumpEvents() {
  Impl& m = *impl_;
  // One letterbox serves the whole batch, so the events in it are mapped alike.
  const Letterbox lb = m.box();
  m.updateTextInput(lb);
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m.releaseEverything();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // After a device reset the old textures are unusable. A targets reset concerns render
        // targets only, but takes the same path.
        m.painter->DropTextures();
        break;
      case SDL_MOUSEBUTTONDOWN: {
        // SDL marks mouse events it makes out of touches with this id; the finger cases below deal
        // with the touch itself.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (const int b = OtherButton(e.button.button)) {
          bool inside = false;
          Vec2 p = m.windowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), lb, &inside);
          // A second press while held is dropped, which keeps presses and releases paired for
          // Input.
          if (!inside || m.buttonHeld[b]) break;
          m.buttonHeld[b] = true;
          m.lastMouse = p;
          Input::MouseButtonDown(b, p);
          break;
        }
        if (e.button.button != SDL_BUTTON_LEFT) break;
        bool inside = false;
        Vec2 p = m.windowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), lb, &inside);
        if (!inside || m.mouseHeld) break;  // a press on the bars is no touch
        m.mouseHeld = true;
        m.lastMouse = p;
        Input::PointerDown(0, p);
        break;
      }
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Clamped, so a drag that leaves the content goes on along its edge instead of breaking
        // off.
        Vec2 p = lb.ClampLogical(
            m.windowToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), lb, nullptr));
        m.lastMouse = p;
        // Input tells a drag from a hover by which of these two calls it gets.
        if (m.mouseHeld) {
          Input::PointerMove(0, p);
        } else {
          Input::MouseMove(p);
        }
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (const int b = OtherButton(e.button.button)) {
          // The press may have been refused on the bars or already released on focus loss; such a
          // release is not passed on.
          if (!m.buttonHeld[b]) break;
          Vec2 p = lb.ClampLogical(
              m.windowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), lb, nullptr));
          m.buttonHeld[b] = false;
          m.lastMouse = p;
          Input::MouseButtonUp(b, p);
          break;
        }
        if (e.button.button != SDL_BUTTON_LEFT) break;
        if (!m.mouseHeld) break;
        // A release counts wherever it happens, clamped to the content; testing for inside here
        // would leave the pointer stuck down.
        Vec2 p = lb.ClampLogical(
            m.windowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), lb, nullptr));
        m.mouseHeld = false;
        m.lastMouse = p;
        Input::PointerUp(0, p);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float dy = e.wheel.preciseY;
        // Flipped means the system reports the wheel reversed ("natural" scrolling), so -1 becomes
        // 1 and Input gets one convention.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        if (dy != 0) Input::Wheel(dy);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // A touchpad's fingers move the mouse; they are no touches on the screen.
        const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(e.tfinger.touchId);
        if (kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) break;
        // Finger positions run from 0 to 1 across the window, so they scale straight to output
        // pixels: 0.5 of 1440 is 720.
        Vec2 px{e.tfinger.x * static_cast<float>(lb.outputW), e.tfinger.y * static_cast<float>(lb.outputH)};
        Vec2 p = lb.ClampLogical(lb.ToLogical(px));
        auto it = m.fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
          // A touch must begin on the content. One that began on the bars is not recorded, so its
          // later motion and lift are ignored as well.
          if (it != m.fingers.end() || !lb.InContent(px)) break;
          int id = m.allocFinger();
          m.fingers[e.tfinger.fingerId] = id;
          m.fingerPos[id] = p;
          Input::PointerDown(id, p);
        } else if (it != m.fingers.end()) {
          // Copied out because the id is still needed after the erase below invalidates the
          // iterator.
          int id = it->second;
          m.fingerPos[id] = p;
          if (e.type == SDL_FINGERMOTION) {
            Input::PointerMove(id, p);
          } else {
            Input::PointerUp(id, p);
            m.fingers.erase(it);
            // Erasing both records frees the id for the next touch.
            m.fingerPos.erase(id);
          }
        }
        break;
      }
      case SDL_KEYDOWN: {
        // Auto-repeat is dropped, so holding a key gives Input a single KeyDown.
        if (e.key.repeat) break;
        std::string name = KeyName(e.key.keysym.sym);
        // KeyName returns an empty name for some keys; those are neither tracked nor reported.
        if (name.empty()) break;
        // Remembered so that losing the focus can release it.
        m.heldKeys.insert(name);
        Input::KeyDown(name);
        break;
      }
      case SDL_KEYUP: {
        std::string name = KeyName(e.key.keysym.sym);
        if (name.empty()) break;
        m.heldKeys.erase(name);
        Input::KeyUp(name);
        break;
      }
      case SDL_TEXTINPUT:
        Input::Text(e.text.text);
        break;
      default:
        break;
    }
  }
  return open;
}

// The clear and the draw must use the same letterbox, or the picture would not line up with its
// background.
void SdlBackend::Present(const DrawList& frame) {
  Impl& m = *impl_;
  m.hasFrame = true;
  const Letterbox lb = m.box();
  m.clear(lb);
  m.painter->Draw(frame, lb);
  SDL_RenderPresent(m.renderer);
  if (m.options.limitFrameRate) {
    // Vsync may be missing, or faster than 60 Hz: wait out the rest of the frame.
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // The deadline is counted from the previous one and not from now, so small delays do not add
    // up.
    const Uint64 target = m.lastPresentCounter + static_cast<Uint64>(freq * kFrameSeconds);
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < target) {
      double left = static_cast<double>(target - now) / freq;
      // SDL_Delay may oversleep, so it stops about a millisecond short: with 10.5 ms left it
      // sleeps 9 ms and the loop below spins for the rest.
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
      while (SDL_GetPerformanceCounter() < target) {
      }
      // Read again so that now is not before target; the unsigned subtraction below would wrap
      // otherwise.
      now = SDL_GetPerformanceCounter();
    }
    // A late frame starts the next one from now rather than trying to catch up.
    m.lastPresentCounter = now - target < static_cast<Uint64>(freq * kFrameSeconds) ? target : now;
  }
}

float SdlBackend::NextFrameSeconds() {
  Impl& m = *impl_;
  const Uint64 now = SDL_GetPerformanceCounter();
  const double dt = static_cast<double>(now - m.lastFrameCounter) /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  // Moved on even before the first frame, so time spent loading does not show up in the first
  // measured step.
  m.lastFrameCounter = now;
  if (!m.hasFrame) return kFrameSeconds;
  // The floor keeps the step above zero, and the cap turns a stall of 0.25 s into 0.1 s.
  return std::clamp(static_cast<float>(dt), 0.0005f, kMaxFrameSeconds);
}

// Nothing is presented here, so the window goes on showing the last frame while the back buffer is
// redrawn and read.
bool SdlBackend::Screenshot(const std::filesystem::path& file, std::string& error) {
  Impl& m = *impl_;
  if (!m.hasFrame) {
    error = "no frame has been drawn yet";
    return false;
  }
  // The back buffer after a present is undefined: send the last frame's batches again and read
  // them back before anything is shown.
  const Letterbox lb = m.box();
  m.clear(lb);
  if (!m.painter->Replay(lb)) {
    error = "the window changed since the last frame; draw a frame and take the screenshot again";
    return false;
  }
  // Only the content is read, so the bars stay out of the picture. Adding 0.5 rounds the size:
  // 557.6 becomes 558.
  SDL_Rect content{static_cast<int>(lb.offsetX), static_cast<int>(lb.offsetY),
                   static_cast<int>(lb.contentW() + 0.5f), static_cast<int>(lb.contentH() + 0.5f)};
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, content.w, content.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = std::string("cannot make the picture: ") + SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(m.renderer, &content, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  // Skipped when the read failed, so no file is written from an unfilled surface and the first
  // error message is kept.
  if (ok && IMG_SavePNG(shot, file.string().c_str()) != 0) {
    ok = false;
    error = "cannot write " + file.string() + ": " + IMG_GetError();
  }
  SDL_FreeSurface(shot);
  return ok;
}

Letterbox SdlBackend::letterbox() const { return impl_->box(); }
// Relies on the painter that Create has always made before it returns a backend.
std::string SdlBackend::fontFile() const { return impl_->painter->font().file; }
std::string SdlBackend::rendererName() const { return impl_->rendererName; }
std::string SdlBackend::videoDriver() const { return impl_->videoDriver; }
bool SdlBackend::vsync() const { return impl_->vsync; }
PaintStats SdlBackend::paintStats() const { return impl_->painter ? impl_->painter->stats() : PaintStats{}; }

}  // namespace engine
