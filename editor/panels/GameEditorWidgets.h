#pragma once
// The small pieces of the editor's panels: the pooled list view with its rows and row record,
// and the labelled button and input field of the inspector. Each finds its parts by the child
// names of its template: a list view its row template "item" (under "itemContainer" or beside
// it), a row "image", "txt" and its button ("btn" or the row itself), a labelled widget "txt"
// and "btn" / "ipf".
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

// One row's content: its picture, its text, what a click hands over and what it runs.
class EditorListPackage {
 public:
  std::string path;
  std::string content;
  std::any data;
  std::function<void(const std::any&)> Call;
};

class GameEditorContainerItem : public engine::Behaviour {
 public:
  engine::Image* image = nullptr;
  engine::Text* txt = nullptr;
  engine::Button* btn = nullptr;
  void Awake() override { Bind(); }
  void Bind();
  void Refresh(const EditorListPackage& package);
};

class GameEditorContainer : public engine::Behaviour {
 public:
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  // Every row made so far, shown or hidden; absent (empty and unused) until the first Clear.
  std::vector<engine::ObjectRef> Pool;

  void Awake() override { Bind(); }
  void Bind();
  void Refresh(const std::vector<EditorListPackage>& lst);
  void Clear();
  engine::GameObject* GetItem();
  // The rows shown now, in pool order (tests).
  std::vector<engine::GameObject*> ShownRows() const;
};

class GameEditorButton : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  engine::Button* btn = nullptr;
  void Awake() override { Bind(); }
  void Bind();
  // The label shows `content`; the title is not shown.
  void Refresh(const std::string& title, std::function<void()> call, const std::string& content);
};

class GameEditorInput : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  engine::InputField* ipf = nullptr;
  void Awake() override { Bind(); }
  void Bind();
  // Shows the title and the value; `call` hears every later change of the text, not this one.
  void Refresh(const std::string& title, std::function<void(const std::string&)> call, const std::string& content);
};

namespace editorwidgets {
// The component T of the object named `name` below `root` (depth first); none when either is missing.
template <class T>
T* Part(engine::GameObject* root, const char* name) {
  engine::GameObject* o = root ? root->Find(name) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}
// A whole number typed into a field: none for a partial, empty or overflowing text.
bool ParseInt(const std::string& text, int& out);
// Shows or hides a panel's object.
void Show(engine::Behaviour* panel, bool on);
}  // namespace editorwidgets
