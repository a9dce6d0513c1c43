/*
 * Forwards each call to the grid, the engine's event system or its log, and stores nothing.
 */
#include "editor/EditorPointer.h"

#include "engine/DevLog.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace editorinput {

Dot PointerTile() { return Dot::GetCurrentMouseGameTile(); }

bool PointerOverUi() { return engine::EventSystem::IsPointerOverUI(engine::Input::mousePosition()); }

// Reach 5 spans 11 by 11 tiles; 121 less the centre is 120.
std::vector<Dot> AroundBig(Dot d) { return d.GetDotAroundNine(5, false); }

void Console(const std::string& line) { engine::DevLog::Log(line); }
void ConsoleError(const std::string& line) { engine::DevLog::Error(line); }

}  // namespace editorinput
