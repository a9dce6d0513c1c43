/*
 * Supplies the list view, button and input field that the editor panels are built from. A
 * container's Refresh hides all its pooled rows, then takes one row for each package and lets the
 * row's item component show it. Each widget binds its parts again before use, so it can be
 * refreshed before its Awake has run. Refreshing also replaces the old listeners, which lets the
 * same widget serve a new target each time.
 */
#include "editor/panels/GameEditorWidgets.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"

namespace editorwidgets {

bool ParseInt(const std::string& text, int& out) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so p must have reached the end: "12"
  // and "-3" pass, while "12a", " 5" and "+5" fail. On failure out keeps its value, which callers
  // rely on while a user is still typing.
  if (ec != std::errc() || p != end || text.empty()) return false;
  out = v;
  return true;
}

void Show(engine::Behaviour* panel, bool on) {
  if (panel && panel->gameObject()) panel->gameObject()->SetActive(on);
}

}  // namespace editorwidgets

namespace {

using editorwidgets::Part;

}  // namespace

void GameEditorContainerItem::Bind() {
  engine::GameObject* root = gameObject();
  if (!image) image = Part<engine::Image>(root, "image");
  if (!txt) txt = Part<engine::Text>(root, "txt");
  if (!btn) btn = Part<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
}

void GameEditorContainerItem::Refresh(const EditorListPackage& package) {
  Bind();
  if (image) image->sprite = package.path;
  if (txt) txt->text = package.content;
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  // Copies the call and the data into the listener, since callers build their packages in a local
  // vector that is gone by the time of a click.
  btn->onClick.AddListener([call = package.Call, data = package.data] {
    if (call) call(data);
  });
}

void GameEditorContainer::Bind() {
  engine::GameObject* root = gameObject();
  if (!item) item = root->Find("item");
  if (!itemContainer) itemContainer = root->Find("itemContainer");
  // Without a separate holder, new rows go beside the template, under its parent.
  if (!itemContainer && item) itemContainer = item->parent();
}

void GameEditorContainer::Refresh(const std::vector<EditorListPackage>& lst) {
  Clear();
  for (const EditorListPackage& package : lst) {
    engine::GameObject* row = GetItem();
    // No row can be had, for instance without a template, so the remaining packages are not shown.
    if (!row) return;
    if (auto* r = row->GetComponent<GameEditorContainerItem>()) r->Refresh(package);
  }
}

void GameEditorContainer::Clear() {
  Bind();
  engine::RowPool::HideRows(Pool);
}

engine::GameObject* GameEditorContainer::GetItem() {
  Bind();
  engine::GameObject* row = engine::RowPool::TakeRow(Pool, item, itemContainer, true);
  // A template may lack the item component; adding it here lets Refresh find it on every row it
  // gets.
  if (row && !row->GetComponent<GameEditorContainerItem>()) row->AddComponent<GameEditorContainerItem>();
  return row;
}

std::vector<engine::GameObject*> GameEditorContainer::ShownRows() const {
  std::vector<engine::GameObject*> out;
  for (const engine::ObjectRef& r : Pool)
    if (engine::GameObject* o = r.get(); o && o->activeSelf()) out.push_back(o);
  return out;
}

void GameEditorButton::Bind() {
  engine::GameObject* root = gameObject();
  if (!txt) txt = root->GetComponentInChildren<engine::Text>(true);
  if (!btn) btn = Part<engine::Button>(root, "btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
}

void GameEditorButton::Refresh(const std::string&, std::function<void()> call, const std::string& content) {
  Bind();
  if (txt) txt->text = content;
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  btn->onClick.AddListener([call = std::move(call)] {
    if (call) call();
  });
}

void GameEditorInput::Bind() {
  engine::GameObject* root = gameObject();
  if (!txt) txt = Part<engine::Text>(root, "txt");
  if (!ipf) ipf = Part<engine::InputField>(root, "ipf");
}

void GameEditorInput::Refresh(const std::string& title, std::function<void(const std::string&)> call,
                              const std::string& content) {
  Bind();
  if (txt) txt->text = title;
  if (!ipf) return;
  // The old listener goes first, so that later typing no longer reaches the target of the previous
  // Refresh.
  ipf->onValueChanged.RemoveAllListeners();
  ipf->SetTextWithoutNotify(content);
  ipf->onValueChanged.AddListener([call = std::move(call)](const std::string& t) {
    if (call) call(t);
  });
}
