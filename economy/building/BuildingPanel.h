#pragma once
// The build menu: the kinds of the building table by category (tab 0 lists them all), sorted
// by the totem level they need, each priced against the focused totem's stock; a detail with
// the full cost; the build button that checks the cost, offers a builder hero and hands the
// new building over to the camera's placement mode with the placement overlay.
//
// Every level gate reads the focused totem's level, wherever the building will stand
// (intended). A kind whose level is not reached can still be shown in the detail (the first
// kind of a category is shown when it opens), but its build button is disabled.
//
// Template "PanelPrefabs/BuildingPanel" ({"type": "BuildingPanel", ...}), names of the parts,
// each defaulting to the field's name: "t0", "t1", "t2", "t3" (Toggles), "detailGo",
// "nullDetailGo", "buidlingNameTxt", "introductionTxt", "img", "iat" (an IconAndText row
// template), "iatContainer", "buildingBtn"; plus the panel frame's settings (the list's row
// template and container).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"

class IconAndText;
class MapBuildingData;
namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class BuildingPanel : public PanelBase {
 public:
  static BuildingPanel* Instance;

  engine::Toggle* t0 = nullptr;
  engine::Toggle* t1 = nullptr;
  engine::Toggle* t2 = nullptr;
  engine::Toggle* t3 = nullptr;
  engine::GameObject* detailGo = nullptr;
  engine::GameObject* nullDetailGo = nullptr;
  engine::Text* buidlingNameTxt = nullptr;
  engine::Text* introductionTxt = nullptr;
  engine::Image* img = nullptr;
  engine::GameObject* iat = nullptr;
  engine::GameObject* iatContainer = nullptr;
  // The detail's cost rows, reused between details.
  std::vector<engine::ObjectRef> pools;
  engine::Button* buildingBtn = nullptr;
  // The focused totem holds every cost of the detail shown.
  bool detailBuildingCanBuild = false;
  // The kind in the detail (the preview record), none while the detail is empty.
  std::shared_ptr<MapBuildingData> detailData;

  void Init(const std::any& data) override;
  // Fills the list with the kinds of category i (0: every kind).
  void OnSelectLabel(int i);
  void ShowDetail(const std::shared_ptr<MapBuildingData>& d);
  void ShowNull();
  void OnBuildingBtnClick(const std::shared_ptr<MapBuildingData>& d);
  // Starts placement with the builder hero's id ("null" for none), hides the HUD and puts the
  // placement overlay in place of the menu.
  void ExecuteEnterBuildingMode(const std::shared_ptr<MapBuildingData>& d, const std::string& hoid);

  // ---- Shared with the rows.
  // The preview of a kind: a plain record of the template with id 1 at level 1.
  static std::shared_ptr<MapBuildingData> Preview(const std::string& prefabId);
  // The kind's first building in the focused totem's area costs no goods.
  static bool IsFreeHere(const MapBuildingData& d);
  // The focused totem's level is below the level the kind needs.
  static bool IsLocked(const MapBuildingData& d);
  // The first hidden cost row of the pool shown again, or a new one from the row template.
  static IconAndText* TakeCostRow(std::vector<engine::ObjectRef>& pool, engine::GameObject* rowTemplate,
                                  engine::GameObject* container);

  // Registers the menu's, its rows' and the placement overlay's components.
  static void Register();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  std::string names_[12] = {"t0",  "t1",  "t2",  "t3",           "detailGo",    "nullDetailGo",
                            "buidlingNameTxt", "introductionTxt", "img", "iat", "iatContainer", "buildingBtn"};
  bool partsBound_ = false;
};
