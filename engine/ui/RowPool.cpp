/*
 * Reuses list rows by hiding and showing them instead of destroying them. A row is free when its
 * own active flag is off, so the flag is the pool's only bookkeeping. A refill calls HideAll and
 * then Get once per entry, which hands the rows out again in the same order.
 */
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

// Nothing here resets a reused row, so the caller must fill in its contents each time.
GameObject* RowPool::TakeRow(std::vector<ObjectRef>& rows, GameObject* rowTemplate, GameObject* container,
                             bool hideTemplate) {
  // Dead references go first; the loop below uses each row without a null check.
  std::erase_if(rows, [](const ObjectRef& r) { return !r.get(); });
  for (const ObjectRef& r : rows) {
    GameObject* row = r.get();
    if (!row->activeSelf()) {
      row->SetActive(true);
      return row;
    }
  }
  if (!rowTemplate) return nullptr;
  if (hideTemplate && rowTemplate->activeSelf()) rowTemplate->SetActive(false);
  GameObject* parent = container ? container : rowTemplate->parent();
  GameObject* row = Templates::Clone(rowTemplate, parent);
  if (!row) return nullptr;
  // The template may have been hidden just above, so the new row is shown explicitly.
  row->SetActive(true);
  rows.push_back(row);
  return row;
}

void RowPool::HideRows(std::vector<ObjectRef>& rows) {
  for (const ObjectRef& r : rows)
    if (GameObject* row = r.get()) row->SetActive(false);
}

GameObject* RowPool::Get() {
  GameObject* row = TakeRow(rows_, template_.get(), container_.get(), hideTemplate);
  // Logged only when the template itself is gone; a failed clone returns null without a message
  // here.
  if (!row && !template_.get()) DevLog::Error("a list has no row template");
  return row;
}

void RowPool::HideAll() {
  prune();
  HideRows(rows_);
}

void RowPool::DestroyAll() {
  for (const ObjectRef& r : rows_)
    if (GameObject* row = r.get()) World::Destroy(row);
  // The list is emptied at once, so a Get later in the same frame cannot return a row that is
  // about to go.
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
