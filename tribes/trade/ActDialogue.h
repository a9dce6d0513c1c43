#pragma once
// The end of an act of the unreached diplomacy dialogs: the dialogue "inter12", and what its
// last button does.
#include <functional>
#include <string>

class PanelBase;

namespace tradepanels {

// Plays "inter12" after an act towards `tribeId`. When it ends: the HUD is refreshed, the open
// relation screen shows the tribe again in its detail (its list stays as it is), `more` runs
// and `panel` closes (when still open). A missing dialogue file ends at once, with the same steps.
void PlayActDialogue(PanelBase& panel, const std::string& tribeId, std::function<void()> more = nullptr);

// The tribe's picture, and its name (the id when the tribe is unknown).
std::string TribePicture(const std::string& tribeId);
std::string TribeName(const std::string& tribeId);

}  // namespace tradepanels
