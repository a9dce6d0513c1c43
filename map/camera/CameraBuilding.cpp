#include "map/camera/CameraBuilding.h"

#include <nlohmann/json.hpp>

void CameraBuilding::Configure(const nlohmann::json&) {}
bool CameraBuilding::DoUpdate() { return !onSelectModel; }
void CameraBuilding::EnterBuildingMode(std::shared_ptr<MapBuildingData> d, std::string heroOnlyId) {
  currentBuildingModeGo = std::move(d);
  selectHeroOnlyId = std::move(heroOnlyId);
}
bool CameraBuilding::SureBuildingMode(std::shared_ptr<MapBuildingData>& buildingData) {
  buildingData = nullptr;
  return false;
}
void CameraBuilding::CancelBuilding() { ExitBuildingMode(); }
void CameraBuilding::ExitBuildingMode() { currentBuildingModeGo = nullptr; }
void CameraBuilding::RotateCurrentBuilding() { isRotate = !isRotate; }
int CameraBuilding::ShownCandidateCount() const { return 0; }
