#pragma once
// The prop brush: scenery props have no layer file and no painting yet. Choosing the brush
// says so on the console and leaves every file alone.
#include <string>
#include <vector>

#include "editor/bigmap/EditorBase.h"

class EnvironmentPropData;

class EditorEnviroment : public EditorBase, public ISaveFile {
 public:
  static constexpr const char* fileStem = "/DramaEviroment/Eviroment";  // no file uses it yet
  // Never made: props are not edited yet.
  std::vector<EnvironmentPropData>* propData = nullptr;
  TileViews propPool;
  int oneKeyPropHelp = 0;
  std::string currentPropId;

  std::string_view ToolName() const override { return "EditorEnviroment"; }

  // Not built: each says so on the console; GetPath names no file.
  std::string GetPath() override;
  void LoadFile() override;
  void SaveFile() override;

  void RefreshEvironmentGo() {}
  void LoadMapPropBtns() {}
  // Whether a prop view stands on any of the tiles around (x, y) (GetRound).
  bool IsContainProp(int x, int y) const;
  void FullPropAround(int x, int y) const;
  void WriteOneProp(int x, int y) const;
  void OneKeyPropCanHold(int x, int y) const;
  void SetAround(int x, int y) const;
};
