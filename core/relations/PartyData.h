#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/goods/BookData.h"
#include "core/relations/CardSkillData.h"
#include "core/relations/PartyOutsideSoilder.h"
#include "core/state/WeaponData.h"
#include "engine/serial/Saved.h"

// A tribe; the player's is "Player".
class PartyData {
 public:
  KIVA_SAVED(PartyData);
  engine::serial::String PartyId;
  bool _isDead = false;
  int ActiveValue = 0;
  engine::serial::List<engine::serial::String> _interactedPartyId;
  engine::serial::List<std::shared_ptr<WeaponData>> _weapons;
  engine::serial::List<std::shared_ptr<BookData>> _books;
  engine::serial::List<std::shared_ptr<CardSkillData>> cards;
  int MilitaryValue = 0;
  int Lv = 0;
  engine::serial::List<PartyOutsideSoilder> _outsideSoilders;

  PartyData() = default;
  explicit PartyData(std::string pid) : PartyId(std::move(pid)) {}

  template <class V>
  void Members(V& v) {
    v("PartyId", PartyId);
    v("_isDead", _isDead);
    v("ActiveValue", ActiveValue);
    v("_interactedPartyId", _interactedPartyId);
    v("_weapons", _weapons);
    v("_books", _books);
    v("cards", cards);
    v("MilitaryValue", MilitaryValue);
    v("Lv", Lv);
    v("_outsideSoilders", _outsideSoilders);
  }
};
