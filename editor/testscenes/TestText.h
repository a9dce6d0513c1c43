#pragma once
// How the developer test scenes print a vector: "(x, y, z)", one decimal each.
#include <string>

#include "engine/Math.h"

namespace testtext {

std::string VectorText(engine::Vec3 v);

}  // namespace testtext
