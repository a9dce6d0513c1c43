#pragma once
// The brush editor's tools: one per brush, each a component under the hub (BigMapEditor) that
// keeps its layer in memory while it is active, paints and erases it under the pointer every
// frame and writes it to its layer file when it goes passive.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Object.h"

// One function button of the hub's row.
struct EditorButtonData {
  std::string Content;     // not shown
  std::string Img;         // the picture on the button
  std::function<void()> Call;  // run when the button is switched on
};
// A tool's row of function buttons; none (no list) is kept apart from an empty list.
using EditorButtonList = std::optional<std::vector<EditorButtonData>>;

// A tool whose layer lives in a file.
class ISaveFile {
 public:
  virtual ~ISaveFile() = default;
  virtual std::string GetPath() = 0;
  virtual void SaveFile() = 0;
  virtual void LoadFile() = 0;
};

class EditorBase : public engine::Behaviour {
 public:
  // Set by the constructor; nothing reads it.
  bool ClearWhenPassive = true;
  // The building template the building brush paints (set in the scene).
  std::string CurrentItem;
  bool IsActive = false;

  using TileViews = std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual>;

  // Loads the layer (a tool with a file), listens for the next brush change and hands the
  // tool's function buttons to `refresh`.
  virtual void OnActive(const std::function<void(const EditorButtonList&)>& refresh);
  // Saves the layer (a tool with a file) and stops listening; nothing when not active.
  virtual void OnPassive();
  virtual void OnActiveUpdate() {}
  virtual void ClearGo() {}
  virtual void ReLoad() {}
  virtual EditorButtonList BuildFuncBtnDatas() { return std::nullopt; }
  // The class name the console names the tool by.
  virtual std::string_view ToolName() const = 0;

  // A template by its path; none when it is missing.
  static std::shared_ptr<const nlohmann::json> GetPrefab(const std::string& path);
  // The eight other tiles of the 3 x 3 block from (x - 2, y - 2) to (x, y), nearest first.
  static std::vector<Dot> GetRound(int x, int y);

  void Update() override;
  void Configure(const nlohmann::json& settings) override;
  // A tool still active when its scene ends saves its layer then.
  void OnDestroy() override;

 protected:
  // A copy of the template `path` on tile d at depth z, under no parent; none when the
  // template is missing.
  static engine::GameObject* Spawn(const std::string& path, Dot d, float z);
  // Destroys every view of the map and empties it.
  static void DestroyViews(TileViews& views);
  // What the tool does after it went passive: the building and can-hold tools drop their layer.
  virtual void AfterPassive() {}
  // The records of a layer file; a missing file is made empty and gives none, as does one that
  // cannot be read (said on the console with `what`).
  static std::optional<std::vector<std::vector<std::string>>> ReadLayer(const std::string& path, const std::string& what);
  // Replaces a layer file (or its copy) with `text`; `done` goes to the console then, the
  // reason otherwise. False when it was not written.
  static bool WriteLayer(const std::string& path, const std::string& text, const std::string& done, const std::string& what);
  // The console lines of the tools.
  static void Log(const std::string& line);
  static void LogError(const std::string& line);
  // The tile under the pointer.
  static Dot PointerTile();

 private:
  void StopListening();
};
