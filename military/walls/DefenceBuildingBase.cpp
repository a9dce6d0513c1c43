/*
 * Narrows the tower view's bound record with a checked cast.
 */
#include "military/walls/DefenceBuildingBase.h"

#include "military/walls/BartizanData.h"

std::shared_ptr<BartizanData> Bartizan::BartizanItemData() const {
  return std::dynamic_pointer_cast<BartizanData>(buildingData);
}
