#pragma once
// Small records of the old battle mode that no game path makes any more; they keep their shape
// for the configuration objects and panels that still name them.
#include <string>

// A battle-mode buff with its stat changes.
class Buff {
 public:
  std::string Name;
  std::string id;
  int lastRound = 0;
  int range = 0;
  int atk = 0;
  int def = 0;
  int smrt = 0;
  int speed = 0;
  int hp = 0;
  bool cantDrop = false;

  Buff() = default;
};

// A battle-mode combination bonus: its index, name and description.
class SpecialMathBuffData {
 public:
  int index = 0;
  std::string Name;
  std::string introduction;

  SpecialMathBuffData() = default;
};

// One line of the battle-mode log, with its colour index.
class MsgData {
 public:
  std::string content;
  int color = 0;

  MsgData() = default;
};
