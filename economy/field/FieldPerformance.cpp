/*
 * Shows the field's level pieces and places the workers of a working field. Each Refresh calls
 * HandleActorPool before it makes any worker, then sets number, path and state anew from the
 * record.
 */
#include "economy/field/FieldPerformance.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "economy/actors/ActorFigures.h"
#include "economy/actors/ActorPerformance.h"
#include "economy/field/FieldData.h"

void FieldPerformance::Configure(const nlohmann::json& s) {
  uibind::Read(s, "manGo", manGo);
  ReadPoints(s, "manPath", manPath);
  ReadPoints(s, "manSildePath", manSildePath);
  ReadPoints(s, "sitPos", sitPos);
}

void FieldPerformance::Refresh(const std::shared_ptr<MapItemData>& d) {
  if (NeedsBinding())
    for (std::size_t k = 0; k < p.size(); ++k)
      if (!p[k]) p[k] = Part("p" + std::to_string(k + 1));
  HandleActorPool();
  auto field = std::dynamic_pointer_cast<FieldData>(d);
  if (!field) return;
  // Piece k + 1 shows from level k + 2: p1 from level 2, p4 from level 5.
  for (std::size_t k = 0; k < p.size(); ++k) Show(p[k], field->Lv > static_cast<int>(k) + 1);
  if (field->State != BuildingState::Working || field->Lv < 1) return;
  // Rounds done so far: a target of 5 with 4 left gives 1, so the workers still take manPath.
  const int rounds = field->TargetTime - field->FinishTime;
  SpawnWorkers(std::min(field->Lv, kMaxWorkers), rounds < 2 ? manPath : manSildePath, rounds);
}

void FieldPerformance::SpawnWorkers(int count, const std::vector<engine::Vec3>& points, int plantState) {
  // Each worker needs a path point and a resting place of its own, so the shorter list limits the
  // number.
  const int n = std::min({count, static_cast<int>(points.size()), static_cast<int>(sitPos.size())});
  std::vector<engine::Vec3> world;
  for (const engine::Vec3& pt : points) world.push_back(PointInWorld(*gameObject(), pt));
  for (int i = 0; i < n; ++i) {
    auto* man = dynamic_cast<FieldMan*>(MakeFigureFrom(manGo, _menPool));
    if (!man) return;
    const auto at = static_cast<std::size_t>(i);
    // With 2 workers on points A to D, the first gets A and the last gets B, B, C, D, its own
    // point coming twice.
    std::vector<engine::Vec3> walk{world[at]};
    // The last worker also walks the rest of the path.
    if (i == n - 1) walk.insert(walk.end(), world.begin() + i, world.end());
    man->OnSpwan(walk, PointInWorld(*gameObject(), sitPos[at]), plantState);
  }
}
