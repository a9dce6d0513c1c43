#pragma once
// The brush editor's hub: one per scene. A toggle per brush (can-hold tiles, props, buildings,
// roads) chooses the active tool, a row of function buttons shows what that tool offers. Every
// layer file is named by the scenario id in CurrentDramaId; while it is empty a brush choice
// only stores the mode and no tool becomes active.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/bigmap/EditorBase.h"
#include "engine/Object.h"

namespace engine {
class Toggle;
}

// The hub's brush change: listeners without arguments, each under a key of its own.
class OnEditBrushChanged {
 public:
  void Add(const void* key, std::function<void()> call);
  void Remove(const void* key);
  // Every listener once, in the order they came; a listener may remove itself or another.
  void Invoke();
  std::size_t Count() const { return listeners_.size(); }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> listeners_;
};

class BigMapEditor : public engine::Behaviour {
 public:
  enum class EditBrushMode : int { CanHold = 0, Prop = 1, Buildiing = 2, Road = 3 };

  OnEditBrushChanged OnBrushChanged;
  static inline BigMapEditor* Instance = nullptr;
  engine::Toggle* holdBtn = nullptr;
  engine::Toggle* propBtn = nullptr;
  engine::Toggle* buildingBtn = nullptr;
  engine::Toggle* tileAdditionBtn = nullptr;
  engine::Toggle* roadBtn = nullptr;
  engine::GameObject* dramaBtn = nullptr;
  engine::GameObject* dramaBtnContainer = nullptr;
  engine::GameObject* toggleItem = nullptr;
  engine::GameObject* toggleItemContainer = nullptr;
  EditorBase* EditBuilding = nullptr;
  EditorBase* EditCanhold = nullptr;
  EditorBase* EditRoad = nullptr;
  EditorBase* EditEnviroment = nullptr;
  static inline std::string CurrentIndex;
  std::vector<engine::ObjectRef> funcToggls;

  EditBrushMode CurrentMode() const { return brush_; }
  // Every listening tool goes passive, the mode is stored, and with a scenario id the mode's
  // tool goes active.
  void SetCurrentMode(EditBrushMode m);
  static const std::string& CurrentDramaId() { return dramaId(); }
  static void SetCurrentDramaId(std::string id) { dramaId() = std::move(id); }

  // Replaces the function buttons by one per entry (none for no list).
  void RefreshBtns(const EditorButtonList& d);
  void ClearBtns();
  // Binds the brush toggles: any change of one chooses its brush.
  void LoadBrushBtn();
  // The scenario buttons have no content yet.
  void LoadDramaBtns() {}
  void NewOneDrama() {}
  void SaveDramaFile() {}

  void Awake() override;
  void OnDestroy() override;

 private:
  static std::string& dramaId();
  EditorBase* ToolOf(EditBrushMode m) const;
  EditBrushMode brush_ = EditBrushMode::CanHold;
};
