#include "core/state/HeroData.h"

#include "core/rules/HeroConfig.h"
#include "core/rules/HeroExpConfig.h"

HeroData::HeroData(const KivaConfigReader::HeroConfig& c, std::string oId)
    : OnlyId(std::move(oId)), LocalParty(""), HeroId(c.HeroId), Lv(1) {}

int HeroData::NextUpExp(int lv) {
  auto row = KivaConfigReader::HeroExpConfig::Find(lv);
  return row ? row->exp : 777777;
}

void HeroData::AddExp(int num) {
  if (Lv >= 100) return;
  long long total = static_cast<long long>(Exp) + num;
  if (total <= 0) return;
  int lv = Lv;
  for (;;) {
    long long rest = total - NextUpExp(lv);
    if (rest < 1) {
      Exp = static_cast<int>(total);
      Lv = lv;
      return;
    }
    if (lv < 100) {
      ++lv;
      total = rest;
      continue;
    }
    Lv = 100;
    Exp = NextUpExp(100);
    return;
  }
}
