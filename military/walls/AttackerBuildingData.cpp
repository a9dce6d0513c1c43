#include "military/walls/AttackerBuildingData.h"

#include "core/rules/AttackerConfig.h"

std::shared_ptr<const KivaConfigReader::AttackerConfig> AttackerBuildingData::Config() const {
  return KivaConfigReader::AttackerConfig::Find(PrefabId);
}

int AttackerBuildingData::AttackValue() const {
  auto row = Config();
  return row ? row->AttackValue : 0;
}

int AttackerBuildingData::Range() const {
  auto row = Config();
  return row ? row->AttackRange : 0;
}

int AttackerBuildingData::FilterRange() const {
  auto row = Config();
  return row ? row->FilterRange : 0;
}
