/*
 * Builds a grid of search nodes and, when a template is named, one view per node kept in list.
 * Show then walks a path from the top of its stack and colours the view whose node has the same
 * coordinates.
 */
#include "editor/testscenes/TestAstar.h"

#include "engine/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiJson.h"

void PointItem::MarkBlue() {
  blue_ = true;
  if (auto* sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
    sprite->color = engine::Color{0.29f, 0.56f, 0.77f, 1};
}

void TestAstar::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  itemTemplate = engine::uijson::ReadString(s, "item", itemTemplate);
}

void TestAstar::Awake() {
  go = gameObject();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) map[x][y] = KivaAstar::Point(Dot(x, y));
  // The nodes are filled before this check, so the grid exists even without views; list then stays
  // empty and Show colours nothing.
  if (itemTemplate.empty()) return;
  auto tree = engine::Templates::Load(itemTemplate);
  if (!tree) return;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      engine::GameObject* view = engine::Templates::Instantiate(tree, go);
      view->SetPosition(Dot::GetWorldPosByDot(Dot(x, y), false));
      auto* item = view->GetComponent<PointItem>();
      if (!item) item = view->AddComponent<PointItem>();
      item->node = KivaAstar::Point(Dot(x, y));
      list.push_back(item);
    }
}

engine::Routine TestAstar::Show(std::stack<KivaAstar::Point> path) {
  while (!path.empty()) {
    // The wait comes before each node, the first included, so ten nodes take about 1 s.
    co_await engine::WaitSeconds{0.1f};
    // Copied because pop would invalidate a reference to the top.
    const KivaAstar::Point p = path.top();
    path.pop();
    for (PointItem* item : list)
      if (item->node.X == p.X && item->node.Y == p.Y) {
        item->MarkBlue();
        break;
      }
  }
}
