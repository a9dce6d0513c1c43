/*
 * Switches between the map's layer tools and shows the buttons that the active one offers. A brush
 * toggle calls SetCurrentMode, which first notifies the listeners so that tools go passive, then
 * stores the mode and, given a valid scenario id, activates the matching tool. That tool receives
 * a callback into RefreshBtns, which rebuilds the button row from its list. Awake has to find the
 * toggles and tools before any of this can work.
 */
#include "editor/bigmap/BigMapEditor.h"

#include <algorithm>

#include "editor/GameMapEditorSave.h"
#include "editor/bigmap/EditorBuilding.h"
#include "editor/bigmap/EditorCanhold.h"
#include "editor/bigmap/EditorEnviroment.h"
#include "editor/bigmap/EditorRoad.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/DevLog.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

// Keys are not checked for duplicates: a key added twice is called twice, and Remove takes off
// just its oldest entry.
void OnEditBrushChanged::Add(const void* key, std::function<void()> call) {
  listeners_.emplace_back(key, std::move(call));
}

void OnEditBrushChanged::Remove(const void* key) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [key](const auto& l) { return l.first == key; });
  if (it != listeners_.end()) listeners_.erase(it);
}

void OnEditBrushChanged::Invoke() {
  // A copy: the tools take themselves off the list as they go passive.
  const auto calls = listeners_;
  // Because the loop walks the copy, a listener removed by an earlier one is still called in this
  // round, and one added meanwhile waits for the next.
  for (const auto& [key, call] : calls)
    if (call) call();
}

std::string& BigMapEditor::dramaId() {
  static std::string id;
  return id;
}

namespace {

using editorwidgets::Part;

// Gives the first tool of the type under the root, or null when there is none; SetCurrentMode then
// activates nothing for that brush.
template <class Tool>
EditorBase* ChildTool(engine::GameObject* root) {
  auto tools = root->GetComponentsInChildren<Tool>(true);
  return tools.empty() ? nullptr : tools.front();
}

}  // namespace

void BigMapEditor::Awake() {
  Instance = this;
  engine::GameObject* root = gameObject();
  holdBtn = Part<engine::Toggle>(root, "holdBtn");
  propBtn = Part<engine::Toggle>(root, "propBtn");
  buildingBtn = Part<engine::Toggle>(root, "buildingBtn");
  tileAdditionBtn = Part<engine::Toggle>(root, "tileAdditionBtn");
  roadBtn = Part<engine::Toggle>(root, "roadBtn");
  dramaBtn = root->Find("dramaBtn");
  dramaBtnContainer = root->Find("dramaBtnContainer");
  toggleItem = root->Find("toggleItem");
  toggleItemContainer = root->Find("toggleItemContainer");
  // This object is just the pattern that RefreshBtns clones, so it stays hidden while its clones
  // are switched on.
  if (toggleItem) toggleItem->SetActive(false);
  EditBuilding = ChildTool<EditorBuilding>(root);
  EditCanhold = ChildTool<EditorCanhold>(root);
  EditRoad = ChildTool<EditorRoad>(root);
  EditEnviroment = ChildTool<EditorEnviroment>(root);
  // Binding comes after the lookups above, since toggles that are still null are skipped.
  LoadBrushBtn();
}

void BigMapEditor::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BigMapEditor::LoadBrushBtn() {
  const std::pair<engine::Toggle*, EditBrushMode> brushes[] = {{holdBtn, EditBrushMode::CanHold},
                                                              {propBtn, EditBrushMode::Prop},
                                                              {buildingBtn, EditBrushMode::Buildiing},
                                                              {roadBtn, EditBrushMode::Road}};
  for (const auto& [toggle, mode] : brushes) {
    if (!toggle) continue;
    // Clearing first lets this method run again without doubling the calls. The handler takes its
    // own copy of the mode, as the `brushes` array is gone once the method returns.
    toggle->onValueChanged.RemoveAllListeners();
    // Switched on or off, the toggle chooses its brush.
    toggle->onValueChanged.AddListener([this, mode = mode](bool) { SetCurrentMode(mode); });
  }
}

EditorBase* BigMapEditor::ToolOf(EditBrushMode m) const {
  switch (m) {
    case EditBrushMode::CanHold:
      return EditCanhold;
    case EditBrushMode::Prop:
      return EditEnviroment;
    case EditBrushMode::Buildiing:
      return EditBuilding;
    case EditBrushMode::Road:
      return EditRoad;
  }
  return nullptr;
}

void BigMapEditor::SetCurrentMode(EditBrushMode m) {
  // The notice goes out before the mode changes, so a listener that asks CurrentMode still gets
  // the old brush. It also goes out when the same brush is chosen again or the id is empty.
  OnBrushChanged.Invoke();
  brush_ = m;
  if (CurrentDramaId().empty()) return;
  // The id is part of every file name: one that could reach outside the layer folders edits nothing.
  if (!GameMapEditorSave::ValidId(CurrentDramaId())) {
    engine::DevLog::Error("bigmap: \"" + CurrentDramaId() + "\" is no scenario id; no layer is edited");
    return;
  }
  if (EditorBase* tool = ToolOf(m)) tool->OnActive([this](const EditorButtonList& d) { RefreshBtns(d); });
}

void BigMapEditor::ClearBtns() {
  // A button may already have been destroyed elsewhere; its reference then yields null and is
  // skipped.
  for (const engine::ObjectRef& ref : funcToggls)
    if (engine::GameObject* o = ref.get()) engine::World::Destroy(o);
  funcToggls.clear();
}

void BigMapEditor::RefreshBtns(const EditorButtonList& d) {
  // The old row goes even when the new list is null, so a tool without functions shows no buttons.
  ClearBtns();
  if (!d || !toggleItem) return;
  for (const EditorButtonData& entry : *d) {
    engine::GameObject* button = engine::Templates::Clone(toggleItem, toggleItemContainer ? toggleItemContainer : gameObject());
    if (!button) continue;
    button->SetActive(true);
    if (auto* img = button->GetComponentInChildren<engine::Image>(true)) img->sprite = entry.Img;
    if (auto* toggle = button->GetComponent<engine::Toggle>()) {
      toggle->onValueChanged.RemoveAllListeners();
      // The handler holds a copy of the entry's call, so it does not depend on the list outliving
      // this method. Switching a button off runs nothing.
      toggle->onValueChanged.AddListener([call = entry.Call](bool on) {
        if (on && call) call();
      });
    }
    // Recording the clone here is what lets ClearBtns destroy it before the next row is built.
    funcToggls.emplace_back(button);
  }
}
