#pragma once
// A row of the HUD's interaction box. Its operations have nothing to do: the template alone
// gives the row's look.
//
// Template settings ({"type": "InteractBoxItem"}): children "outline", "txt", "headImg",
// "btn", "anim".
#include <memory>

#include "engine/Object.h"

class EnemyEventLineData;
namespace engine {
class Button;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

class InteractBoxItem : public engine::Behaviour {
 public:
  engine::Image* outline = nullptr;
  engine::Text* txt = nullptr;
  engine::Image* headImg = nullptr;
  engine::Button* btn = nullptr;
  engine::TweenAnimation* anim = nullptr;
  std::shared_ptr<EnemyEventLineData> data;

  void Refresh(const std::shared_ptr<EnemyEventLineData>&) {}
  void OnTheWay() {}
  void DealEvent() {}
  void DealMeEvent(bool) {}

  void Awake() override;
};
