#pragma once
// The dialog of a tree or stone: its picture and name, the goods it holds, the cost of a
// gathering against the area's stock, and the gathering buttons: a tree is felled ("砍伐") only
// when its kind grows back; a stone is always quarried ("开采") and, when its kind grows back,
// may also be worked out for good. No button while the item is built or gathered.
//
// Template "PanelPrefabs/StaticMonoPanel" ({"type": "StaticMonoPanel", ...}); the parts are found
// by their field names: NameTxt (text), img (picture), getBtn, deepKillBtn (buttons, each with a
// text below it), asset, getNeed (AssetLister); plus the panel frame's settings.
#include <any>
#include <memory>

#include "core/ui/PanelBase.h"

class AssetMonoData;
class AssetLister;
namespace engine {
class Image;
class Text;
}  // namespace engine

class StaticMonoPanel : public PanelBase {
 public:
  engine::Text* NameTxt = nullptr;
  engine::Image* img = nullptr;
  engine::Button* getBtn = nullptr;
  engine::Button* deepKillBtn = nullptr;
  AssetLister* asset = nullptr;
  AssetLister* getNeed = nullptr;
  std::shared_ptr<AssetMonoData> AssetItemData;

  // With the tree or stone record (anything else is logged and shows nothing).
  void Init(const std::any& data) override;
  // The gathering buttons: when the area holds the cost, the gathering starts and the dialog
  // closes; else the tip "资源不足".
  void Get();
  void DeepGet();

  void Awake() override;

 private:
  void BindParts();
  void Gather(bool deep);
  bool partsBound_ = false;
};
