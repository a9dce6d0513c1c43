#pragma once
// The relation screen's detail area for one tribe: its barracks' troops by type, the goods of
// its warehouses, its relations with the other tribes, the meter of its relation to the player,
// the distance, and the act menu. Rows are reused, never destroyed.
//
// Template settings ({"type": "FriendPanelDetail"}): children "headImg", "nameTxt",
// "interactionGo" (carrying a FriendInteractionPop), the row templates "iat" and "relationIat"
// (IconAndText rows, kept hidden), the row parents "soildersContainer", "assetsContainer",
// "relationsContainer", "buildingContainer", and "relationshipValue", "distanceTxt",
// "relationshipImg" (a filled image), "relationshipOutline", "nullGo".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/HeroType.h"
#include "engine/Object.h"

class IconAndText;
class PartyData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class FriendPanelDetail : public engine::Behaviour {
 public:
  engine::Image* headImg = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::GameObject* interactionGo = nullptr;
  engine::ObjectRef iat;
  engine::ObjectRef relationIat;
  engine::GameObject* soildersContainer = nullptr;
  engine::GameObject* assetsContainer = nullptr;
  engine::GameObject* relationsContainer = nullptr;
  engine::GameObject* buildingContainer = nullptr;
  std::vector<engine::ObjectRef> soilders, assets, relations, buildings;
  std::vector<std::string> msgs;
  engine::Text* relationshipValue = nullptr;
  engine::Text* distanceTxt = nullptr;
  engine::Image* relationshipImg = nullptr;
  engine::Image* relationshipOutline = nullptr;
  engine::GameObject* nullGo = nullptr;
  // The tribe shown; none while the area is empty.
  std::shared_ptr<PartyData> shown;

  void ShowNull();
  // "---" for the name and every row hidden.
  void Clear();
  void ShowDetail(const std::shared_ptr<PartyData>& d);

  // Soldiers per troop type over every barracks of every totem of the tribe, types in the order
  // first met.
  static std::vector<std::pair<HeroType, int>> CaculateSoilder(const PartyData& p);
  // Goods per id over every warehouse of every totem of the tribe, ids in the order first met.
  static std::vector<std::pair<std::string, int>> CaculateAsset(const PartyData& p);
  void RefreshASoilder(const PartyData& p);
  void RefreshAsset(const PartyData& p);
  void RefreshRelations(const PartyData& p);
  // Nothing to show: buildings are not listed.
  void RefreshBuilding(const PartyData&) {}

  void Awake() override;

 private:
  void Bind();
  IconAndText* Row(std::vector<engine::ObjectRef>& rows, engine::GameObject* rowTemplate, engine::GameObject* container);
  bool bound_ = false;
};
