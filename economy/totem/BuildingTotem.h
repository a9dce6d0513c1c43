#pragma once
// The totem's map view: a picture per two levels (and its winter one), the name-and-level
// overlay, and on demand the outline of the totem's area, drawn point by point as a line in the
// tribe's colour. The player's totems open the totem dialog.
//
// Template settings ({"type": "BuildingTotem", ...}): the building view's settings, and
// "totemLvPic1" ... "totemLvPic5", "totemLvPic1_Winter" ... "totemLvPic5_Winter" (pictures),
// "line" (the object carrying the LineRenderer of the outline; one is added when missing).
#include <memory>
#include <string>
#include <vector>

#include "core/grid/Dot.h"
#include "economy/building/BuildingItem.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "map/MapManagerTotemLine.h"

class IAttack;
class TotemData;
namespace engine {
class LineRenderer;
}

class BuildingTotem : public BuildingItem, public TotemLineView {
 public:
  std::string totemLvPic[5];
  std::string totemLvPicWinter[5];
  // An outline is being drawn or shown.
  bool isShowingLine = false;
  engine::LineRenderer* line = nullptr;

  // The bound record as a totem; null for any other record.
  std::shared_ptr<TotemData> TotemItemData() const;

  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  // The picture of the level's set (two levels a set, up to five) for the season.
  void RefreshWinterPic() override;
  // Draws the area's outline (nothing while one is drawn or shown).
  void ShowBuildingFunctionRound() override;
  // A totem is captured, never destroyed: it is only drawn again.
  void RefreshOnDamage() override;

  // The setting that keeps totem lines lit was switched on / off.
  void InternalOpenTotemLine() override { ShowBuildingFunctionRound(); }
  void InternalHideTotemLine() override;
  // After a capture: explosions where the area's buildings were torn down, then drawn again.
  void OnDead(IAttack* attacker, const std::vector<engine::Vec3>& buildingPos);

  // The picture set of a level: clamp(lv / 2 + 1, 1, 5).
  static int PictureSet(int lv);
  // The outline of an area as one line: the corners of the boundary tiles' outer edges chained
  // into a loop, z 0, the first point repeated at the end; empty when nothing joins.
  static std::vector<engine::Vec3> OutlinePoints(const std::vector<Dot>& area);

  // The outline's line renderer: the template's, or one added when first needed.
  engine::LineRenderer* Line();

  void Configure(const nlohmann::json& settings) override;

 private:
  engine::Routine DrawLine(std::vector<engine::Vec3> points);
  std::string lineName_ = "line";
  engine::RoutineId drawing_ = 0;
};
