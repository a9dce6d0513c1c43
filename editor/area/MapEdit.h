#pragma once
// Two leftovers of the first map editor that its scenes carry: MapEdit holds the settings of
// a prop and buildable-tile tool that was never written (fields only, no behaviour), and
// EitorBuildingTxt is a label that no code fills.
#include <string>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class MapEdit : public engine::Behaviour {
 public:
  std::string currentMode;
  std::string currentPlaceId;
  std::string placeEviroFileName = "\\placeMap";
  std::string canholdfileName = "\\placeCanhold";
  engine::Toggle* holdBtn = nullptr;
  engine::Toggle* propBtn = nullptr;
  engine::Toggle* addBtn = nullptr;
  engine::GameObject* dot = nullptr;
  std::vector<Dot> canholdData;
  engine::GameObject* propGo = nullptr;
  engine::GameObject* btn = nullptr;
  engine::GameObject* btnContainer = nullptr;
  engine::GameObject* prop = nullptr;
  engine::GameObject* propContainer = nullptr;
  std::vector<engine::ObjectRef> canholdPool;
  std::vector<engine::ObjectRef> propPool;
};

class EitorBuildingTxt : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  // Sets the label's text (the object's own Text).
  void Refresh(const std::string& content);
};
