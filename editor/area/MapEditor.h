#pragma once
// The first map editor's area tool: the buildings of one map area (`areaIndex`), kept in the
// raw folder's "areaBuilding<N>.txt". W held with a left click removes every building on the
// tile under the pointer and rewrites the file at once; the button opens the catalogue
// (EditorPanel), whose rows start a placement preview that places nothing.
//
// Record layout, one building per line ending "\n": Mid,X,Y,kind,flip,Lv,template id. The
// reader takes cells 2, 3 and 5 to 7 and ignores the map id and kind cells.
//
// Template settings ({"type": "MapEditor", ...}): "areaIndex" (the developer scene's --area
// overrides it), "btn" and "buildingPanel" (names of the catalogue button and the catalogue).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class MapBuildingData;
namespace engine {
class Button;
}

class MapEditor : public engine::Behaviour {
 public:
  static inline MapEditor* Instance = nullptr;
  static inline const char* fileName = "\\areaBuilding";
  // The area's buildings, shared by the process; every enable reads them again.
  static inline std::vector<std::shared_ptr<MapBuildingData>> data;
  engine::Button* btn = nullptr;
  int areaIndex = 0;
  // The building views this tool made.
  std::vector<engine::ObjectRef> pools;
  engine::GameObject* buildingPanel = nullptr;
  // The area a developer scene asks for (--area N); -1 keeps the template's.
  static inline int requestedArea = -1;

  // The area file of `area`: raw folder + "areaBuilding" + N + ".txt".
  static std::optional<std::filesystem::path> AreaFile(int area);
  // One record line (without its line end) and back. ParseRecord: false with the reason.
  static std::string FormatRecord(const MapBuildingData& d);
  static bool ParseRecord(const std::string& line, std::shared_ptr<MapBuildingData>& out, std::string& why);

  // Reads the area file into a new list. A malformed line refuses the whole file: the list
  // stays empty and nothing is written until a good file is read.
  void ReadConfig();
  // With an entry: adds it (tip "重复了" when its tile is taken) and shows a view of it; then,
  // with or without, writes the list in order over the file.
  void WriteIn(std::shared_ptr<MapBuildingData> entry = nullptr);
  // Shows the catalogue.
  void OnBuildingBtnClick();
  // Whether the last read refused the file.
  bool Refused() const { return refused_; }

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RemoveOn(Dot tile);
  // A view of the entry at its tile, flipped as it is, kept in `pools`.
  void MakeView(const MapBuildingData& entry);
  std::string btnName_ = "btn", panelName_ = "buildingPanel";
  bool refused_ = false;
};
