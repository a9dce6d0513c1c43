#pragma once
// The act menu of the relation screen's detail: a tribe not allied with the player offers the
// gift and the alliance, an allied one the gift and the break. Each act opens its panel unless
// the player has already dealt with the tribe this round.
//
// Template settings ({"type": "FriendInteractionPop"}): the buttons "import", "outport",
// "alliance", "hold", "giving", "broken", "favorBoth", "borrow", "surrender", "alienate",
// "plunder" (children). Only "giving", "alliance" and "broken" are managed and wired; the
// others stay as the template has them.
#include <memory>

#include "core/ui/PanelName.h"
#include "engine/Object.h"

class PartyData;
namespace engine {
class Button;
}

class FriendInteractionPop : public engine::Behaviour {
 public:
  std::shared_ptr<PartyData> ed;
  engine::Button* import = nullptr;
  engine::Button* outport = nullptr;
  engine::Button* alliance = nullptr;
  engine::Button* hold = nullptr;
  engine::Button* giving = nullptr;
  engine::Button* broken = nullptr;
  engine::Button* favorBoth = nullptr;
  engine::Button* borrow = nullptr;
  engine::Button* surrender = nullptr;
  engine::Button* alienate = nullptr;
  engine::Button* plunder = nullptr;

  void Init(const std::shared_ptr<PartyData>& d);
  void RefreshButton(const std::shared_ptr<PartyData>& d);
  // Hides the three managed buttons.
  void HideAll();
  // An ally: gift and break.
  void Brother();
  // Anyone else: alliance and gift.
  void Default();
  // Layouts of a conqueror and of a conquered tribe.
  void Overcome();
  void BeOvercome();

  // The three acts the player reaches: refused with a pop-up when the tribe was dealt with this
  // round (tested at the press), else the act's panel opens with the tribe.
  void Giving();
  void Alliance();
  void Broken();
  // Acts whose panels the game does not have; no button is wired to them.
  void Import();
  void Outport();
  void Alienate();
  void FavorBoth();
  void Surrender();
  void Plunder();
  void Borrow();
  void Hold();
  void AttackBack() {}
  void Help() {}
  void Release() {}

  void Awake() override;

 private:
  void Bind();
  void OpenAct(PanelName panel);
  bool bound_ = false;
};
