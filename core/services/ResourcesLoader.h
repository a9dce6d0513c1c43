#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Loaders of templates and pictures by id. Pictures are resource paths: the UI draws a
// labelled placeholder for one that is missing.
class ResourcesLoader {
 public:
  // The building-mode preview "building2d/buildings/" + id; none (logged) when missing.
  static std::shared_ptr<const nlohmann::json> GetBuildingPrefab(const std::string& id);
  // The pasture animal "building2d/animal/" + id; none (logged) when missing.
  static std::shared_ptr<const nlohmann::json> GetAnimalActorPrefab(const std::string& id);
  // "Art/enemyPic/" + partyId
  static std::string GetPartySprite(const std::string& partyId);
  // "Art/HeroPic/" + heroId
  static std::string GetHeroSprite(const std::string& heroId);
  // "Art/goods/" + goodId
  static std::string GetGoodsSprite(const std::string& goodId);
};
