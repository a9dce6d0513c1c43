#pragma once
// The cost-list widget: a row of icons with amounts, each amount the totem cannot cover in red.
// Rows are hidden and reused, never destroyed.
//
// Template settings ({"type": "AssetLister", "iat": "iat", "iatContainer": "."}): the row
// template (an IconAndText, kept hidden) and the rows' parent.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/goods/SingleReward.h"
#include "engine/Object.h"

class IconAndText;

class AssetLister : public engine::Behaviour {
 public:
  std::vector<IconAndText*> pools;
  engine::ObjectRef iat;
  engine::ObjectRef iatContainer;

  // Shows the list d in order. With `red`, an amount (other than "time") above the totem's
  // stock of it is red.
  void Refresh(const std::vector<SingleReward>& d, bool red, int totemMid);
  void RefreshContainMyAsset(int totemMid, const std::vector<SingleReward>& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  IconAndText* Row();
  std::string iatName_ = "iat", iatContainerName_ = ".";
  bool bound_ = false;
};
