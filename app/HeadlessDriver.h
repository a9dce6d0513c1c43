#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Host.h"
#include "engine/Math.h"

namespace engine {
class Slider;
struct UiControlInfo;
}  // namespace engine

// Plays a script against the running game without a window: each line advances frames, presses
// a control, types, taps or checks what the screen shows. Lines (blank lines and lines starting
// with '#' are skipped):
//   frames N | seconds S                  advance the game
//   click TEXT | click-path A/B           press the one visible, interactable button, toggle or
//                                         drop-down with that text or name / whose path ends so
//   type TEXT                             into the focused (or the only) input field, then submit
//   tap-tile X Y | tap-screen SX SY       a short tap: pressed in one frame, released in the next
//   drag SX1 SY1 SX2 SY2 FRAMES           press, move over FRAMES frames, release
//   drag-tile X1 Y1 X2 Y2 FRAMES          the same from one map tile to another
//   drag-to-tile SX SY X Y FRAMES         the same from a screen point to a map tile
//   key NAME                              press and release a key
//   key-down NAME | key-up NAME           hold a key down / let it go (one frame each)
//   mouse-down BUTTON X Y                 the mouse moves to tile X,Y and presses BUTTON (left,
//                                         right or middle), held until mouse-up (one frame)
//   hover-tile X Y                        the mouse moves to tile X,Y, its buttons as they are
//                                         (one frame)
//   mouse-up BUTTON                       BUTTON is let go where the mouse is (one frame)
//   expect TEXT | expect-not TEXT         some visible text contains TEXT / none does
//   expect-text PATH TEXT                 the visible text control at the end of PATH shows TEXT
//   expect-building X Y STATE [LV]        the building on tile X,Y is in STATE (Idle, Building,
//                                         FilishBuilding, ...) and, when given, at level LV
//   expect-no-building X Y                no building stands on tile X,Y
//   expect-hero NAME LV EXP               the player's hero named NAME is at level LV with EXP
//                                         experience
//   damage-tile X Y HP                    the building on tile X,Y loses HP hit points (fewer
//                                         than it has) as from a hit, and is drawn again
//   set-date Y M W                        the calendar jumps to that date, no round played; the
//                                         map and the HUD are drawn for its season
//   totem-aura X Y AURA                   the totem on tile X,Y gains AURA as from sacrifices (a full
//                                         aura raises its level)
//   spawn-troop TYPE X Y SOLDIERS PARTY   a new troop of TYPE for tribe PARTY on tile X,Y, led by
//                                         a free hero of the tribe, with its view
//   expect-troop X Y SOLDIERS|none        a troop of SOLDIERS stands on X,Y with its view and
//                                         bar; or no troop record or view is there
//   fbx-damage X Y NUM                    a damage number rising from tile X,Y
//   wheel SX SY N                         the mouse over screen point SX,SY turns its wheel N notches
//                                         (positive up: zoom in; negative down: zoom out)
//   dump                                  the visible UI, one control a line (the checks of the
//                                         screen, dump and screenshot draw the frame: headless
//                                         frames are drawn for nothing else)
//   screenshot FILE                       a PNG of the frame (window backend only)
//   quit
// Taps and drags are the primary pointer: in the window they arrive as the window's own mouse
// events. The host must be initialised and the first scene loading; the driver waits for it.
class HeadlessDriver {
 public:
  // Where a tile of the map lies on the screen; the map scene installs it (none: no map shown).
  using TileToScreen = std::function<std::optional<engine::Vec2>(int x, int y)>;
  static void SetTileToScreen(TileToScreen hook);

  HeadlessDriver(std::ostream& out, std::ostream& err);

  // Runs the script: 0 when every line passed or the script quit, 1 at the first failing line
  // (its number, the reason and a dump of the screen go to the error stream).
  int Run(std::istream& script);
  // Runs one line; false with the reason when it failed.
  bool RunLine(std::string_view line, std::string& error);
  // The script asked to quit, or the game stopped.
  bool stopped() const { return stopped_; }

 private:
  bool step();
  // Whether `ready` holds, in the window after waiting a little for it.
  bool settle(const std::function<bool()>& ready);
  bool frames(long count, std::string& error);
  void pointer(engine::Backend::PointerAction action, engine::Vec2 p);
  bool tap(engine::Vec2 p, std::string& error);
  bool press(bool byPath, std::string_view key, std::string& error);
  // Into the focused (or only) input field; with `pathEnd`, into the one visible field whose
  // path ends with it.
  bool type(const std::string& text, std::string& error, std::string_view pathEnd = {});
  bool drag(engine::Vec2 from, engine::Vec2 to, int count, std::string& error);
  bool waitForScene(std::string& error);
  std::optional<engine::Vec2> tileOnScreen(long x, long y, std::string& error);
  bool expectBuilding(std::string_view args, std::string& error);
  bool expectNoBuilding(std::string_view args, std::string& error);
  bool expectHero(std::string_view args, std::string& error);
  bool damageTile(std::string_view args, std::string& error);
  bool setDate(std::string_view args, std::string& error);
  bool totemAura(std::string_view args, std::string& error);
  bool shopOffer(std::string_view args, std::string& error);
  bool setSlider(std::string_view args, std::string& error);
  bool mouseButton(bool down, std::string_view args, std::string& error);
  bool hoverTile(std::string_view args, std::string& error);
  // The scripted mouse moves to p (a held left button drags along).
  void moveMouse(engine::Vec2 p);
  bool slide(std::string_view args, std::string& error);
  // The one visible, reachable slider whose name or path end is `key` (its control in `info`).
  engine::Slider* findSlider(std::string_view key, engine::UiControlInfo& info, std::string& error);
  // Whether `value` lies on the slider.
  bool sliderValue(engine::Slider& slider, const engine::UiControlInfo& c, float value, std::string& error);

  std::ostream& out_;
  std::ostream& err_;
  bool stopped_ = false;
  // Where the scripted mouse is (the last point pressed, moved to or tapped).
  engine::Vec2 mouse_;
};

// The entry point of `kiva --headless --script FILE`: runs `script` on the initialised host.
int RunHeadlessScript(std::istream& script, std::ostream& out, std::ostream& err);
