/*
 * Looks up cached goods counts by totem and goods id, and fills a table of fixed weights.
 */
#include "tribes/ai/GoapHandlers.h"

#include "core/services/DevelopHelper.h"

std::shared_ptr<GoapMonoData> GoapMonoHandler::GetMono(int totemMid, const std::string& monoId) {
  // Set before the lookup, so a miss marks the cache too; CurrentTotem stays unchanged and the
  // answer still comes from the present cache.
  if (totemMid != CurrentTotem) NeedRefreshCache = true;
  auto totem = Cache.find(totemMid);
  if (totem == Cache.end()) return nullptr;
  auto mono = totem->second.find(monoId);
  return mono == totem->second.end() ? nullptr : mono->second;
}

std::shared_ptr<GoapMonoData> GoapMonoHandler::Tree_Mono(const std::string& /*str*/) {
  return std::make_shared<GoapMonoData>();
}

void GoapActionHandler::BuildBuildingAi() { DevelopHelper::LogError("GoapActionHandler.BuildBuildingAi: not implemented"); }

void DealGoap::Caculate() {
  spData["PlantValue"] = 100;
  spData["FeedValue"] = 50;
  spData["totalValue"] = 3000;
  spData["Arm_A_Value"] = 500;
  spData["Arm_A_Resources_Value"] = 500;
}
