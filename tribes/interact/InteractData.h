#pragma once
#include <memory>

#include "core/relations/InteractType.h"

class PartyData;

// A kind of act towards a tribe.
class InteractData {
 public:
  InteractType type{};
  std::shared_ptr<PartyData> enemy;
};
