#pragma once
// The first map editor's six layer tools. Each edits one layer of map cells with the mouse and
// keeps it in a comma-separated text file of the raw folder, rewritten whole at every change:
//   Editor_CanHoldDot  buildable tiles of the area  "areaCanHold<area>.txt"  X,Y        joined by "\r"
//   Editor_Ground      ground types 1 sand, 2 grass, 3 stone  "ground.txt"  x,y,type   each ended by "\r"
//   EditTree           battle-map trees            "treeBattle.txt"         x,y,style  joined by "\r"
//   EditorRiver        river cells                 "river.txt"              x,y,style  joined by "\r"
//   EditorLake         lake cells                  "lake.txt"               x,y,style  joined by "\r"
//   EditorBuildingRoad the roads of a place        "areaRoad<placeId>.txt"  x,y,style  each ended by "\r"
// The middle button held paints a free tile, the right button held removes the tile's last
// record, a left press on a styled cell gives it the next style (1..8, then 1 again), Q reads
// the file again. A file with a malformed line is refused: the tool shows nothing of it and
// writes nothing over it until Q reads a good one. Presses over a control paint nothing.
//
// Template settings: "fileName" (the stem, default as above), "cellPrefab" (template path of a
// cell view); EditorBuildingRoad "placeId"; Editor_Ground "currentTYpe".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Object.h"
#include "map/background/EditorCells.h"
#include "map/background/Road.h"

namespace layerfile {

// A record's tile, its cells as written, and the cells read back (false: malformed).
Dot TileOf(const RoadData& r);
Dot TileOf(const GroundData& r);
Dot TileOf(const Dot& r);
std::string Format(const RoadData& r);
std::string Format(const GroundData& r);
std::string Format(const Dot& r);
bool Parse(const std::vector<std::string>& cells, RoadData& out);
bool Parse(const std::vector<std::string>& cells, GroundData& out);
bool Parse(const std::vector<std::string>& cells, Dot& out);

}  // namespace layerfile

template <class Record>
class LayerTool : public engine::Behaviour {
 public:
  std::string fileName;
  std::string cellPrefab;
  std::vector<Record> data;
  std::vector<engine::ObjectRef> pool;

  // The tool's file; none when it has no valid name.
  virtual std::optional<std::filesystem::path> FilePath() const;
  // Reads the file into a new list (a missing file: empty).
  void ReadConfig();
  // Hides every view, then shows one per record in order, reusing hidden views first.
  void RefreshGo();
  // Appends the record when given, then writes every record over the file.
  void WriteIn(const std::optional<Record>& record = std::nullopt);
  // ReadConfig, then RefreshGo.
  void Reload() {
    ReadConfig();
    RefreshGo();
  }
  // Whether the last read refused the file.
  bool Refused() const { return refused_; }
  // Views shown now (tests).
  int ShownViews() const;

  void Configure(const nlohmann::json& settings) override;

 protected:
  // The view's depth for a record, and what the view is told about it.
  virtual float ViewZ(const Record& r) const = 0;
  virtual void SetUpView(engine::GameObject& /*view*/, const Record& /*r*/) {}
  // "\r" after every record (true) or between records (false).
  virtual bool EndsEveryRecord() const { return false; }

  // The middle button's rule: a free tile gets the record; true when the tile was taken,
  // which ends the frame's handling.
  bool PaintFree(Dot tile, const Record& r);
  // The right button's rule: the tile's last record goes; false when it held none.
  bool RemoveLast(Dot tile);
  // Q read the file again (some tools say "ss" on the console first).
  void ReloadOnQ(bool sayItFirst);
  int FirstOn(Dot tile) const;
  int LastOn(Dot tile) const;
  void HideAll();
  // The tile under the pointer, or none while the pointer is over a control.
  static std::optional<Dot> PointerTile();

 private:
  bool refused_ = false;
};

// The trees, river and lake: cells with a picture style.
class StyleLayerTool : public LayerTool<RoadData> {
 public:
  int maxStyle = 8;
  int currentStyle = 1;
  // The next style (1 again after maxStyle).
  int ChangeNextStyle();
  bool CheckContainRoad(Dot tile) const { return FirstOn(tile) >= 0; }
  // Made: read the file and show it.
  void Awake() override { Reload(); }

 protected:
  float ViewZ(const RoadData& r) const override { return (r.x + r.y) * 0.1f; }
  void SetUpView(engine::GameObject& view, const RoadData& r) override;
  void SetStyleToZero();
  void DeleteLeft();
  // The trees' mouse: a left press restyles, the middle button paints, the right one removes.
  void TreeMouse();
  // A left press on a cell gives it the next style; true when it did (the frame ends).
  bool LeftCyclesStyle(Dot tile);
};

class EditTree : public StyleLayerTool {
 public:
  EditTree();
  using StyleLayerTool::DeleteLeft;
  using StyleLayerTool::SetStyleToZero;
  void Update() override;
};

class EditorRiver : public StyleLayerTool {
 public:
  EditorRiver();
  using StyleLayerTool::DeleteLeft;
  using StyleLayerTool::SetStyleToZero;
  void Update() override;
};

class EditorLake : public StyleLayerTool {
 public:
  EditorLake();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  float ViewZ(const RoadData&) const override { return -10; }
};

class Editor_Ground : public LayerTool<GroundData> {
 public:
  int currentTYpe = 1;
  Editor_Ground();
  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  float ViewZ(const GroundData&) const override { return 90; }
  void SetUpView(engine::GameObject& view, const GroundData& r) override;
  bool EndsEveryRecord() const override { return true; }
};

class Editor_CanHoldDot : public LayerTool<Dot> {
 public:
  Editor_CanHoldDot();
  // "areaCanHold" + the area tool's area number; none without an area tool.
  std::optional<std::filesystem::path> FilePath() const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  float ViewZ(const Dot&) const override { return -10; }
};

class EditorBuildingRoad : public LayerTool<RoadData> {
 public:
  std::string placeId;
  int currentStyle = 1;
  EditorBuildingRoad();
  std::optional<std::filesystem::path> FilePath() const override;
  bool CheckContainRoad(Dot tile) const { return FirstOn(tile) >= 0; }
  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;

 protected:
  float ViewZ(const RoadData& r) const override { return (r.x + r.y) * 0.1f + 10; }
  bool EndsEveryRecord() const override { return true; }
};
