#pragma once
// One row of the relation screen: a tribe's picture, name, level, relation to the player,
// soldiers and people, tinted by the relation's band, with its state mark and the mark of a
// tribe already dealt with this round. Toggling the row shows the tribe in the screen's detail.
//
// Template settings ({"type": "FriendPanelItem"}): children "img", "tg" (the toggle; on the row
// itself when absent), "nameTxt", "lvTxt", "friendValueTxt", "soilderTotol", "peopleTxt",
// "stateImg", "friendStar", "headOutline", "boxOutline", "interactedGo".
#include <memory>
#include <string>

#include "engine/Object.h"

class PartyData;
class RelationshipData;
namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class FriendPanelItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Toggle* tg = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* friendValueTxt = nullptr;
  engine::Text* soilderTotol = nullptr;
  engine::Text* peopleTxt = nullptr;
  engine::Image* stateImg = nullptr;
  engine::Image* friendStar = nullptr;
  engine::Image* headOutline = nullptr;
  engine::Image* boxOutline = nullptr;
  engine::GameObject* interactedGo = nullptr;
  // The tribe shown.
  std::shared_ptr<PartyData> party;

  void Init(const std::shared_ptr<PartyData>& d);
  // The band's colour and the row's state mark.
  void ChangeColor(const RelationshipData& rd);

  // The state mark of a relation: the band's own ("love", "hate" or none), replaced in turn by
  // each flag that is set: allied "brother", conqueror "father", conquered "overcome".
  static std::string MarkOf(const RelationshipData& rd);
  // The people and the barracks' soldiers of every totem the tribe owns.
  static int PeopleOf(const std::string& partyId);
  static int SoldiersOf(const std::string& partyId);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
