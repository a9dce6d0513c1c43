#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/serial/Saved.h"

// A battle card of the abandoned battle mode; a tribe's list of them is saved but never filled.
class CardSkillData {
 public:
  KIVA_SAVED(CardSkillData);
  int tempIndex = 0;
  engine::serial::String Name;
  float coolTime = 0;
  engine::serial::String id;
  bool isMe = false;
  bool isSingle = false;

  template <class V>
  void Members(V& v) {
    v("tempIndex", tempIndex);
    v("Name", Name);
    v("coolTime", coolTime);
    v("id", id);
    v("isMe", isMe);
    v("isSingle", isSingle);
  }
};
