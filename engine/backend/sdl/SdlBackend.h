#pragma once
// The desktop window backend. This header carries no SDL types, so the app can include it.
#include <filesystem>
#include <memory>
#include <utility>
#include <string>

#include "engine/Host.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/PaintStats.h"

namespace engine {

struct SdlBackendOptions {
  // Window size in pixels; 0 picks 540 x 960, shrunk to fit the display keeping 9:16.
  int width = 0;
  int height = 0;
  std::string title = "Kiva";
  bool vsync = true;
  // Hold frames to 60 a second when vsync does not (or runs faster).
  bool limitFrameRate = true;
  // A font file for texts; empty searches (KIVA_FONT, fontconfig, the usual paths).
  std::string fontFile;
  // SDL's "offscreen" and "dummy" video drivers show nothing; they are refused (so a run with
  // no display says so) unless this is set or SDL_VIDEODRIVER names them.
  bool allowOffscreen = false;
  // An SDL render driver name ("software", "opengl", ...); empty lets SDL choose.
  std::string renderDriver;
};

class SdlBackend : public Backend {
 public:
  // Opens the window. Null, with a reason in `error`, when there is no display or SDL fails.
  static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string& error);
  ~SdlBackend() override;

  // Window events into Input: the left mouse button is finger 0, touches are fingers 1 and up,
  // the wheel, keys by their lower-case names, typed text (while an input field has the
  // focus, through SDL's text input, so input methods work). False once the window is closed.
  bool PumpEvents() override;
  void Present(const DrawList& frame) override;
  // The measured length of the last frame, at most a tenth of a second.
  float NextFrameSeconds() override;
  // A PNG of the last frame's content area at the window's resolution (no bars).
  bool Screenshot(const std::filesystem::path& file, std::string& error) override;
  bool headless() const override { return false; }
  // Queued as the window's own mouse events (left button, window coordinates), so the next
  // PumpEvents reads it exactly as it reads the player's mouse.
  void Pointer(PointerAction action, Vec2 point) override;
  // The same for the right and middle buttons and for the mouse moving with no button.
  void MouseButton(int button, bool down, Vec2 point) override;
  void MouseMove(Vec2 point) override;

  // Where the logical screen sits in the window right now.
  Letterbox letterbox() const;
  // The font file used for texts (empty when none was found).
  std::string fontFile() const;
  std::string rendererName() const;  // SDL's render driver: "opengl", "software", ...
  std::string videoDriver() const;   // SDL's video driver: "x11", "wayland", "offscreen", ...
  bool vsync() const;
  // What drawing the last frame took: draw calls, pictures, placeholders, atlas pages.
  PaintStats paintStats() const;

  struct Impl;

 private:
  SdlBackend();
  // A logical screen point in window coordinates.
  std::pair<int, int> WindowPoint(Vec2 point) const;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
