#pragma once
// The hero's private notebook box, an older part of the hero detail that no screen opens: a
// title, a countdown of 40 to 59 seconds and rows of notes. The detail's note button says the
// notebook is not open yet and every detail refresh hides the box.
//
// Template ({"type": "HeroPanelNote", ...}): parts "item" (row template), "itemContainer",
// "titleTxt", "timeTxt", "exit". Row ({"type": "HeroPanelNoteItem"}): parts "time", "content".
#include <memory>
#include <vector>

#include "engine/Object.h"

class HeroData;
namespace engine {
class Button;
class Text;
}  // namespace engine

class HeroPanelNote : public engine::Behaviour {
 public:
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  engine::Text* titleTxt = nullptr;
  engine::Text* timeTxt = nullptr;
  engine::Button* exit = nullptr;
  std::vector<engine::ObjectRef> pool;
  bool beFind = false;
  float lastTime = 0;
  float timer = 0;

  void Init(const HeroData& h);
  // While shown and not yet found: counts down and shows the whole seconds left.
  void Update() override;

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class HeroPanelNoteItem : public engine::Behaviour {
 public:
  engine::Text* time = nullptr;
  engine::Text* content = nullptr;

  void Init() {}
  void Awake() override;
};
