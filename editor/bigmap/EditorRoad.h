#pragma once
// The road brush: road tiles with a style number, one view each whose piece joins the roads
// beside it. The layer is read once for the life of the tool and stays on screen when the
// tool goes passive. Its file lies in the raw folder, with a copy under the data folder.
#include <optional>
#include <string>
#include <vector>

#include "editor/bigmap/EditorBase.h"
#include "map/background/Road.h"

class DeveloperFileLoader {
 public:
  // The stem of the road file in the raw folder.
  static constexpr const char* roadfileName = "/DramaRoad/road";
};

class EditorRoad : public EditorBase, public ISaveFile {
 public:
  std::string roadPath = "building2d/buildings/road";
  TileViews roadPool;
  // None until the first load or the first paint.
  std::optional<std::vector<RoadData>> roadData;

  std::string_view ToolName() const override { return "EditorRoad"; }

  void OnActive(const std::function<void(const EditorButtonList&)>& refresh) override;
  std::string GetPath() override;
  void LoadFile() override;
  void SaveFile() override;
  // The copy's place: the data folder + "/Resources/Files/DramaRoad/" + id + ".txt".
  std::string GetResourcesPath();
  void CopyToResources(const std::string& path);

  void OnActiveUpdate() override;
  void RefreshAll();
  void AddOne(Dot d, RoadData road);
  void DeleteOne(Dot d);
  // Re-tiles the road on d and those on its four sides.
  void RefreshAroundRoad(Dot d);
  bool CheckContainRoad(Dot d) const;

 private:
  void Retile(Dot d);
  std::string Text() const;
};
