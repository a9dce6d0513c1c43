#pragma once
// The base of every dialog. A dialog is made from its template by UIManager::ShowPanel and
// destroyed when it closes; while one is open camera moves and map taps are off.
//
// Template settings ({"type": "SomePanel", ...}; subclasses call PanelBase::Configure):
//   "needLiveRefresh": refreshed after every week that passes while it is open (default false)
//   "closeImidiately": close without the closing animation (default false)
//   "itemPrefab", "itemContainer": names (or paths) of the row template and the rows' parent
//   "exitBtn":         name of the close button (optional)
//   "anims":           names of the objects whose animations open the dialog ("." the dialog
//                      itself); played backwards on close
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/goods/SingleReward.h"
#include "engine/Object.h"

namespace engine {
class Button;
class TweenAnimation;
}  // namespace engine

class PanelBase : public engine::Behaviour {
 public:
  bool needLiveRefresh = false;
  bool closeImidiately = false;
  engine::ObjectRef itemPrefab;
  engine::ObjectRef itemContainer;
  // The row pool.
  std::vector<engine::ObjectRef> itemList;
  engine::Button* exitBtn = nullptr;
  std::vector<engine::TweenAnimation*> anims;

  // The picture id of the reporter in this dialog's pop-ups.
  static constexpr const char* Reporter = "cm";

  // Closes both input gates, wires the close button, fills the dialog, takes the live-refresh
  // slot when asked and plays the opening sound. Overrides call it.
  virtual void Init(const std::any& data);
  // Fills the dialog from `data`; empty here.
  virtual void Refresh(const std::any& data);
  // Opens both input gates (whatever else is still open), clears the hand-over callback and
  // the live-refresh slot, and goes: after its closing animation (0.5 s) or at once.
  virtual void Close();

  // The first hidden row shown again, or a new row from the template.
  engine::GameObject* GetItem();
  // Hides every row.
  void ClearPool();

  void TipPop(const std::string& str, const std::string& title);
  void ChoicePop(const std::string& title, const std::string& content, std::function<void()> okAction,
                 std::function<void()> cacelAction);
  void TitlePop(const std::string& str);
  // Whether the totem can pay the whole list (the shortfall is dropped).
  bool IsEnoughTribeResources(int totemMid, const std::vector<SingleReward>& lst);
  static bool CanUp(int nowLv, int maxLv) { return maxLv >= nowLv + 1; }
  // The live map view of a building, or null.
  engine::Behaviour* Item(int mid);
  // A rewarded-video offer: a choice, then the ad; `Call` runs when it was watched.
  void TryPlayAd(const std::string& title, const std::string& content, std::function<void()> Call);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 protected:
  // Finds the objects named in the settings (once the whole tree exists).
  void Bind();

 private:
  std::string itemPrefabName_, itemContainerName_, exitBtnName_;
  std::vector<std::string> animNames_;
  bool bound_ = false;
};
