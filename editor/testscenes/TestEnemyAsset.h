#pragma once
// The asset growth test: a tribe's people, soldiers, coins, food, meat and materials grown by
// per-day amounts, one day per press of the next button.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

class PartyData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class TestEnemyAsset : public engine::Behaviour {
 public:
  int peopleInt = 0, soilderInt = 0, coinInt = 0, foodInt = 0, meatInt = 0, ironInt = 0;
  int peopleTotal = 0, soilderTotal = 0, coinTotal = 0, foodTotal = 0, meatTotal = 0, ironTotal = 0;
  int addDay = 0;
  engine::Text *addDayTxt = nullptr, *people = nullptr, *soilder = nullptr, *coin = nullptr, *food = nullptr,
               *meat = nullptr, *iron = nullptr;
  engine::Text *peopleAC = nullptr, *soilderAC = nullptr, *coinAC = nullptr, *foodAC = nullptr, *meatAC = nullptr,
               *ironAC = nullptr, *nameTxt = nullptr;
  engine::Image* img = nullptr;
  engine::Button* nextBtn = nullptr;
  engine::Button* btnItem = nullptr;
  engine::GameObject* btnContainer = nullptr;
  std::shared_ptr<PartyData> currentEnemy;
  std::vector<std::shared_ptr<PartyData>> edatas;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void NextDay();
  void Show();
  // The per-day amounts end after the first day.
  void ShowAc();
  void ShowTotal();
  void LoadEnemy() {}

 private:
  std::string partyId_;
};
