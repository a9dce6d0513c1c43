#pragma once
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class LayoutElement;
class LayoutGroup;
class RectMask;
class RectTransform;
class ScrollRect;
class Text;
class UiDrawable;

// Typed pointers to the UI components of one object (the first of each kind, as GetComponent
// finds it), so that layout, drawing and hit-testing ask nothing of the component list by type
// each frame. The object keeps them and fills them anew after a component was added;
// components go only with their object, so the pointers stay good as long as it lives.
// Whether a component is enabled is read from it at each use.
struct UiParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  RectMask* mask = nullptr;
  ScrollRect* scroll = nullptr;
  Text* text = nullptr;
  // Every component that draws itself, in the object's order.
  struct Drawable {
    const Behaviour* component;
    const UiDrawable* draw;
  };
  std::vector<Drawable> drawables;
};

// The UI components of `obj`.
const UiParts& PartsOf(const GameObject& obj);

}  // namespace engine
