/*
 * Turns ids into resource paths. Building and animal ids are loaded as templates at once, while
 * the picture functions only join strings and don't check that the resource exists.
 */
#include "core/services/ResourcesLoader.h"

#include "core/services/DevelopHelper.h"
#include "engine/Template.h"

namespace {

std::shared_ptr<const nlohmann::json> loadTemplate(const std::string& path) {
  auto tree = engine::Templates::Load(path);
  // The failure is logged with its path and the null result passed on, so callers must test for
  // it.
  if (!tree) DevelopHelper::LogError(path + "没有实例化出来");
  return tree;
}

}  // namespace

std::shared_ptr<const nlohmann::json> ResourcesLoader::GetBuildingPrefab(const std::string& id) {
  return loadTemplate("building2d/buildings/" + id);
}

std::shared_ptr<const nlohmann::json> ResourcesLoader::GetAnimalActorPrefab(const std::string& id) {
  return loadTemplate("building2d/animal/" + id);
}

std::string ResourcesLoader::GetPartySprite(const std::string& partyId) { return "Art/enemyPic/" + partyId; }

std::string ResourcesLoader::GetHeroSprite(const std::string& heroId) { return "Art/HeroPic/" + heroId; }

std::string ResourcesLoader::GetGoodsSprite(const std::string& goodId) { return "Art/goods/" + goodId; }
