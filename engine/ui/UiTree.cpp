#include "engine/ui/UiTree.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

void applyGroup(const GameObject& o, UiNode& n) {
  const auto* g = o.GetComponent<CanvasGroup>();
  if (!g || !g->enabled()) return;
  n.alpha *= g->alpha;
  n.interactable = n.interactable && g->interactable;
  n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
}

void visit(const UiNode& node, const UiVisit& enter, const UiVisit& leave) {
  enter(node);
  GameObject* obj = node.object;
  const Rect childClip = ClipsChildren(*obj) ? Intersect(node.clip, node.rect) : node.clip;
  const auto arranged = ArrangeChildren(*obj, node.space.local);
  const std::vector<GameObject*> children = obj->children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* ch = children[i];
    if (!ch->activeSelf() || ch->destroyed()) continue;
    UiNode n = node;
    n.object = ch;
    n.space = ChildSpace(*ch, node.space, i < arranged.size() ? arranged[i] : std::nullopt);
    n.rect = n.space.screen();
    n.clip = childClip;
    applyGroup(*ch, n);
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
  if (const auto* m = obj.GetComponent<RectMask>(); m && m->enabled()) return true;
  if (const auto* s = obj.GetComponent<ScrollRect>(); s && s->enabled() && s->viewportObject() == &obj)
    return true;
  if (const GameObject* p = obj.parent())
    if (const auto* s = p->GetComponent<ScrollRect>(); s && s->enabled() && s->viewportObject() == &obj)
      return true;
  return false;
}

bool HasRaycastTarget(const GameObject& obj) {
  for (const auto& c : obj.components()) {
    if (c->destroyed() || !c->enabled()) continue;
    if (const auto* d = dynamic_cast<const UiDrawable*>(c.get()); d && d->IsRaycastTarget()) return true;
  }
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
      root.clip = Camera::main()->pixelRect();
    } else {
      root.clip = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    }
    applyGroup(*root.object, root);
    visit(root, enter, leave);
  }
}

}  // namespace engine
