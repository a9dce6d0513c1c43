#pragma once
// The name of a map object written over it, shown only while the object is selected (its
// action menu is open) or while it is the preview of building-placement mode. Otherwise the
// map carries no names: the dialogs and lists name every building already, and names on every
// roof would cover the pictures. The label is a child object "nameLabel", made the first time
// it shows.
#include <string>

class MapItem;
namespace engine {
class GameObject;
class TextMesh;
}

class MapNameLabel {
 public:
  // The map id of the selected object; 0 when none is.
  static int SelectedMid();
  // Selects the object with this map id (0: none) and redraws the labels of the object
  // selected before and of the new one.
  static void Select(int mid);
  // Shows or hides the label of a bound view by the selection.
  static void Refresh(MapItem& view);
  // Shows the label over a placement preview of this template.
  static void ShowOnPreview(engine::GameObject* preview, const std::string& prefabId, const std::string& name);
  // The label of an object, none when it never showed one.
  static engine::TextMesh* Of(engine::GameObject* view);
  // Whether the object's label is shown now.
  static bool Shown(engine::GameObject* view);
  // Forgets the selection (tests and scene teardown).
  static void Reset();

 private:
  static void Show(engine::GameObject* view, const std::string& prefabId, const std::string& text, bool shown);
};
