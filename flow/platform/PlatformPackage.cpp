/*
 * Maps store platforms to their names and back, with the switch as the single source of the
 * spelling.
 */
#include "flow/platform/PlatformPackage.h"

std::string_view PlatformPackageName(PlatformPackage p) {
  switch (p) {
    case PlatformPackage::taptap: return "taptap";
    case PlatformPackage::kuaibao: return "kuaibao";
    case PlatformPackage::m_4399: return "m_4399";
    case PlatformPackage::special: return "special";
  }
  return "";
}

std::optional<PlatformPackage> PlatformPackageFromName(std::string_view name) {
  // A new member must be added to this list too, or its name is not found. The comparison is
  // exact, so "TapTap" gives none.
  for (PlatformPackage p : {PlatformPackage::taptap, PlatformPackage::kuaibao, PlatformPackage::m_4399,
                            PlatformPackage::special})
    if (PlatformPackageName(p) == name) return p;
  return std::nullopt;
}
