#pragma once
// The can-hold brush: the tiles a building may take, marked while painted. The middle button
// adds the tile under the pointer, the right button removes it. Tiles read from the file get
// no marker.
#include <string>
#include <vector>

#include "editor/bigmap/EditorBase.h"

class EditorCanhold : public EditorBase, public ISaveFile {
 public:
  std::string markerPath = "ForEditor/canholdDot";  // the marker template (set in the scene)
  std::vector<Dot> canholdData;                       // a set in the order the tiles came
  TileViews canholdPool;
  int oneKeyCanhondHelp = 0;

  std::string_view ToolName() const override { return "EditorCanhold"; }
  void Configure(const nlohmann::json& settings) override;

  std::string GetPath() override;
  void LoadFile() override;
  void SaveFile() override;

  void OnActiveUpdate() override;
  void AddOne(Dot d);
  void Delete(Dot d);
  bool Holds(Dot d) const;

  void OneKeyFullCanHold() { oneKeyCanhondHelp = 0; }
  void WriteOneCanhold() {}
  void FullCanholdAround() {}
  void RefreshCanHoldGo() {}

 protected:
  void AfterPassive() override;
};
