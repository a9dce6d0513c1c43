#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/tween/Tweenable.h"

namespace engine {

// The root of a tree of UI objects. A screen canvas covers the whole logical screen and draws
// over the world; a world canvas sits at its object's world position (its rectangle from its
// RectTransform's size and pivot, scaled by the object's scale into world units) and is drawn
// through the main camera. Screen canvases draw by sort order, then in creation order, so a
// dialog made later draws and takes taps over one made earlier. A Canvas inside another
// canvas's tree is drawn as part of that tree.
class Canvas : public Behaviour {
 public:
  enum class Mode { Screen, World };
  Mode mode = Mode::Screen;
  int sortOrder = 0;

  // The canvases drawn this frame, first drawn first: world canvases (when there is a main
  // camera), then screen canvases.
  static std::vector<Canvas*> DrawOrder();
  // No Canvas above it.
  bool isRoot() const;

  void Configure(const nlohmann::json& settings) override;
  void OnEnable() override;
  void OnDisable() override;
};

// Fades and locks a whole subtree: alpha multiplies every colour below it; with interactable
// off the controls below ignore input; with blocksRaycasts off taps pass through the subtree.
// Fade animations of a panel drive its alpha.
class CanvasGroup : public Behaviour, public Fadeable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  float FadeAlpha() const override { return alpha; }
  void SetFadeAlpha(float a) override { alpha = a; }
  void Configure(const nlohmann::json& settings) override;
};

// Clips the object's children to its rectangle, in drawing and in hit-testing. A scroll list's
// viewport clips without one.
class RectMask : public Behaviour {};

}  // namespace engine
