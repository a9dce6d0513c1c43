#pragma once
// The heroes' round component: its round step does nothing yet; the rest is kept for the
// older hero-story records, which no code reads.
#include <memory>
#include <string>
#include <vector>

class HeroData;
class HeroEventData;

class HeroManager {
 public:
  static inline std::vector<std::shared_ptr<HeroEventData>> hDatas;

  // The third step of the round: nothing happens to heroes at a round's end.
  static void PassOneRound() {}
  static void LoadDataToCache() { hDatas = {}; }
  static std::shared_ptr<HeroData> GetHeroData(const std::string&) { return nullptr; }
  // A placeholder hero ("temp", level 1, free).
  static std::shared_ptr<HeroData> GetNullHero();
};
