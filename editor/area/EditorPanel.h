#pragma once
// The area tool's catalogue: one row per line of the text resource "Csv/building" (a header
// line, then rows whose cell 5 is the template id and cell 6 the build time). A row's button
// opens the placement dialog, starts the camera's placement preview and hides the catalogue.
//
// Template settings: EditorPanel {"item", "itemContainer"} (names of the row template and of
// the rows' parent); EditorPanelItem {"btn", "txt"} (names of the row's button and caption;
// the row itself serves as the button when there is no "btn").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class MapBuildingData;
namespace engine {
class Button;
class Text;
}  // namespace engine

class EditorPanelItem : public engine::Behaviour {
 public:
  engine::Button* btn = nullptr;
  engine::Text* txt = nullptr;
  // The entry the row shows (tests and the dialog read it).
  std::shared_ptr<MapBuildingData> entry;

  // Caption: the template's name followed directly by its id (the id alone when the
  // template has no row in the map-item table).
  void Init(std::shared_ptr<MapBuildingData> d);
  void Configure(const nlohmann::json& settings) override;

 private:
  void Bind();
  std::string btnName_ = "btn", txtName_ = "txt";
};

class EditorPanel : public engine::Behaviour {
 public:
  static inline EditorPanel* Instance = nullptr;
  std::vector<std::shared_ptr<MapBuildingData>> bds;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  // The rows made, in catalogue order.
  std::vector<engine::GameObject*> rows;

  static constexpr const char* kResource = "Csv/building";
  // The entries of a catalogue text; a row with too few cells or a build time that is no
  // whole number is left out and named in `errors`.
  static std::vector<std::shared_ptr<MapBuildingData>> Parse(std::string_view text, std::vector<std::string>* errors);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string itemName_ = "item", containerName_ = "itemContainer";
};
