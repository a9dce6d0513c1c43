#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTree.h"

namespace engine {

// A scrolling list: its content object moves inside the viewport (the viewport clips it), by
// dragging anywhere over the list and by the mouse wheel. The content never leaves the viewport's
// edges (a content shorter than the viewport sits at its top or left). After a drag it glides
// on and slows down when inertia is on. onBeginDrag and onEndDrag bracket every drag (the map
// holds its camera still in between).
class ScrollRect : public Behaviour,
                   public UiDrawable,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 30;     // screen points per wheel step
  UiEvent<> onBeginDrag;
  UiEvent<> onEndDrag;
  UiEvent<Vec2> onValueChanged;  // normalized position

  GameObject* content() const { return content_.get(); }
  void SetContent(GameObject* content) { content_ = content; }
  // The viewport, or the list itself when none is set.
  GameObject* viewportObject() const;
  void SetViewport(GameObject* viewport) { viewport_ = viewport; }
  bool dragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  // 0..1 per axis: x 0 at the left end, y 1 at the top.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void DrawUi(const UiNode&, DrawList&) const override {}
  bool IsRaycastTarget() const override { return true; }
  void Configure(const nlohmann::json& settings) override;

 private:
  bool rects(Rect& content, Rect& viewport) const;
  void moveBy(Vec2 screenDelta);
  // The movement that brings the content back inside the viewport's edges.
  Vec2 overshoot() const;
  void clamp();
  void notifyIfMoved();
  ObjectRef content_, viewport_;
  std::string contentName_, viewportName_;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  Vec2 velocity_;
  Vec2 lastNotified_{-1, -1};
};

}  // namespace engine
