#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

namespace KivaConfigReader {
class HeroConfig;
}

// A hero of any tribe, referenced everywhere by OnlyId; "nullHero" stands for no hero.
class HeroData {
 public:
  KIVA_SAVED(HeroData);
  engine::serial::String OnlyId;
  engine::serial::String LocalParty;
  engine::serial::String HeroId;
  int Exp = 0;
  int Lv = 0;
  int ExpStar = 0;
  int LocalMid = 0;
  bool IsOutside = false;
  int mood = 0;
  engine::serial::String Weapon2Id;
  engine::serial::String Weapon3Id;
  engine::serial::String specialMatchIndex;

  HeroData() = default;
  // A new hero of a table row: level 1, owned by no tribe yet.
  HeroData(const KivaConfigReader::HeroConfig& c, std::string oId);

  // Serves no building or unit: LocalMid is 0 or -1.
  bool IsFree() const { return LocalMid == 0 || LocalMid == -1; }
  // Experience: a level is gained only when the total strictly exceeds the level's threshold
  // (HeroExpConfig, 777777 for a level the table lacks); the excess carries over, several
  // levels at once; at level 100 the bar stays full and the rest is lost. No events.
  void AddExp(int num);
  // Frees the hero (LocalMid 0).
  void Release() { LocalMid = 0; }
  // The experience needed to leave level lv.
  static int NextUpExp(int lv);

  template <class V>
  void Members(V& v) {
    v("OnlyId", OnlyId);
    v("LocalParty", LocalParty);
    v("HeroId", HeroId);
    v("Exp", Exp);
    v("Lv", Lv);
    v("ExpStar", ExpStar);
    v("LocalMid", LocalMid);
    v("IsOutside", IsOutside);
    v("mood", mood);
    v("Weapon2Id", Weapon2Id);
    v("Weapon3Id", Weapon3Id);
    v("specialMatchIndex", specialMatchIndex);
  }
};
