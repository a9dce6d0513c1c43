#include "engine/ui/RowPool.h"

#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace engine {

void RowPool::SetTemplate(GameObject* rowTemplate, GameObject* container) {
  template_ = rowTemplate;
  container_ = container;
}

void RowPool::prune() {
  std::erase_if(rows_, [](const ObjectRef& r) { return !r.get(); });
}

GameObject* RowPool::Get() {
  prune();
  for (const ObjectRef& r : rows_) {
    GameObject* row = r.get();
    if (!row->activeSelf()) {
      row->SetActive(true);
      return row;
    }
  }
  GameObject* proto = template_.get();
  if (!proto) {
    DevLog::Error("a list has no row template");
    return nullptr;
  }
  if (hideTemplate && proto->activeSelf()) proto->SetActive(false);
  GameObject* parent = container_.get() ? container_.get() : proto->parent();
  GameObject* row = Templates::Clone(proto, parent);
  if (!row) return nullptr;
  row->SetActive(true);
  rows_.push_back(row);
  return row;
}

void RowPool::HideAll() {
  prune();
  for (const ObjectRef& r : rows_) r.get()->SetActive(false);
}

void RowPool::DestroyAll() {
  for (const ObjectRef& r : rows_)
    if (GameObject* row = r.get()) World::Destroy(row);
  rows_.clear();
}

std::vector<GameObject*> RowPool::rows() {
  prune();
  std::vector<GameObject*> out;
  for (const ObjectRef& r : rows_) out.push_back(r.get());
  return out;
}

int RowPool::shownCount() {
  int n = 0;
  for (GameObject* r : rows())
    if (r->activeSelf()) ++n;
  return n;
}

}  // namespace engine
