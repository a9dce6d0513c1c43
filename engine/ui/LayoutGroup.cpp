/*
 * Computes where layout groups put their children and how much room they want. Items picks the
 * children that take part, Arrange returns one rectangle per item in the same order, and Preferred
 * gives the size including padding. Arrange and Preferred repeat the same spacing sums, so a
 * change to one must be matched in the other. The y axis points up, so rows and columns are filled
 * from the top edge downwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

struct Sized {
  float w, h;
};

// A child stretched across the cross axis by its own anchors takes the full cross size.
bool stretchesX(const GameObject* o) {
  const auto* rt = PartsOf(*o).rect;
  // Differing anchors mean the child's width follows its parent.
  return rt && rt->anchorMin.x != rt->anchorMax.x;
}
bool stretchesY(const GameObject* o) {
  const auto* rt = PartsOf(*o).rect;
  return rt && rt->anchorMin.y != rt->anchorMax.y;
}

}  // namespace

// Inactive and destroyed children and those without a RectTransform leave no gap. A LayoutElement
// excludes its object only while it is enabled.
std::vector<GameObject*> LayoutGroup::Items() const {
  std::vector<GameObject*> out;
  if (!gameObject()) return out;
  for (GameObject* ch : gameObject()->children()) {
    if (!ch->activeSelf() || ch->destroyed()) continue;
    const UiParts& parts = PartsOf(*ch);
    if (!parts.rect) continue;
    if (const auto* el = parts.element; el && el->enabled() && el->ignoreLayout)
      continue;
    out.push_back(ch);
  }
  return out;
}

Rect LayoutGroup::Inner(const Rect& a) const {
  // The origin is the lower left corner, hence padBottom in y; padTop only reduces the height.
  return {a.x + padLeft, a.y + padBottom, a.w - padLeft - padRight, a.h - padTop - padBottom};
}

void LayoutGroup::Configure(const nlohmann::json& s) {
  uijson::ReadEdges(s, "padding", padLeft, padRight, padTop, padBottom);
  uijson::ReadPlace(s, "align", align);
  stretch = uijson::ReadBool(s, "stretch", stretch);
}

std::vector<Rect> VerticalLayoutGroup::Arrange(const Rect& area, const std::vector<GameObject*>& items) const {
  const Rect in = Inner(area);
  std::vector<Sized> sizes;
  float total = 0;
  for (const GameObject* o : items) {
    // Measured at the full inner width, since the preferred height can depend on the width given.
    const Vec2 pref = PreferredSize(*o, in.w);
    sizes.push_back({stretch || stretchesX(o) ? in.w : pref.x, pref.y});
    total += pref.y;
  }
  // The guard matters: size() is unsigned, so size() - 1 on an empty list would wrap to a huge
  // number.
  if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
  // The free height is shared out by align.y, where 1 is the top. With inner height 100 from y 0,
  // two items of 20 and spacing 10, the total is 50; align.y 0.5 gives top 75, and the items land
  // at y 55 and 25.
  float top = in.y + in.h - (in.h - total) * (1 - align.y);
  std::vector<Rect> out;
  for (const Sized& s : sizes) {
    out.push_back({in.x + (in.w - s.w) * align.x, top - s.h, s.w, s.h});
    top -= s.h + spacing;
  }
  return out;
}

// Widths are the items' own preferred ones, even where Arrange would stretch them across the area.
Vec2 VerticalLayoutGroup::Preferred(const std::vector<GameObject*>& items, float width) const {
  const float inner = width - padLeft - padRight;
  float w = 0, h = 0;
  for (const GameObject* o : items) {
    const Vec2 pref = PreferredSize(*o, inner);
    w = std::max(w, pref.x);
    h += pref.y;
  }
  if (!items.empty()) h += spacing * static_cast<float>(items.size() - 1);
  return {w + padLeft + padRight, h + padTop + padBottom};
}

void VerticalLayoutGroup::Configure(const nlohmann::json& s) {
  LayoutGroup::Configure(s);
  spacing = uijson::ReadFloat(s, "spacing", spacing);
}

std::vector<Rect> HorizontalLayoutGroup::Arrange(const Rect& area, const std::vector<GameObject*>& items) const {
  const Rect in = Inner(area);
  std::vector<Sized> sizes;
  float total = 0;
  for (const GameObject* o : items) {
    // Every item is offered the whole inner width, not a share of it, so together they can ask for
    // more than there is.
    const Vec2 pref = PreferredSize(*o, in.w);
    sizes.push_back({pref.x, stretch || stretchesY(o) ? in.h : pref.y});
    total += pref.x;
  }
  if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
  // When the items are wider than the area the free space is negative: align.x 0 overflows to the
  // right, 0.5 equally on both sides.
  float left = in.x + (in.w - total) * align.x;
  std::vector<Rect> out;
  for (const Sized& s : sizes) {
    out.push_back({left, in.y + (in.h - s.h) * align.y, s.w, s.h});
    left += s.w + spacing;
  }
  return out;
}

// Widths add up along the row while the tallest item sets the height, the reverse of the vertical
// group.
Vec2 HorizontalLayoutGroup::Preferred(const std::vector<GameObject*>& items, float width) const {
  float w = 0, h = 0;
  for (const GameObject* o : items) {
    const Vec2 pref = PreferredSize(*o, width - padLeft - padRight);
    w += pref.x;
    h = std::max(h, pref.y);
  }
  if (!items.empty()) w += spacing * static_cast<float>(items.size() - 1);
  return {w + padLeft + padRight, h + padTop + padBottom};
}

void HorizontalLayoutGroup::Configure(const nlohmann::json& s) {
  LayoutGroup::Configure(s);
  spacing = uijson::ReadFloat(s, "spacing", spacing);
}

// A positive column count wins over the width. Otherwise one spacing is added to the width because
// the last column has no gap after it: width 320 with cells of 100 and spacing 10 gives 330 / 110
// = 3 columns. The result is at least 1, which callers rely on when dividing by it.
int GridLayoutGroup::columnsFor(float innerWidth) const {
  if (columns > 0) return columns;
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / step)));
}

std::vector<Rect> GridLayoutGroup::Arrange(const Rect& area, const std::vector<GameObject*>& items) const {
  const Rect in = Inner(area);
  const int cols = columnsFor(in.w);
  const int n = static_cast<int>(items.size());
  // With fewer items than columns the block shrinks to the columns in use, so align.x places what
  // is really there.
  const int usedCols = std::min(n, cols);
  // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
  const float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  const float left = in.x + (in.w - blockW) * align.x;
  const float top = in.y + in.h - (in.h - blockH) * (1 - align.y);
  std::vector<Rect> out;
  for (int i = 0; i < n; ++i) {
    const int c = i % cols, r = i / cols;
    // Items fill a row from the left, then go on below. The cell height is taken off because a
    // rectangle's y is its lower edge. A part-filled last row starts at the block's left edge and
    // is not aligned on its own.
    out.push_back({left + c * (cellSize.x + spacing.x), top - r * (cellSize.y + spacing.y) - cellSize.y,
                   cellSize.x, cellSize.y});
  }
  return out;
}

Vec2 GridLayoutGroup::Preferred(const std::vector<GameObject*>& items, float width) const {
  const int cols = columnsFor(width - padLeft - padRight);
  const int n = static_cast<int>(items.size());
  // A fixed column count asks for its full width even with fewer items, unlike Arrange, which
  // aligns only the columns in use.
  const int usedCols = columns > 0 ? cols : std::min(n, cols);
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  return {usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x + padLeft + padRight,
          rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padTop + padBottom};
}

void GridLayoutGroup::Configure(const nlohmann::json& s) {
  LayoutGroup::Configure(s);
  cellSize = uijson::ReadVec2(s, "cell", cellSize);
  // A pair here, horizontal and vertical, where the other groups read a single number under the
  // same key.
  spacing = uijson::ReadVec2(s, "spacing", spacing);
  columns = uijson::ReadInt(s, "columns", columns);
}

void ContentSizeFitter::Configure(const nlohmann::json& s) {
  horizontal = uijson::ReadBool(s, "horizontal", horizontal);
  vertical = uijson::ReadBool(s, "vertical", vertical);
}

void LayoutElement::Configure(const nlohmann::json& s) {
  ignoreLayout = uijson::ReadBool(s, "ignore", ignoreLayout);
  preferredWidth = uijson::ReadFloat(s, "width", preferredWidth);
  preferredHeight = uijson::ReadFloat(s, "height", preferredHeight);
}

}  // namespace engine
