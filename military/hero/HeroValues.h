#pragma once
// What a hero is worth: the seven values of the hero table (attack, defence and intelligence
// grow with the level, the others do not) plus what the hero's own skill and the treasures in
// its second and third slots add or take away. The null hero is worth nothing.
#include <string>

class HeroData;

class HeroValues {
 public:
  static int AttackValue(const HeroData& hd);
  static int DefenceValue(const HeroData& hd);
  static int SmartValue(const HeroData& hd);
  static int GlamourValue(const HeroData& hd);
  static int CivilValue(const HeroData& hd);
  static int ProduceValue(const HeroData& hd);
  static int EconomyValue(const HeroData& hd);
  // The name of the hero's table row; "" without one.
  static std::string HeroName(const HeroData& hd);
};
