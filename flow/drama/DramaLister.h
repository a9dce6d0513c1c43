#pragma once
// The scenario list shown for an empty slot: one row per scenario of the scenario table, in
// table order, rebuilt at every Open so that marks and locks follow the user file.
//
// Template settings ({"type": "DramaLister", ...}): "itemPrefab" (the hidden row template) and
// "itemContainer" (the rows' parent), both names.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class DramaLister : public engine::Behaviour {
 public:
  engine::ObjectRef itemPrefab;
  engine::ObjectRef itemContainer;
  // The rows made by the last Open.
  std::vector<engine::ObjectRef> _pool;

  // Destroys the old rows and makes one per scenario; a chosen row shows the scenario's detail
  // for the slot.
  void Open(int saveDot);
  void Close();
  // Clears every row's selection mark.
  void ClearSelect();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
  std::string prefabName_ = "item";
  std::string containerName_ = "content";
};
