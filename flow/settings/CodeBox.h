#pragma once
// The redemption-code box inside the settings panel: the player types a code, and a code of
// the table grants its goods into the focused own totem (which needs a warehouse) or a hero.
// Every code works once per saved game (PlayerData::_usedCodes, marked before the grant) and
// never in the tutorial.
//
// Parts found by name under the box's object: "exit", "ok" (buttons), "ipf" (the input).
#include <string>

#include "core/goods/SingleReward.h"
#include "engine/Object.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class CodeBox : public engine::Behaviour {
 public:
  engine::Button* exit = nullptr;
  engine::Button* ok = nullptr;
  engine::InputField* ipf = nullptr;

  // Clears the input and binds the two buttons.
  void Refresh();
  // Hides the box.
  void ClosePage();
  // Checks the typed code against the table and grants the first equal entry.
  void Go();
  static bool IfUsedCode(const std::string& str);
  static void RigisteCode(const std::string& str);
  // Goods into the focused own totem's nearest warehouse, without a room check.
  void GetSingleAsset(const std::string& code, const SingleReward& reward);
  // A new hero of the hero table; no totem is needed.
  void GetHero(const std::string& code, const std::string& hid);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
