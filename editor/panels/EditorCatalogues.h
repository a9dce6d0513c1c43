#pragma once
// The two catalogues of the editor: the buildings the building brush places and the scenery
// props the scenery brush places. Each is built once, at its first opening, from its rule
// table; later openings only show it, and its entries keep the action bound the first time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

class MapBuildingData;
namespace KivaConfigReader {
class EnviromentConfig;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GameEditorBuildingItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* txt = nullptr;
  void Refresh(std::shared_ptr<MapBuildingData> md, std::function<void(std::shared_ptr<MapBuildingData>)> onClick);
};

class GameEditoBuildingPanel : public engine::Behaviour {
 public:
  engine::GameObject* Item = nullptr;
  engine::GameObject* ItemContainer = nullptr;
  // Absent until the first opening.
  std::unique_ptr<std::vector<std::shared_ptr<MapBuildingData>>> datas;
  // The entries made (tests).
  std::vector<engine::GameObject*> entries;

  void Open(std::function<void(std::shared_ptr<MapBuildingData>)> Call);
};

class GameEditorEnviromentPanelItem : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* txt = nullptr;
  void Refresh(std::shared_ptr<const KivaConfigReader::EnviromentConfig> md,
               std::function<void(std::shared_ptr<const KivaConfigReader::EnviromentConfig>)> onClick);
};

class GameEditorEnviromentPanel : public engine::Behaviour {
 public:
  engine::GameObject* Item = nullptr;
  engine::GameObject* ItemContainer = nullptr;
  std::unique_ptr<std::vector<std::shared_ptr<const KivaConfigReader::EnviromentConfig>>> datas;
  std::vector<engine::GameObject*> entries;

  void Open(std::function<void(std::shared_ptr<const KivaConfigReader::EnviromentConfig>)> Call);
};
