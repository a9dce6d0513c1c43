/*
 * Runs the life cycle the brush tools share and gives them helpers for views and layer files.
 * OnActive loads the layer, subscribes to the hub's brush change and hands out the buttons; Update
 * then forwards frames to the tool while IsActive holds. The next brush change calls OnPassive,
 * which unsubscribes, saves and lets the tool clean up. A tool takes part in loading and saving
 * only if it also derives from ISaveFile, which is found by a cast at run time.
 */
#include "editor/bigmap/EditorBase.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "editor/EditorPointer.h"
#include "editor/bigmap/BigMapEditor.h"
#include "editor/bigmap/LayerFile.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/UiJson.h"

void EditorBase::Configure(const nlohmann::json& settings) {
  engine::Behaviour::Configure(settings);
  // The present value is passed as the fallback for a missing setting.
  CurrentItem = engine::uijson::ReadString(settings, "CurrentItem", CurrentItem);
}

void EditorBase::OnActive(const std::function<void(const EditorButtonList&)>& refresh) {
  Log("active:" + std::string(ToolName()));
  IsActive = true;
  if (auto* file = dynamic_cast<ISaveFile*>(this)) file->LoadFile();
  if (BigMapEditor::Instance) BigMapEditor::Instance->OnBrushChanged.Add(this, [this] { OnPassive(); });
  if (refresh) refresh(BuildFuncBtnDatas());
}

void EditorBase::OnPassive() {
  // Makes a second call harmless: the layer is saved once per activation.
  if (!IsActive) return;
  IsActive = false;
  StopListening();
  if (auto* file = dynamic_cast<ISaveFile*>(this)) file->SaveFile();
  // Must stay after SaveFile: some tools empty their layer here, and saving afterwards would write
  // an empty file.
  AfterPassive();
}

void EditorBase::StopListening() {
  if (BigMapEditor::Instance) BigMapEditor::Instance->OnBrushChanged.Remove(this);
}

void EditorBase::Update() {
  if (IsActive) OnActiveUpdate();
}

void EditorBase::OnDestroy() {
  // The scene's views go with the scene; only the layer file needs writing.
  if (!IsActive) return;
  IsActive = false;
  StopListening();
  if (auto* file = dynamic_cast<ISaveFile*>(this)) file->SaveFile();
}

std::shared_ptr<const nlohmann::json> EditorBase::GetPrefab(const std::string& path) {
  if (!engine::Templates::Exists(path)) return nullptr;
  return engine::Templates::Load(path);
}

// For (5, 5) the list starts (5, 4), (4, 5), (4, 4) and ends with (3, 3); (5, 5) itself is not in
// it.
std::vector<Dot> EditorBase::GetRound(int x, int y) {
  return {Dot(x, y - 1),     Dot(x - 1, y),     Dot(x - 1, y - 1), Dot(x, y - 2),
          Dot(x - 2, y),     Dot(x - 1, y - 2), Dot(x - 2, y - 1), Dot(x - 2, y - 2)};
}

engine::GameObject* EditorBase::Spawn(const std::string& path, Dot d, float z) {
  auto prefab = GetPrefab(path);
  if (!prefab) return nullptr;
  engine::GameObject* view = engine::Templates::Instantiate(prefab, nullptr);
  if (!view) return nullptr;
  engine::Vec3 p = Dot::GetWorldPosByDot(Dot(d.X, d.Y), false);
  p.z = z;
  view->SetPosition(p);
  view->rotation = 0;
  return view;
}

void EditorBase::DestroyViews(TileViews& views) {
  for (auto& [tile, view] : views)
    if (view) engine::World::Destroy(view);
  views.clear();
}

void EditorBase::Log(const std::string& line) { editorinput::Console(line); }
void EditorBase::LogError(const std::string& line) { editorinput::ConsoleError(line); }
Dot EditorBase::PointerTile() { return editorinput::PointerTile(); }

// Callers get no records in both failure cases. A file that exists but fails to read is reported
// and not replaced here; otherwise an empty one is written, which gives the tool a file to start
// from.
std::optional<std::vector<std::vector<std::string>>> EditorBase::ReadLayer(const std::string& path, const std::string& what) {
  std::string why;
  if (auto lines = layerfile::Read(path, &why)) return lines;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    LogError(what + " file not read: " + why);
  } else if (!layerfile::Write(path, "", &why)) {
    LogError(what + " file not made: " + why);
  }
  return std::nullopt;
}

bool EditorBase::WriteLayer(const std::string& path, const std::string& text, const std::string& done, const std::string& what) {
  std::string why;
  if (!layerfile::Write(path, text, &why)) {
    LogError(what + " not written: " + why);
    return false;
  }
  Log(done);
  return true;
}
