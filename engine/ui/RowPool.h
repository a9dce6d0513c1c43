#pragma once
#include <vector>

#include "engine/Object.h"

namespace engine {

// The rows of a list, made from a row template under a container and never destroyed while the
// list lives: Get shows the first hidden row in pool order, and only when every row is in use
// makes a new one. HideAll hides every row for the next fill.
class RowPool {
 public:
  RowPool() = default;
  RowPool(GameObject* rowTemplate, GameObject* container) { SetTemplate(rowTemplate, container); }
  void SetTemplate(GameObject* rowTemplate, GameObject* container);

  // A row template kept inside the list itself is hidden before the first row is made.
  bool hideTemplate = false;

  GameObject* Get();
  void HideAll();
  // Destroys every row (at the end of the frame) and empties the pool.
  void DestroyAll();
  // The rows in pool order (rows destroyed by others are dropped).
  std::vector<GameObject*> rows();
  int shownCount();

  // The pool rule over a caller's own row list (dialogs and pages keep theirs as a field):
  // the first hidden row in list order, else a new clone of the template appended to the list.
  // Rows destroyed by others are dropped first. Null when there is no template.
  static GameObject* TakeRow(std::vector<ObjectRef>& rows, GameObject* rowTemplate, GameObject* container,
                             bool hideTemplate);
  static void HideRows(std::vector<ObjectRef>& rows);

 private:
  void prune();
  ObjectRef template_, container_;
  std::vector<ObjectRef> rows_;
};

}  // namespace engine
