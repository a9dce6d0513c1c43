/*
 * Holds a scenario's starting state as plain fields and lists, and hands them one by one, each
 * with its name, to whatever visitor Members is given. Dots sit in their lists by value, while
 * items, scenery, heroes, parties, relations and counters are held through shared pointers.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "core/relations/PartyData.h"
#include "core/relations/RelationshipData.h"
#include "core/state/EnvironmentPropData.h"
#include "core/state/GameTime.h"
#include "core/state/HeroData.h"
#include "core/state/IdCounter.h"
#include "core/state/MapItemData.h"
#include "engine/serial/Saved.h"

// A scenario: the root record of a scenario file. A new game uses its items, roads, blocked tiles, scenery, heroes and tribes.
class DramaData {
 public:
  KIVA_SAVED(DramaData);
  engine::serial::String SaveFileName;
  GameTime gameTime;
  engine::serial::List<std::shared_ptr<MapItemData>> MapItemDatas;
  engine::serial::List<Dot> Roads;
  engine::serial::List<Dot> BanDots;
  engine::serial::List<std::shared_ptr<EnvironmentPropData>> Enviroments;
  engine::serial::List<std::shared_ptr<HeroData>> heros;
  engine::serial::List<std::shared_ptr<PartyData>> Parties;
  engine::serial::List<std::shared_ptr<RelationshipData>> relations;
  int CurrentMid = 0;
  engine::serial::List<std::shared_ptr<IdCounter>> IdSpwaner;

  // The visitor gets each field by reference under a string name. Those strings, including the
  // spellings "Enviroments" and "IdSpwaner", are separate from the C++ identifiers, so renaming a
  // field here doesn't change the name the visitor sees.
  template <class V>
  void Members(V& v) {
    v("SaveFileName", SaveFileName);
    v("gameTime", gameTime);
    v("MapItemDatas", MapItemDatas);
    v("Roads", Roads);
    v("BanDots", BanDots);
    v("Enviroments", Enviroments);
    v("heros", heros);
    v("Parties", Parties);
    v("relations", relations);
    v("CurrentMid", CurrentMid);
    v("IdSpwaner", IdSpwaner);
  }
};
