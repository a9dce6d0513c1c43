/*
 * Stores the name of the part that carries the spawner and resolves it when the dressing is bound.
 */
#include "economy/actors/ActorDressing.h"

#include "core/ui/UiBind.h"

void ActorDressing::Configure(const nlohmann::json& s) { uibind::Read(s, "actorPerf", actorPerfName_); }

void ActorDressing::Bind() {
  if (!NeedsBinding()) return;
  if (!actorPerf && !actorPerfName_.empty()) actorPerf = PartComponent<ActorPerformance>(actorPerfName_);
  BindParts();
}
