#include "core/state/HeroData.h"

#include "core/rules/HeroConfig.h"

HeroData::HeroData(const KivaConfigReader::HeroConfig& c, std::string oId)
    : OnlyId(std::move(oId)), LocalParty(""), HeroId(c.HeroId), Lv(1) {}
