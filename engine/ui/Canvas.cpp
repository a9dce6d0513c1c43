#include "engine/ui/Canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

void Canvas::OnEnable() { registry().push_back(this); }
void Canvas::OnDisable() { std::erase(registry(), this); }

bool Canvas::isRoot() const {
  const GameObject* go = gameObject();
  for (const GameObject* o = go ? go->parent() : nullptr; o; o = o->parent())
    if (const auto* c = PartsOf(*o).canvas; c && c->enabled()) return false;
  return true;
}

std::vector<Canvas*> Canvas::DrawOrder() {
  std::vector<Canvas*> out;
  const bool camera = Camera::main() != nullptr;
  for (Canvas* c : registry()) {
    if (!c->isActiveAndEnabled() || !c->isRoot()) continue;
    if (c->mode == Mode::World && !camera) continue;
    out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->mode != b->mode) return a->mode == Mode::World;
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->gameObject()->id() < b->gameObject()->id();
  });
  return out;
}

void Canvas::Configure(const nlohmann::json& s) {
  const std::string m = uijson::ReadString(s, "mode", "screen");
  mode = m == "world" ? Mode::World : Mode::Screen;
  sortOrder = uijson::ReadInt(s, "sortOrder", sortOrder);
}

void CanvasGroup::Configure(const nlohmann::json& s) {
  alpha = uijson::ReadFloat(s, "alpha", alpha);
  interactable = uijson::ReadBool(s, "interactable", interactable);
  blocksRaycasts = uijson::ReadBool(s, "blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
