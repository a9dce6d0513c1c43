#pragma once
// Opens dialogs by name and shows the message pop-ups.
#include <any>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/ui/PanelName.h"

class PanelBase;
struct PopData;
namespace engine {
class GameObject;
}

class UIManager {
 public:
  // Makes "PanelPrefabs/" + the name at the top level of the screen (a screen canvas over
  // everything open), shows it, calls its Init(data) and then sets the tap gate to
  // `allowedBuildingClick`. Returns the dialog (callers normally keep nothing); null when the
  // template is missing or carries no dialog.
  static PanelBase* ShowPanel(PanelName type, const std::any& data, bool allowedBuildingClick);
  // The reward dialog with a list of SingleReward.
  static void ShowRewardPop(const std::vector<SingleReward>& d);
  // The dialogue dialog with a dialogue record.
  static void ShowDialog(const std::any& d);
  // The message pop-up "PanelPrefabs/PopPanel". It never touches the input gates.
  static void ShowPop(const PopData& d);
  // Makes a template at the top level as a screen canvas and shows it; null (logged) when it
  // is missing. Dialogs, pop-ups, tips and loading screens draw at sort order kScreenLayer or
  // above (their template may ask for more), so each opens over the HUD and over what was
  // opened before it at the same order.
  static engine::GameObject* CreateScreen(const std::string& path);
  static constexpr int kScreenLayer = 100;
  // A system notice titled "提示" with the button "了解".
  static void ShowSystemPop(const std::string& str);
};
