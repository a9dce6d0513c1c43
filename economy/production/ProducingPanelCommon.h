#pragma once
// What the house dialog and the production dialogs share: reading the building record they are
// opened with, the level gate in front of the upgrade screen, demolition, and the "{0}" texts.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MapBuildingData;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace producingpanel {

// The building record a dialog is opened with (a shared record of any building class), seen as
// T; none for an empty argument or a record of another class.
std::shared_ptr<MapBuildingData> AnyBuilding(const std::any& data);
template <class T>
std::shared_ptr<T> AnyRecord(const std::any& data) {
  return std::dynamic_pointer_cast<T>(AnyBuilding(data));
}

// Widget setters that let a template leave a part out.
void SetText(engine::Text* t, const std::string& s);
void SetFill(engine::Image* img, float fill);
void Show(engine::GameObject* o, bool on);
void Show(engine::Button* b, bool on);
// The button's run-time listeners replaced by `f`.
void OnClick(engine::Button* b, std::function<void()> f);

// `f` to run only while the dialog object `owner` is still there (a pop-up or an ad may answer
// after the dialog went).
std::function<void()> WhileOpen(engine::GameObject* owner, std::function<void()> f);

// The text with "{0}", "{1}", ... replaced by the arguments in order.
std::string Format(std::string text, const std::vector<std::string>& args);

// The level of the totem under the camera (the placeholder's level outside every area).
int FocusedTotemLv();

// How an upgrade request ended before the upgrade screen.
enum class UpgradeGate { TopLevel, TotemTooLow, Opened };
// Where the request's text and goods come from: the next level's row (houses), or the
// building's own introduction with the next level's goods (production buildings).
enum class UpgradeText { FromNextRow, BuildingIntroduction };

// The upgrade button of a kind's dialog: at the highest level nothing opens; when the focused
// totem's level reaches the next level's minimum, the upgrade screen opens with a request for
// the next level whose action starts the upgrade (the next level's time) and then runs
// `closeDialog`; otherwise the totem-level tip is shown. `tip(text, title)` shows the tips.
UpgradeGate RequestUpgrade(const std::shared_ptr<MapBuildingData>& building, UpgradeText text,
                           const std::string& topLevelTip,
                           const std::function<void(const std::string&, const std::string&)>& tip,
                           std::function<void()> closeDialog);

// Tears the building down at once through its map object: hero and workers freed, the record
// removed from the game, the view back to the pool. Nothing is refunded.
void Demolish(const std::shared_ptr<MapBuildingData>& building);

}  // namespace producingpanel
