/*
 * Holds compile-time constants as static members, so no Const object is needed to use them. The
 * path prefixes are meant to have a name appended, as ParseChat does with heroTexture.
 */
#pragma once
// The fixed values every subsystem shares: special ids, the cost pseudo-ids, resource path
// prefixes, a few limits, and the map-id base of each building kind.
#include "core/rules/BuildingType.h"

// The strings are plain const char pointers: == between two of them compares addresses, so compare
// through std::string or std::string_view.
class Const {
 public:
  // GetNullHero uses this as both HeroId and OnlyId of the placeholder hero.
  static constexpr const char* nullHeroID = "nullHero";
  static constexpr const char* WildTotemParyt = "Wild";
  static constexpr const char* freshmanDrama = "freshmandrama";
  // This id and the next two mark the cost entries that are not goods; CostOfRow appends them
  // after the goods.
  static constexpr const char* TimeRewardString = "time";
  static constexpr const char* PopulationRewardString = "people";
  static constexpr const char* ActiveRewardString = "active";
  static constexpr const char* FoodStr = "food";
  static constexpr const char* MeatStr = "meat";
  static constexpr const char* PlayerEventStr_Passround = "passround";
  static constexpr int damageRecoverRound = 3;
  static constexpr int soilderMaxOutRound = 15;
  static constexpr int maxTotemBetweenDistance = 50;
  static constexpr int roadZPosition = 80;
  // Unlike the folder prefixes below, this one has no closing slash, so an appended text continues
  // the file name "systemIcon".
  static constexpr const char* systemIconPath = "Art/systemPic/systemIcon";
  static constexpr const char* clipFloder = "Audio/";
  static constexpr const char* uiPath = "Art/ui/";
  static constexpr const char* uiPanelPath = "PanelPrefabs/";
  // The building, plant and animal folders repeat the text of building2DFolderPath, so a move of
  // that folder means changing four literals.
  static constexpr const char* building2DPath = "building2d/buildings/";
  static constexpr const char* building2DFolderPath = "building2d/";
  static constexpr const char* building2DPlantPath = "building2d/plant/";
  static constexpr const char* building2DAnimalPath = "building2d/animal/";
  static constexpr const char* buildingIconPath = "Art/buildingIcon/";
  static constexpr const char* heroTexture = "Art/HeroPic/";
  static constexpr const char* enemyTexture = "Art/enemyPic/";
  static constexpr const char* goodsTexture = "Art/goods/";
  static constexpr const char* skillTexture = "Art/SkillPic/";
  static constexpr const char* cardTexture = "Art/cardPic/";
  static constexpr const char* buffTexture = "Art/buffs/";
  static constexpr const char* EnviromentsPic = "Art/EnviromentsPic/";
  static constexpr const char* booksTexture = "Art/books/";
  static constexpr const char* EditorResPath = "ForEditor/";
  static constexpr const char* FbxGo = "FBX/";
  static constexpr const char* iconPath = "icons/";

  // The map-id base of a building kind; 0 for the kinds that share one number range.
  static int GetMidTitle(BuildingType kind);
};
