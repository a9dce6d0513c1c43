#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A troop a tribe sent out: the troop, its home totem and the totem its mission concerns.
struct PartyOutsideSoilder {
  KIVA_SAVED_VALUE(PartyOutsideSoilder);
  int SoilderMid = 0;
  int BelongTotemMid = 0;
  int TargetTotemMid = 0;

  PartyOutsideSoilder() = default;
  PartyOutsideSoilder(int soilderMid, int belongTotemMid, int targetTotemMid) : SoilderMid(soilderMid), BelongTotemMid(belongTotemMid), TargetTotemMid(targetTotemMid) {}
  static PartyOutsideSoilder Default() { return PartyOutsideSoilder(-1, -1, -1); }
  // Compares the troop only; Equals compares all three fields.
  bool operator==(const PartyOutsideSoilder& o) const { return SoilderMid == o.SoilderMid; }
  bool Equals(const PartyOutsideSoilder& o) const { return SoilderMid == o.SoilderMid && BelongTotemMid == o.BelongTotemMid && TargetTotemMid == o.TargetTotemMid; }

  template <class V>
  void Members(V& v) {
    v("SoilderMid", SoilderMid);
    v("BelongTotemMid", BelongTotemMid);
    v("TargetTotemMid", TargetTotemMid);
  }
};
