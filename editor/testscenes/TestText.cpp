/*
 * Turns (1, -2.5, 0) into "(1.0, -2.5, 0.0)"; the 96-byte buffer cuts off longer text.
 */
#include "editor/testscenes/TestText.h"

#include <cstdio>

namespace testtext {

std::string VectorText(engine::Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buf;
}

}  // namespace testtext
