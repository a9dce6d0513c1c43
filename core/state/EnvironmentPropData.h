#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/grid/Dot.h"
#include "engine/serial/Saved.h"

// A scenery prop: its tile and picture name (x and y are never set).
class EnvironmentPropData {
 public:
  KIVA_SAVED(EnvironmentPropData);
  int x = 0;
  int y = 0;
  Dot pos;
  engine::serial::String id;

  EnvironmentPropData() = default;
  EnvironmentPropData(std::string _id, Dot _pos) : pos(_pos), id(std::move(_id)) {}

  template <class V>
  void Members(V& v) {
    v("x", x);
    v("y", y);
    v("pos", pos);
    v("id", id);
  }
};
