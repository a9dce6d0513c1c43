#pragma once
// The desktop input every brush reads: the tile under the mouse, whether the mouse is over a
// control, and the developer console (the engine's log).
#include <string>
#include <vector>

#include "core/grid/Dot.h"

namespace editorinput {

// The tile under the mouse through the main camera.
Dot PointerTile();
// The mouse is over a control of the user interface.
bool PointerOverUi();
// The 120 tiles whose X and Y each differ from d's by at most 5, d itself left out.
std::vector<Dot> AroundBig(Dot d);

// Lines of the developer console: plain and error.
void Console(const std::string& line);
void ConsoleError(const std::string& line);

}  // namespace editorinput
