#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What a frame draws, in painter's order (first drawn first), in screen points (origin
// lower-left, y up). The world and UI collectors fill it; a window backend draws it; headless
// keeps it for inspection.

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// How a missing picture is stood in for, so that missing art never hides a control.
enum class Placeholder {
  Box,      // a labelled rectangle (UI images, generic sprites)
  Block,    // an isometric block of a building footprint in its tribe colour, with its name
  Token,    // a troop token with its type
  Disc,     // a goods icon: a coloured disc with the first character of its name
};

struct DrawSprite {
  std::string sprite;          // resource path of the picture; empty for a plain quad
  Rect rect;                   // destination
  Color tint;
  bool mirror = false;
  float rotation = 0;          // degrees counter-clockwise (y up), about the rect's centre, after the mirror
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;        // 0..1 of the fill
  int fillOrigin = 0;          // horizontal: 0 left, 1 right; radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  Placeholder placeholder = Placeholder::Box;
  std::string label;           // placeholder text
  Color placeholderColor{0.6f, 0.6f, 0.6f, 1};
  int footprint = 1;           // tiles per side of a Block placeholder
  bool missing = false;        // the picture is absent: draw the placeholder (empty sprite and
                               // not missing: a plain tinted quad)
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct DrawText {
  std::string text;  // UTF-8
  Rect rect;
  float fontSize = 24;
  Color color = Color::Black();
  bool outline = false;
  Color outlineColor = Color::Black();
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
};

struct DrawLine {
  std::vector<Vec2> points;
  float width = 1;
  Color color = Color::White();
};

struct DrawRect {
  Rect rect;
  Color color;
  bool filled = true;
};

// Clip to a rectangle until the matching PopClip (scroll lists, the minimap's viewport).
struct PushClip {
  Rect rect;
};
struct PopClip {};

using DrawCommand = std::variant<DrawSprite, DrawText, DrawLine, DrawRect, PushClip, PopClip>;

struct DrawList {
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace engine
