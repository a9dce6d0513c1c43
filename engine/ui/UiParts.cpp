/*
 * Sorts an object's UI components into typed slots in one pass over its component list, and
 * repeats that pass only while the object is marked stale. PartsOf is the way in: it refills when
 * needed, then returns the object's own record, so callers share one copy per object.
 */
#include "engine/ui/UiParts.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

template <class T>
void keepFirst(T*& slot, Behaviour* c) {
  if (slot) return;
  if (auto* t = dynamic_cast<T*>(c)) slot = t;
}

}  // namespace

void GameObject::fillUiParts() const {
  if (!uiParts_) uiParts_.reset(new UiParts());
  UiParts& p = *uiParts_;
  // The vector is moved out and back around the reset, so its buffer is reused by the next fill.
  std::vector<UiParts::Drawable> drawables = std::move(p.drawables);
  drawables.clear();
  p = UiParts{};
  p.drawables = std::move(drawables);
  for (const auto& owned : components_) {
    Behaviour* c = owned.get();
    // A destroyed component must not take a slot, since the first match keeps it.
    if (c->destroyed()) continue;
    keepFirst(p.rect, c);
    keepFirst(p.canvas, c);
    keepFirst(p.group, c);
    keepFirst(p.layout, c);
    keepFirst(p.fitter, c);
    keepFirst(p.element, c);
    keepFirst(p.mask, c);
    keepFirst(p.scroll, c);
    keepFirst(p.text, c);
    if (const auto* d = dynamic_cast<const UiDrawable*>(c)) p.drawables.push_back({c, d});
  }
  uiPartsStale_ = false;
}

void GameObject::UiPartsDeleter::operator()(UiParts* p) const { delete p; }

const UiParts& PartsOf(const GameObject& obj) {
  if (obj.uiPartsStale_) obj.fillUiParts();
  return *obj.uiParts_;
}

}  // namespace engine
