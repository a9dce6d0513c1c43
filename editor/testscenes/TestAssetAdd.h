#pragma once
// The economy sandbox: building rows and a goods list that advance one day per press of the
// next button, and the seed panel a building row opens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/GoodsData.h"
#include "editor/testscenes/DramaEdit.h"
#include "engine/Object.h"

class MapBuildingData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One goods row: picture, text and button.
class TestUiItem : public DramaEditRowBase {
 public:
  // Sets the text and the picture; a callback given replaces the button's listeners.
  void Init(const std::string& msg, const std::string& imgPath, std::function<void()> callback = nullptr) {
    Fill(msg, imgPath, std::move(callback), true);
  }
};

class TestSeedPanel : public engine::Behaviour {
 public:
  engine::Button* item = nullptr;
  engine::Button* exit = nullptr;
  engine::GameObject* container = nullptr;
  void Awake() override;
  void Init() {}
  void LoadPlant() {}
  void LoadAnimal() {}
  void LoadMat() {}
};

// One building row: its picture, name and level, and the goods it works on with the days left.
class TestAssetAddBuildingItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Image* workImg = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* WorkTxt = nullptr;
  std::shared_ptr<MapBuildingData> md;
  std::string workId;
  int time = 0;
  int allTime = 0;

  void Awake() override;
  void Init(std::shared_ptr<MapBuildingData> d);
  void Refresh();
  // One day: the work countdown runs while there is work.
  void Next();
  void DealAdd() {}
};

class TestAssetAdd : public engine::Behaviour {
 public:
  int idNum = 0;
  static inline TestAssetAdd* Instance = nullptr;
  engine::Text* days = nullptr;
  engine::Button* nextBtn = nullptr;
  engine::GameObject* item = nullptr;          // TestUiItem template
  engine::GameObject* buildingItem = nullptr;  // TestAssetAddBuildingItem template
  engine::GameObject* selectContainer = nullptr;
  engine::GameObject* goodsContainer = nullptr;
  engine::GameObject* buildingContainer = nullptr;
  int day = 0;
  std::vector<TestUiItem*> pool;
  std::vector<TestAssetAddBuildingItem*> currentBuildings;
  std::vector<GoodsData> currentGoods;
  std::string seedGo = "ForEditor/Tests/seedPanel";

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

  // Gives the record a map id of its kind from the running game's counters and adds its row.
  void AddBuilding(std::shared_ptr<MapBuildingData> d);
  void Next();
  void ShowGoods();
  void AddGood(const std::string& id, int num);
  TestAssetAddBuildingItem* GetItem(int mid) const;
  void ShowSelectBuilding() {}
  void OpenSeed(int type, int mid);
};
