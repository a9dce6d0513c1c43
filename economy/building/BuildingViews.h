#pragma once
// The economy's building views: their template components, and the pool's templates of every
// building kind ("building2d/buildings/" + template id).
class ObjectPool;

namespace economy {
// Registers the building views and overlays under their template names.
void RegisterBuildingViewComponents();
// Gives the pool the template of every template id of the item table and of the state's
// records that has a file under "building2d/buildings/".
void ProvideBuildingViewTemplates(ObjectPool& pool);
// Installs the hooks through which the map and the totem's capture reach the views.
void InstallBuildingViewHooks();
}  // namespace economy
