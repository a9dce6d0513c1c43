#pragma once
// The troop-type picker of an empty barracks slot: every troop type of the rules, open or
// locked by the level of the barracks' totem, with its building cost. Picking an open type the
// totem can pay hands it to the caller, whose confirmation takes the cost; the crossbowman is
// not offered yet.
//
// Template: a page ({"type": "HeroTypeBox", "itemPrefab": ..., "itemContainer": ...}) whose
// row template carries a HeroPanelTypeItem with the children "img", "imgHalf" (pictures),
// "nameTxt", "introTxt" (texts), "outline", "box", "midline", "midlineup" (frame images),
// "currentLabel", "item" (a cost-row template with an IconAndText) and "itemContainer"; the
// button is on the row itself or a child "btn". Settings "lockColor", "lockHeadColor".
#include <any>
#include <functional>
#include <vector>

#include "core/ui/PageBase.h"
#include "engine/Math.h"

enum class HeroType : int;
namespace KivaConfigReader {
class SoilderConfig;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HeroPanelTypeItem : public engine::Behaviour {
 public:
  HeroType type{};
  engine::Image* img = nullptr;
  engine::Image* imgHalf = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* introTxt = nullptr;
  engine::Color lockColor{0.45f, 0.42f, 0.38f, 1.0f};
  engine::Color lockHeadColor{0.3f, 0.3f, 0.3f, 1.0f};
  engine::Button* btn = nullptr;
  engine::Image* outline = nullptr;
  engine::Image* box = nullptr;
  engine::Image* midline = nullptr;
  engine::Image* midlineup = nullptr;
  engine::GameObject* currentLabel = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;

  // The cost rows made, created on first use.
  std::vector<engine::ObjectRef>& Pool() { return _pool; }

  void Init(const KivaConfigReader::SoilderConfig& d, std::function<void(HeroType)> Call, bool isUnlock, bool isCurrent);
  void ShowUnlock(const KivaConfigReader::SoilderConfig& d, std::function<void(HeroType)> Call);
  void ShowLock(const KivaConfigReader::SoilderConfig& d);
  void OnLockClick() {}

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  void Bind();
  std::vector<engine::ObjectRef> _pool;
  bool bound_ = false;
};

class HeroTypeBox : public PageBase {
 public:
  // Shows the picker for the totem `totemMid`; `Call` hears the picked type; `current` marks
  // the slot's type.
  void Open(int totemMid, std::function<void(HeroType)> Call, HeroType current);
  // The rows shown, in table order.
  std::vector<HeroPanelTypeItem*> Rows() const;

 private:
  void Pick(int totemMid, HeroType tt, const std::function<void(HeroType)>& Call);
};
