/*
 * Names TotemData both as the state's totem class and as the record for BuildingType::Totem; the
 * two must agree.
 */
#include "economy/RecordClasses.h"

#include "core/rules/BuildingType.h"
#include "core/rules/DataConstructor.h"
#include "core/state/RecordKinds.h"
#include "economy/totem/TotemData.h"

namespace economy {

void RegisterRecordKinds() {
  RecordKinds::UseTotemClass<TotemData>();
  DataConstructor::UseBuildingClass<TotemData>(BuildingType::Totem);
}

}  // namespace economy
