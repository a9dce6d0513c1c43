/*
 * Binds each component class to the text key that templates use as its type. The keys repeat the
 * class names letter for letter, so changing a key also means changing the templates that use it.
 * Base classes such as ActorPerformance and StandingActorPerformance have no key, because their
 * LoadActors is pure and they cannot be created.
 */
#include "economy/actors/ActorComponents.h"

#include "economy/actors/ActorDressing.h"
#include "economy/actors/ActorFigures.h"
#include "economy/actors/ActorPerformance.h"
#include "economy/actors/ActorSpwaner.h"
#include "economy/actors/Chiken.h"
#include "economy/building/StandardBuildingPerformance.h"
#include "economy/field/FieldPerformance.h"
#include "economy/house/BuildingHousePosition.h"
#include "economy/ironhouse/IronhousePerformance.h"
#include "economy/market/MarketPerformance.h"
#include "economy/pasture/PastruePereformance.h"
#include "economy/warehouse/WarehousePosition.h"
#include "engine/Template.h"

namespace economy {

void RegisterActorComponents() {
  using engine::ComponentRegistry;
  // Figures. A spawner takes the ActorAnimator from the new object and casts it to the class it
  // wants, so the figure template must carry the matching key, for example MarketMan for
  // MarketActorPerformance.
  ComponentRegistry::Register<HouseMan>("HouseMan");
  ComponentRegistry::Register<FieldMan>("FieldMan");
  ComponentRegistry::Register<MarketMan>("MarketMan");
  ComponentRegistry::Register<AnimalActor>("AnimalActor");
  ComponentRegistry::Register<TotemMan>("TotemMan");
  ComponentRegistry::Register<TreeMan>("TreeMan");
  ComponentRegistry::Register<StoneMan>("StoneMan");
  ComponentRegistry::Register<WalkMan>("WalkMan");
  // Spawners. They create the figures above and are found by name through a dressing's actorPerf
  // setting.
  ComponentRegistry::Register<HouseActorPerformance>("HouseActorPerformance");
  ComponentRegistry::Register<MarketActorPerformance>("MarketActorPerformance");
  ComponentRegistry::Register<PastrueActorPerformance>("PastrueActorPerformance");
  ComponentRegistry::Register<TotemActorPerformance>("TotemActorPerformance");
  ComponentRegistry::Register<TreeActorPerformace>("TreeActorPerformace");
  ComponentRegistry::Register<StoneActorPerformance>("StoneActorPerformance");
  ComponentRegistry::Register<StandardBuildingPerformance>("StandardBuildingPerformance");
  ComponentRegistry::Register<WarehousePosition>("WarehousePosition");
  ComponentRegistry::Register<MarketPerformance>("MarketPerformance");
  ComponentRegistry::Register<IronhousePerformance>("IronhousePerformance");
  ComponentRegistry::Register<PastruePereformance>("PastruePereformance");
  ComponentRegistry::Register<FieldPerformance>("FieldPerformance");
  // These four share all their behaviour through ActorOnlyPerformance and differ only in class and
  // key.
  ComponentRegistry::Register<HouseSmallPerformance>("HouseSmallPerformance");
  ComponentRegistry::Register<TotemPerformance>("TotemPerformance");
  ComponentRegistry::Register<TreePerformance>("TreePerformance");
  ComponentRegistry::Register<StonePerformance>("StonePerformance");
  ComponentRegistry::Register<BuildingHousePosition>("BuildingHousePosition");
  ComponentRegistry::Register<BuildingHousePosition_stoneHouse>("BuildingHousePosition_stoneHouse");
  ComponentRegistry::Register<Chiken>("Chiken");
  ComponentRegistry::Register<ActorSpwaner>("ActorSpwaner");
}

}  // namespace economy
