// kiva_art: makes the colour-swap picture variants (winter palettes, tribe colours).
//
//   kiva_art [--check] RESOURCES
//
// Reads RESOURCES/Art/src/variants.json and writes each variant whose file differs from what
// its source gives; --check writes nothing and fails when a variant is out of date.
#include <iostream>
#include <string>
#include <vector>

#include "app/tools/ArtVariants.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return arttool::RunArtTool(args, std::cout, std::cerr);
}
