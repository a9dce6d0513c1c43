#pragma once
// The barracks' scene component: it holds nothing and does nothing of its own.
#include "engine/Object.h"

class SoilderHouseManager : public engine::Behaviour {};
