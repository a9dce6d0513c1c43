#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// What a backend does for the host: deliver input, show frames, keep time.
class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds pending window events into Input; false when the player closed the window.
  virtual bool PumpEvents() = 0;
  // Draws one frame.
  virtual void Present(const DrawList& frame) = 0;
  // Whether every frame is drawn. A backend that shows nothing answers no: the host then
  // builds a frame's draw list only when something asks for it (Host::DrawNow).
  virtual bool drawsEveryFrame() const { return true; }
  // Seconds the next frame covers (fixed 1/60 in headless; measured in a window).
  virtual float NextFrameSeconds() = 0;
  // Writes a PNG of the last frame; false with a reason when the backend cannot.
  virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
  virtual bool headless() const = 0;

  // A scripted press of the primary pointer (the mouse on the desktop), at a logical screen
  // point. A window backend sends it through its own mouse events, so it travels the way a
  // real mouse does; without a window it goes straight into Input as finger 0.
  enum class PointerAction { Down, Move, Up };
  virtual void Pointer(PointerAction action, Vec2 point) { PointerIntoInput(action, point); }
  // The press straight into Input as finger 0 (what a backend without a window does).
  static void PointerIntoInput(PointerAction action, Vec2 point);
  // A scripted press or release of the right (1) or middle (2) button, and the mouse moving
  // to a point (dragging the primary pointer along when it is held); without a window they go
  // straight into Input.
  virtual void MouseButton(int button, bool down, Vec2 point);
  virtual void MouseMove(Vec2 point);
};

// A backend with no window: deterministic 1/60 s frames; shows nothing. Frames build no draw
// list: nobody sees them. One is built on demand (Host::DrawNow), for a script's checks of
// the screen, and kept here for inspection.
class HeadlessBackend : public Backend {
 public:
  bool PumpEvents() override { return true; }
  void Present(const DrawList& frame) override {
    last_ = frame;
    ++presented_;
  }
  bool drawsEveryFrame() const override { return false; }
  float NextFrameSeconds() override { return 1.0f / 60.0f; }
  bool Screenshot(const std::filesystem::path&, std::string& error) override {
    error = "screenshot needs the window backend; this run is headless";
    return false;
  }
  bool headless() const override { return true; }
  // The frame last drawn on demand (empty before the first).
  const DrawList& lastFrame() const { return last_; }
  // How many frames were drawn.
  long presented() const { return presented_; }

 private:
  DrawList last_;
  long presented_ = 0;
};

// Start-up settings of the engine.
struct HostOptions {
  std::filesystem::path resources;
  std::filesystem::path dataDir;
  std::optional<std::uint64_t> seed;
  std::string platform;
};

// Wires the engine together: registers the built-in components, routes input through the UI
// each frame, and runs frames on a backend.
class Host {
 public:
  static void Init(const HostOptions& options);
  static void SetBackend(Backend* backend);
  static Backend* backend();
  // One frame: events, the world's frame, drawing (when the backend draws every frame). False
  // once the window was closed.
  static bool Step();
  // Builds the current frame's draw list and hands it to the backend now, unless the backend
  // drew this frame already (a check of what the screen shows, a screenshot).
  static void DrawNow();
  // Frames until quit (or the window closes).
  static void Run();
  static void Quit();
  static bool quitting();
  // Collects what the current frame shows.
  static void CollectDraw(DrawList& out);
  static const HostOptions& options();
};

}  // namespace engine
