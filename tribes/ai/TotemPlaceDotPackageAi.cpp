/*
 * Counts or copies the places of one size, scanning the whole list on each call.
 */
#include "tribes/ai/TotemPlaceDotPackageAi.h"

int TotemPlaceDotPackageAi::Count(int buildType) const {
  int n = 0;
  // A match adds 1, a mismatch 0.
  for (const auto& d : _dotsData) n += d.BuildType == buildType;
  return n;
}

std::vector<AiTotemPlaceDotData> TotemPlaceDotPackageAi::All(int buildType) const {
  std::vector<AiTotemPlaceDotData> out;
  for (const auto& d : _dotsData)
    if (d.BuildType == buildType) out.push_back(d);
  return out;
}
