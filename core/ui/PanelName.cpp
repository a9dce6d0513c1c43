/*
 * Converts between panel ids and their text names through one table, in which an id's number is
 * its index. UIManager::ShowPanel appends the text to its template folder to get the path. An
 * entry's spelling and case therefore have to match the template's name.
 */
#include "core/ui/PanelName.h"

namespace {

// The order must follow the PanelName values: value 12 yields "chatPanel" and 21 yields
// "RewardPanel". A name inserted in the middle shifts all those after it. Too many names fail to
// compile, but too few leave empty entries at the end.
constexpr std::string_view kNames[kPanelNameCount] = {
    "BuildingPanel",
    "FriendPanel",
    "HeroPanel",
    "SearchPanel",
    "PoliticsPanel",
    "BuildingModePanel",
    "HousePanel",
    "FieldPanel",
    "MarketPanel",
    "MilitaryPanel",
    "UnFilishPanel",
    "BattleOverPanel",
    "chatPanel",
    "GameEventPanel",
    "PasturePanel",
    "WarehousePanel",
    "IronHousePanel",
    "UpingPanel",
    "CrashingPanel",
    "HeroSelectPanel",
    "EnemyPanel",
    "RewardPanel",
    "BuildingModePanelEdit",
    "brokenHousePanel",
    "LineupPanel",
    "CardDetailPanel",
    "InteractPanel",
    "StaticMonoPanel",
    "SkillSelectPanel",
    "InfoPanel",
    "SkillInfoPanel",
    "BuildingBuildingPanel",
    "DailyEventPanel",
    "TechnologyPanel",
    "GoodDetailPanel",
    "UnlockTechPanel",
    "BagPanel",
    "GoodsSelectPanel",
    "BattleChoosePanel",
    "GivingPanel",
    "ImportPanel",
    "AlienatePanel",
    "BookDetailPanel",
    "MissionPanel",
    "HeroSelectPanelBuilding",
    "SettingPanel",
    "GoodListPanel",
    "FriendSelectPanel",
    "SurrenderPanel",
    "FavorBothPanel",
    "AlliancePanel",
    "BreakPanel",
    "BorrowPanel",
    "HoldPanel",
    "PlunderPanel",
    "OutportPanel",
    "HeroDetailPanel",
    "ShopPanel",
    "BuildingUpPanel",
    "SelectDramaEnemyPanel",
    "DramaPanel",
    "SelectPlacePanel",
    "ProducingPanel",
    "TotemPanel",
    "WeaponHousePanel",
    "BookHousePanel",
    "WallPanel",
    "HelpPanel",
    "UserPrivatePanel",
};

}  // namespace

std::string_view PanelNameText(PanelName name) {
  const int i = static_cast<int>(name);
  // A value outside the table, such as a cast from a stray integer, gives an empty view, which
  // ShowPanel reports as an unknown id.
  if (i < 0 || i >= kPanelNameCount) return {};
  return kNames[i];
}

// Compares case-sensitively: "chatPanel" is found, "ChatPanel" gives nullopt.
std::optional<PanelName> PanelNameFromText(std::string_view text) {
  for (int i = 0; i < kPanelNameCount; ++i)
    if (kNames[i] == text) return static_cast<PanelName>(i);
  return std::nullopt;
}
