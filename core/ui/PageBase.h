#pragma once
// The base of a sub-page: it lives inside its dialog's template and is shown and hidden,
// never destroyed. Pages neither touch the input gates nor play sounds.
//
// Template settings ({"type": "SomePage", ...}; subclasses call PageBase::Configure):
//   "itemPrefab", "itemContainer", "exitBtn", "anims": as for dialogs (PanelBase.h)
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
class TweenAnimation;
}  // namespace engine

class PageBase : public engine::Behaviour {
 public:
  engine::ObjectRef itemPrefab;
  engine::ObjectRef itemContainer;
  std::vector<engine::ObjectRef> itemList;
  engine::Button* exitBtn = nullptr;
  std::vector<engine::TweenAnimation*> anims;

  static constexpr const char* Reporter = "cm";

  // Rewires the close button, shows the page and restarts its animations. Overrides fill the
  // page and call it.
  virtual void Open(const std::any& data);
  // Plays the animations backwards and hides the page 0.5 s later (at once without any);
  // the rows are hidden at once.
  virtual void Close();
  // Hides the page (the delayed end of Close).
  void SetFalsePage();

  // As for dialogs, except that the row template, which sits inside the page, is hidden first.
  engine::GameObject* GetItem();
  void ClearPool();

  void TipPop(const std::string& str, const std::string& title);
  void ChoicePop(const std::string& title, const std::string& content, std::function<void()> okAction,
                 std::function<void()> cacelAction);
  void TitlePop(const std::string& str);
  void TryPlayAd(const std::string& title, const std::string& content, std::function<void()> Call);
  static bool CanUp(int nowLv, int maxLv) { return maxLv >= nowLv + 1; }

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 protected:
  void Bind();

 private:
  std::string itemPrefabName_, itemContainerName_, exitBtnName_;
  std::vector<std::string> animNames_;
  bool bound_ = false;
};
