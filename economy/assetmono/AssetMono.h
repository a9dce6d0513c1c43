#pragma once
// The map view of a tree or a stone. The owner's tap on a resting item opens its action menu
// (the dialog is only offered once the area's totem has reached level 1); a tap on a gathered
// item collects its goods, all or nothing. The templates carry Tree or Stone, which add nothing.
#include <memory>

#include "economy/building/BuildingItem.h"

class AssetMonoData;

class AssetMono : public BuildingItem {
 public:
  // The bound record as a tree or stone; null for any other record.
  std::shared_ptr<AssetMonoData> AssetMonoItemData;

  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  void ClickOnIdle() override;
  // Goods waiting are collected; otherwise the dialog opens.
  void ClickOnWork() override;
  void ClickToGetWorkBack() override;
};

class Tree : public AssetMono {};
class Stone : public AssetMono {};
