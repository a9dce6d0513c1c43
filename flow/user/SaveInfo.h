/*
 * Holds what is shown of a used save slot without decoding its game file, and passes the values by
 * name to a visitor.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/state/GameTime.h"
#include "engine/serial/Saved.h"

// The summary of one used save slot.
class SaveInfo {
 public:
  KIVA_SAVED(SaveInfo);
  int SaveIndex = 0;
  GameTime Time;
  engine::serial::String UserName;
  engine::serial::String SaveName;
  engine::serial::String PlayerPartyId;
  engine::serial::String DramaId;

  // A field left out here is never seen by the visitor.
  template <class V>
  void Members(V& v) {
    v("SaveIndex", SaveIndex);
    v("Time", Time);
    v("UserName", UserName);
    v("SaveName", SaveName);
    v("PlayerPartyId", PlayerPartyId);
    v("DramaId", DramaId);
  }
};
