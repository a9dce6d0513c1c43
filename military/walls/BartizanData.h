/*
 * Adds no state or behaviour to the tower: construction and saved members pass straight to the
 * base, and only the type tells it apart.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "military/walls/AttackerBuildingData.h"
#include "engine/serial/Saved.h"

// A tower class no code creates.
class BartizanData : public AttackerBuildingData {
 public:
  KIVA_SAVED(BartizanData);

  BartizanData() = default;
  BartizanData(std::string prefabId, int mid) : AttackerBuildingData(std::move(prefabId), mid) {}

  template <class V>
  void Members(V& v) {
    v.template Base<AttackerBuildingData>(*this);
  }
};
