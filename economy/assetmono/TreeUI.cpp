/*
 * Draws the progress bar of a gathering and the icons of the goods waiting on the item. Working
 * and FilishWorking both lead to ShowGathered, which hides the old icons and fills one row per
 * good, reusing pooled rows. The record is cast anew on each call, and any other kind of record
 * draws nothing.
 */
#include "economy/assetmono/TreeUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/services/ResourcesLoader.h"
#include "economy/assetmono/AssetMonoData.h"
#include "economy/bag/UiGoodsIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"

void TreeUI::BindOwnParts() {
  workingBar = PartComponent<engine::Image>("workingBar");
  icon = PartComponent<UiGoodsIcon>("icon");
  iconContainer = Part("iconContainer");
}

void TreeUI::DealPool() { engine::RowPool::HideRows(pool); }

engine::GameObject* TreeUI::GetItem() {
  engine::GameObject* templ = icon ? icon->gameObject() : nullptr;
  return engine::RowPool::TakeRow(pool, templ, iconContainer, true);
}

void TreeUI::Working() {
  auto record = std::dynamic_pointer_cast<AssetMonoData>(data);
  if (!record) return;
  SetShown(workingGo, true);
  if (workingBar) {
    // FinishTime counts what is left: 1 of 4 gives 0.25 left and a bar filled to 0.75. A target of
    // 0 avoids the division and shows a full bar.
    const float left = record->TargetTime > 0 ? static_cast<float>(record->FinishTime) / static_cast<float>(record->TargetTime) : 0.0f;
    workingBar->fillAmount = std::clamp(1.0f - left, 0.0f, 1.0f);
  }
  if (record->ContainAccumulation()) ShowGathered();
}

void TreeUI::FilishWorking() { ShowGathered(); }

void TreeUI::ShowGathered() {
  auto record = std::dynamic_pointer_cast<AssetMonoData>(data);
  if (!record) return;
  // Rows are hidden first so that a repeated call reuses them instead of adding icons to those
  // already shown.
  DealPool();
  SetShown(filishWorking, true);
  for (const SingleReward& r : record->AccumulationAssets().View()) {
    engine::GameObject* row = GetItem();
    // Without a row there is nothing to fill, so the remaining goods are skipped too.
    if (!row) return;
    if (auto* goods = row->GetComponent<UiGoodsIcon>()) goods->Init(ResourcesLoader::GetGoodsSprite(r.id), std::to_string(r.count));
  }
}
