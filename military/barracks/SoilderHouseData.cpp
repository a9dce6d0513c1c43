#include "military/barracks/SoilderHouseData.h"

#include "core/rules/SoilderHouseConfig.h"

SoilderHouseDotData* SoilderHouseData::GetDot(int index) {
  switch (index) {
    case 1: return &Dot1();
    case 2: return &Dot2();
    case 3: return &Dot3();
    default: return nullptr;
  }
}

std::vector<SoilderHouseDotData*> SoilderHouseData::Dots() { return {&Dot1(), &Dot2(), &Dot3()}; }

std::shared_ptr<const KivaConfigReader::SoilderHouseConfig> SoilderHouseData::Config() const {
  return KivaConfigReader::SoilderHouseConfig::Find(PrefabId, Lv);
}

int SoilderHouseData::MaxDotCount() const {
  auto row = Config();
  return row ? row->MaxDotCount : 0;
}
