#pragma once
// One combat value of a troop type or a tower: a column of the AttackerConfig row of its
// template id, 0 when the table lacks the row (the miss is logged by the lookup).
#include <string_view>

#include "core/rules/AttackerConfig.h"

inline int AttackerColumn(std::string_view prefabId, int KivaConfigReader::AttackerConfig::*column) {
  auto row = KivaConfigReader::AttackerConfig::Find(prefabId);
  return row ? (*row).*column : 0;
}
