#pragma once
// What the end of the game asks of the layers above the state: the dialogue panel, the message
// pop-up, the user file and the scene loader. Each is installed at start-up by the layer that
// owns it; a missing one is reported to the developer log and nothing is shown or done.
#include <functional>
#include <memory>
#include <string>

#include "engine/Hook.h"

class AChatData;

struct GameEndHooks {
  // UIManager.ShowDialog: shows the dialogue; its OnFilish runs after the last line.
  static inline engine::Hook<void(std::shared_ptr<AChatData>)> showDialog{"GameEndHooks.showDialog"};
  // UIManager.ShowPop of a system pop-up without reporter picture: title, text, the confirm
  // and cancel labels and their actions.
  static inline engine::Hook<void(const std::string& title, const std::string& content, const std::string& ok,
                                   const std::string& cancel, std::function<void()> okCall,
                                   std::function<void()> cancelCall)>
      showSystemChoice{"GameEndHooks.showSystemChoice"};
  // UserManager.UnlockDrama: the scenario counts as finished, unlocking the next one.
  static inline engine::Hook<void(const std::string& dramaId)> unlockDrama{"GameEndHooks.unlockDrama"};
  // Util.LoadGap("start", none): back to the start scene, without saving.
  static inline engine::Hook<void()> backToStart{"GameEndHooks.backToStart"};

  static void Reset() {
    showDialog = nullptr;
    showSystemChoice = nullptr;
    unlockDrama = nullptr;
    backToStart = nullptr;
  }
};
