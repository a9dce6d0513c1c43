#pragma once
// The building brush: the scenario's buildings as tile and template id, one view each. The
// middle button paints CurrentItem on a free tile, the right button erases. Its layer file
// lies in the raw folder, with a copy of the same text under the data folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/bigmap/EditorBase.h"

class MapBuildingData;

class EditorBuilding : public EditorBase, public ISaveFile {
 public:
  std::string buildingPath;  // the template folder
  std::vector<std::shared_ptr<MapBuildingData>> buildingsData;
  TileViews buildingPool;

  EditorBuilding();
  std::string_view ToolName() const override { return "EditorBuilding"; }

  std::string GetPath() override;
  void LoadFile() override;
  void SaveFile() override;
  // The copy's place: the data folder + "/Resources/Files/DramaBuilding/" + id + ".txt".
  std::string GetResPath();
  void CopyFile(const std::string& path);

  void OnActiveUpdate() override;
  // An empty list: the row is only cleared.
  EditorButtonList BuildFuncBtnDatas() override { return std::vector<EditorButtonData>{}; }
  void AddOne(Dot d, std::shared_ptr<MapBuildingData> data);
  void DeleteOne(Dot d);

 protected:
  void AfterPassive() override;

 private:
  engine::GameObject* SpawnBuilding(const std::string& templateId, Dot d, const std::shared_ptr<MapBuildingData>& data);
  // The text of the layer as it is now.
  std::string Text() const;
};
