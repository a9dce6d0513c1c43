/*
 * Shows log lines as cloned rows of a hidden template row, held in a queue whose front is the
 * oldest. Write clones a row until the queue is full, then recycles the front one. Lines reads the
 * texts back in queue order.
 */
#include "flow/hud/MsgBox.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/ui/Text.h"

void MsgBox::Configure(const nlohmann::json& s) {
  if (auto it = s.find("maxMsgCount"); it != s.end() && it->is_number_integer()) maxMsgCount = it->get<int>();
  uibind::Read(s, "txt", txtName_);
  uibind::Read(s, "itemContainer", containerName_);
}

void MsgBox::Awake() { Bind(); }

void MsgBox::Bind() {
  if (bound_) return;
  bound_ = true;
  if (!txt) txt = uibind::Object(gameObject(), txtName_);
  if (!itemContainer) itemContainer = uibind::Object(gameObject(), containerName_);
  if (txt) txt->SetActive(false);
}

void MsgBox::Write(const std::string& str) {
  Bind();
  counter += 1;
  // References that no longer lead to a row go first. That frees their places for new clones and
  // means the front taken below is a live row.
  std::erase_if(_pool, [](const engine::ObjectRef& r) { return !r.get(); });
  engine::GameObject* row = nullptr;
  if (static_cast<int>(_pool.size()) < maxMsgCount) {
    if (!txt) return;
    row = engine::Templates::Clone(txt, itemContainer ? itemContainer : txt->parent());
  } else {
    row = _pool.front().get();
    _pool.pop_front();
    row->SetActive(false);
    row->SetAsLastSibling();
  }
  if (!row) return;
  row->SetActive(true);
  if (auto* text = row->GetComponentInChildren<engine::Text>(true)) text->text = str;
  _pool.push_back(row);
}

std::vector<std::string> MsgBox::Lines() const {
  std::vector<std::string> out;
  for (const engine::ObjectRef& r : _pool)
    if (engine::GameObject* row = r.get())
      if (auto* text = row->GetComponentInChildren<engine::Text>(true)) out.push_back(text->text);
  return out;
}
