#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// Arranges the object's active children that have a RectTransform (rows of a list, cells of a
// grid). Children keep their own size (or their LayoutElement's, or what their own layout
// needs); a child whose anchors stretch across the group's cross axis, or any child when
// `stretch` is on, takes the full cross size. `align` places the block inside the padding
// (x: 0 left .. 1 right, y: 0 bottom .. 1 top).
class LayoutGroup : public Behaviour {
 public:
  float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
  Vec2 align{0, 1};
  bool stretch = false;

  // Rectangles for `items` (in order) inside `area`, in the same space as `area`.
  virtual std::vector<Rect> Arrange(const Rect& area, const std::vector<GameObject*>& items) const = 0;
  // The size the group needs for `items` when it is `width` wide.
  virtual Vec2 Preferred(const std::vector<GameObject*>& items, float width) const = 0;
  // The children it arranges.
  std::vector<GameObject*> Items() const;

  void Configure(const nlohmann::json& settings) override;

 protected:
  Rect Inner(const Rect& area) const;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  std::vector<Rect> Arrange(const Rect& area, const std::vector<GameObject*>& items) const override;
  Vec2 Preferred(const std::vector<GameObject*>& items, float width) const override;
  void Configure(const nlohmann::json& settings) override;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  std::vector<Rect> Arrange(const Rect& area, const std::vector<GameObject*>& items) const override;
  Vec2 Preferred(const std::vector<GameObject*>& items, float width) const override;
  void Configure(const nlohmann::json& settings) override;
};

// Cells of one size, row by row from the top left; `columns` 0 fits as many as the width takes.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;
  std::vector<Rect> Arrange(const Rect& area, const std::vector<GameObject*>& items) const override;
  Vec2 Preferred(const std::vector<GameObject*>& items, float width) const override;
  void Configure(const nlohmann::json& settings) override;

 private:
  int columnsFor(float innerWidth) const;
};

// Sizes the object to what its layout group (or its text) needs, on the chosen axes: the
// content of a scroll list grows with its rows.
class ContentSizeFitter : public Behaviour {
 public:
  bool horizontal = false;
  bool vertical = true;
  void Configure(const nlohmann::json& settings) override;
};

// A child's say in its parent's layout: left out entirely, or a preferred size (negative: none).
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
  void Configure(const nlohmann::json& settings) override;
};

}  // namespace engine
