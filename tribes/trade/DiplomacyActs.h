#pragma once
// What the diplomacy dialogs that record a mission line share: the reporter's tips and
// confirmations, whether a hero box holds a pick, and the dialogue that closes an act.
#include <functional>
#include <string>

class HeroSelectBox;
class PanelBase;

namespace diplomacyacts {

// The hero picked in the box, by OnlyId; "" when the box holds none (or the no-hero stand-in).
std::string PickedHeroId(const HeroSelectBox* box);
// A notice from the player's reporter titled "提示".
void Tip(const std::string& text);
// A choice from the player's reporter with "是的" and "不"; "是的" runs `yes`, "不" does nothing.
void Confirm(const std::string& title, const std::string& text, std::function<void()> yes);
// The dialogue "inter12" after an act towards `tribeId`. When it ends: the HUD is refreshed,
// the open relation screen shows the tribe again, `more` runs and `panel` closes (when it is
// still open). A missing dialogue file ends at once, with the same steps.
void PlayActDialogue(PanelBase* panel, const std::string& tribeId, std::function<void()> more = nullptr);
// The tribe's picture and name as the diplomacy dialogs show them.
std::string TribePicture(const std::string& tribeId);
std::string TribeName(const std::string& tribeId);

}  // namespace diplomacyacts
