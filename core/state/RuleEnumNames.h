#pragma once
// Saved names of the enumerations the rule tables define, for the records that store them.
#include "core/rules/BookTypeEnum.h"
#include "core/rules/BuildingType.h"
#include "core/rules/HeroType.h"
#include "engine/serial/Saved.h"

KIVA_SAVED_ENUM(HeroType)
KIVA_SAVED_ENUM(BookTypeEnum)
KIVA_SAVED_ENUM(BuildingType)
