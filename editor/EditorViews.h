#pragma once
// How the editors show a building's map template in a scene of their own: the game's overlays
// over it (timers, hit points) hidden, its picture taken from the record it stands for, its
// ground in spring's colours (an edited map has no season).
#include <memory>

class MapBuildingData;
namespace engine {
class GameObject;
}

namespace editorviews {

void DressBuildingPreview(engine::GameObject* view, const std::shared_ptr<MapBuildingData>& record);

}  // namespace editorviews
