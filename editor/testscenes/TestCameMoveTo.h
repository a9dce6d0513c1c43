#pragma once
// The camera test: two fields for a tile and a button that moves the map camera there.
#include "engine/Object.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class TestCameMoveTo : public engine::Behaviour {
 public:
  engine::Button* btn = nullptr;
  engine::InputField* x = nullptr;
  engine::InputField* y = nullptr;

  void OnEnable() override;
  // Moves the main camera's mover to the tile the fields name; fields that hold no whole
  // number move nothing.
  void Go();
};
