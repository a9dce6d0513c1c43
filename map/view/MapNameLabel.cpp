/*
 * Keeps a single selected map id and draws a name over the view that carries it. Select refreshes
 * the old and the new view, and Refresh passes on to Show, which makes the child text object when
 * it is first needed. ShowOnPreview goes straight to Show and ignores the selection.
 * MapItem::OnSpwan also calls Refresh, so a reused view drops the label of its former record, and
 * a view bound after its mid was selected gets one.
 */
#include "map/view/MapNameLabel.h"

#include "core/state/MapItemData.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "map/MapManager.h"
#include "map/view/MapFootprint.h"
#include "map/view/MapItem.h"

namespace {

constexpr const char* kLabelName = "nameLabel";
// Zero means no selection, so Refresh never labels a view whose mapMid is 0.
int selectedMid = 0;

std::string NameOf(const MapItemData& d) {
  std::string name = d.Name();
  return name.empty() ? std::string(d.PrefabId) : name;
}

}  // namespace

int MapNameLabel::SelectedMid() { return selectedMid; }

// Only the id is forgotten; a label already on screen stays until its view is refreshed.
void MapNameLabel::Reset() { selectedMid = 0; }

void MapNameLabel::Select(int mid) {
  if (mid == selectedMid) return;
  const int before = selectedMid;
  // Set before the loop, because Refresh compares each view with it. Going from 7 to 12, view 7 no
  // longer matches and hides its label, then view 12 shows one; going from 0 to 12 skips the first
  // step.
  selectedMid = mid;
  for (int m : {before, mid}) {
    if (m == 0) continue;
    MapItem* view = nullptr;
    if (MapManager::TryGetItem(m, view) && view) Refresh(*view);
  }
}

void MapNameLabel::Refresh(MapItem& view) {
  const bool shown = view.isSet && view.data && view.mapMid != 0 && view.mapMid == selectedMid;
  // Without this return, every unselected view would get a hidden label object at its first
  // binding.
  if (!shown && !Of(view.gameObject())) return;
  Show(view.gameObject(), view.data ? std::string(view.data->PrefabId) : std::string(),
       view.data ? NameOf(*view.data) : std::string(), shown);
}

void MapNameLabel::ShowOnPreview(engine::GameObject* preview, const std::string& prefabId, const std::string& name) {
  Show(preview, prefabId, name.empty() ? prefabId : name, true);
}

engine::TextMesh* MapNameLabel::Of(engine::GameObject* view) {
  engine::GameObject* label = view ? view->Find(kLabelName) : nullptr;
  return label ? label->GetComponent<engine::TextMesh>() : nullptr;
}

bool MapNameLabel::Shown(engine::GameObject* view) {
  engine::TextMesh* text = Of(view);
  return text && text->gameObject()->activeSelf();
}

void MapNameLabel::Show(engine::GameObject* view, const std::string& prefabId, const std::string& text, bool shown) {
  if (!view) return;
  engine::TextMesh* label = Of(view);
  if (!label) {
    engine::GameObject* go = engine::GameObject::Create(kLabelName, view);
    label = go->AddComponent<engine::TextMesh>();
    label->fontSize = 1.1f;
    label->color = engine::Color{1, 0.97f, 0.88f, 1};
    label->outline = true;
    label->outlineColor = engine::Color{0.17f, 0.13f, 0.09f, 1};
  }
  // Over the building's body, a little above its main tile where the action menu opens, so the
  // menu never covers it; in front of the overlays drawn over the building.
  const float n = static_cast<float>(MapFootprint::Side(prefabId));
  // Written on each call, not just at creation, because a pooled view may return with another
  // template. A side of 1 puts the label at height 3.0, a side of 3 at 3.8.
  label->gameObject()->localPosition = {0, 2.6f + 0.4f * n, -0.8f};
  label->text = text;
  label->gameObject()->SetActive(shown);
}
