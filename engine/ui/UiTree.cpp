/*
 * Walks the drawn canvases depth first and works out for each object its place on screen, its clip
 * and the state inherited from canvas groups. WalkUi prepares a root node per canvas, and visit
 * then derives each child's node from its parent's, so layout, clip and fades flow downwards only.
 * Visitors get the finished node before its children are placed.
 */
#include "engine/ui/UiTree.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

// Folds a group into the values inherited from above. Alphas multiply, so 0.5 inside 0.5 gives
// 0.25, and a flag turned off by a parent cannot be turned on again further down.
void applyGroup(const UiParts& parts, UiNode& n) {
  const auto* g = parts.group;
  if (!g || !g->enabled()) return;
  n.alpha *= g->alpha;
  n.interactable = n.interactable && g->interactable;
  n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
}

// `node.clipsChildren` is not yet known; it is found here, once, for every visitor.
void visit(UiNode& node, const UiVisit& enter, const UiVisit& leave) {
  GameObject* obj = node.object;
  node.clipsChildren = ClipsChildren(*obj);
  enter(node);
  // The narrower clip applies to the children only; the clipping object itself keeps the clip it
  // was given.
  const Rect childClip = node.clipsChildren ? Intersect(node.clip, node.rect) : node.clip;
  const auto arranged = ArrangeChildren(*obj, node.space.local);
  const std::vector<GameObject*> children = obj->children();
  // The index counts inactive children too, because it also selects the child's entry in the
  // arranged list.
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* ch = children[i];
    if (!ch->activeSelf() || ch->destroyed()) continue;
    // Starting from a copy of the parent's node passes on canvas, alpha and flags, and keeps
    // siblings from affecting one another.
    UiNode n = node;
    n.object = ch;
    n.space = ChildSpace(*ch, node.space, i < arranged.size() ? arranged[i] : std::nullopt);
    n.rect = n.space.screen();
    n.clip = childClip;
    applyGroup(PartsOf(*ch), n);
    visit(n, enter, leave);
  }
  if (leave) leave(node);
}

}  // namespace

bool UiNode::Visible() const {
  const Rect r = Intersect(rect, clip);
  // Touching the clip's edge is not showing; an empty rectangle (a holder of children) shows
  // when it lies inside.
  if (rect.w > 0 && rect.h > 0) return r.w > 0 && r.h > 0;
  return r.w >= 0 && r.h >= 0;
}

bool ClipsChildren(const GameObject& obj) {
  const UiParts& parts = PartsOf(obj);
  if (const auto* m = parts.mask; m && m->enabled()) return true;
  if (const auto* s = parts.scroll; s && s->enabled() && s->viewportObject() == &obj) return true;
  // The viewport may be the scroll object itself, tested above, or a direct child of it, tested
  // here.
  if (const GameObject* p = obj.parent())
    if (const auto* s = PartsOf(*p).scroll; s && s->enabled() && s->viewportObject() == &obj) return true;
  return false;
}

bool HasRaycastTarget(const GameObject& obj) {
  for (const UiParts::Drawable& d : PartsOf(obj).drawables)
    if (d.component->enabled() && d.draw->IsRaycastTarget()) return true;
  return false;
}

void WalkUi(const UiVisit& enter, const UiVisit& leave) {
  for (Canvas* canvas : Canvas::DrawOrder()) {
    auto space = CanvasSpace(*canvas);
    if (!space) continue;
    UiNode root;
    root.object = canvas->gameObject();
    root.canvas = canvas;
    root.space = *space;
    root.rect = space->screen();
    if (canvas->mode == Canvas::Mode::World) {
      // The camera exists here: a world canvas without one has no space and was skipped above.
      root.clip = Camera::main()->pixelRect();
    } else {
      root.clip = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    }
    applyGroup(PartsOf(*root.object), root);
    visit(root, enter, leave);
  }
}

}  // namespace engine
