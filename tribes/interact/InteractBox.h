#pragma once
// The HUD's block of the player's pending diplomatic mission lines: one row for each line not
// yet done in which the player's tribe is the host or the client. The rows carry no content of
// their own: the row template gives their look. Rows are hidden and reused, never destroyed.
//
// Template settings ({"type": "InteractBox", "item": "item", "itemContainer": "."}): the row
// template (carrying an InteractBoxItem, kept hidden) and the rows' parent.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class InteractBoxItem;

class InteractBox : public engine::Behaviour {
 public:
  engine::ObjectRef item;
  engine::ObjectRef itemContainer;
  // The rows made so far.
  std::vector<engine::ObjectRef> pool;

  // Rebuilds the rows (the HUD's redraw calls it last).
  void Refesh();
  // Hides every row.
  void DealPool();
  // The first hidden row shown again, or a new copy of the template.
  InteractBoxItem* GetItemInstance();
  // The rows shown now.
  int ShownRows();

  // The box of the HUD, when it has one.
  static InteractBox* OfHud();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string itemName_ = "item", itemContainerName_ = ".";
  bool bound_ = false;
};
