/*
 * Holds the helpers the production dialogs share: null-tolerant setters for interface parts,
 * guarded callbacks, and the upgrade and demolition steps. RequestUpgrade checks the level limits,
 * then hands a deferred start action to the upgrade panel. Upgrades and demolitions go through the
 * building's view when it still shows the record, and straight to the record otherwise.
 */
#include "economy/production/ProducingPanelCommon.h"

#include "core/rules/BuildingInfoConfig.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/PanelName.h"
#include "core/ui/UIManager.h"
#include "economy/building/BuildingItem.h"
#include "economy/building/BuildingUpData.h"
#include "economy/totem/TotemData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace producingpanel {

namespace {

// The building's map object while it shows this record.
BuildingItem* LiveView(MapBuildingData& b) {
  // Gives null when there is no map object, when it is not a BuildingItem, or when it is now bound
  // to another record.
  auto* view = dynamic_cast<BuildingItem*>(b.Item());
  return view && view->buildingData.get() == &b ? view : nullptr;
}

}  // namespace

std::shared_ptr<MapBuildingData> AnyBuilding(const std::any& data) {
  // any_cast matches the exact stored type, so a shared_ptr to a derived building gives null here
  // unless it was stored as one of these two base pointers.
  if (const auto* b = std::any_cast<std::shared_ptr<MapBuildingData>>(&data)) return *b;
  if (const auto* i = std::any_cast<std::shared_ptr<MapItemData>>(&data)) return std::dynamic_pointer_cast<MapBuildingData>(*i);
  return nullptr;
}

void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void SetFill(engine::Image* img, float fill) {
  if (img) img->fillAmount = fill;
}

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Show(engine::Button* b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}

void OnClick(engine::Button* b, std::function<void()> f) {
  if (!b) return;
  // Leaves exactly one listener, which lets callers wire a button on every refresh.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(f));
}

std::function<void()> WhileOpen(engine::GameObject* owner, std::function<void()> f) {
  // The owner is held through an ObjectRef and tested when the callback runs, not when it is made.
  engine::ObjectRef ref(owner);
  return [ref, f = std::move(f)] {
    engine::GameObject* o = ref.get();
    if (o && !o->destroyed() && f) f();
  };
}

std::string Format(std::string text, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text, so an argument containing its own key cannot
    // loop forever. "{0}/{1}" with "5" and "2" gives "5/2", and a repeated key is replaced each
    // time.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + args[i].size()))
      text.replace(at, key.size(), args[i]);
  }
  return text;
}

int FocusedTotemLv() {
  const int mid = GameManager::CurrentCameraFocusTotemMid();
  // Totems -1 and -2 are fetched through GetTotem; other ids may have no record, which counts as
  // level 0.
  if (mid == -1 || mid == -2) return GameManager::GetTotem(mid)->Lv;
  auto totem = GameManager::FindTotemRecord(mid);
  return totem ? totem->Lv : 0;
}

// Needs a non-null building. The building's own top level is tested before the totem's level, so
// only one tip appears.
UpgradeGate RequestUpgrade(const std::shared_ptr<MapBuildingData>& building, UpgradeText text,
                           const std::string& topLevelTip,
                           const std::function<void(const std::string&, const std::string&)>& tip,
                           std::function<void()> closeDialog) {
  if (!building->CanUping()) {
    tip(topLevelTip, "提示");
    return UpgradeGate::TopLevel;
  }
  auto next = building->UpConfig();
  const int need = next ? next->MiniumTotemLv : 0;
  const int now = FocusedTotemLv();
  // With a need of 3, totem level 2 is refused and level 3 passes. A missing next row is refused
  // here too, so next can be dereferenced below.
  if (!next || now < need) {
    tip(Format("升级需要所在图腾等级达到{0}级，当前图腾等级{1}级，多多祭祀图腾可让图腾升级。",
               {std::to_string(need), std::to_string(now)}),
        "提示");
    return UpgradeGate::TotemTooLow;
  }
  // The start action holds the record weakly: if it is gone by then, the upgrade is skipped but
  // the dialog still closes.
  std::weak_ptr<MapBuildingData> weak = building;
  auto start = [weak, closeDialog = std::move(closeDialog)] {
    if (auto b = weak.lock()) {
      // Through the map object when it is on screen, so that the kind's view adds its steps.
      if (BuildingItem* view = LiveView(*b)) {
        view->StartUping(b->UpTime());
      } else {
        b->StartUping(b->UpTime());
      }
    }
    if (closeDialog) closeDialog();
  };
  // One form takes its contents from the next row; the other passes the coming level, the
  // building's own introduction and the row's needs.
  BuildingUpData request = text == UpgradeText::FromNextRow
                                ? BuildingUpData(building, *next, std::move(start))
                                : BuildingUpData(building, building->Lv + 1, building->Introduction(), next->Needs, std::move(start));
  UIManager::ShowPanel(PanelName::BuildingUpPanel, request, false);
  // Opened means only that the panel was requested; the upgrade itself waits for the start action.
  return UpgradeGate::Opened;
}

void Demolish(const std::shared_ptr<MapBuildingData>& building) {
  // With a live view the demolition starts there with 0; without one the record finishes it
  // directly.
  if (BuildingItem* view = LiveView(*building)) {
    view->StartCrash(0);
  } else {
    building->ExecuteFinishCrash();
  }
}

}  // namespace producingpanel
