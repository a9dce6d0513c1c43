/*
 * Draws a cost list from pooled rows. A refresh hides the whole pool, then takes one row per
 * entry, cloning the template when no hidden row is left. Stock is looked up through a PanelHooks
 * callback, so amounts still appear without it, but no shortfall is marked.
 */
#include "core/ui/AssetLister.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/ui/IconAndText.h"
#include "core/ui/PanelHooks.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/World.h"

void AssetLister::Configure(const nlohmann::json& s) {
  uibind::Read(s, "iat", iatName_);
  uibind::Read(s, "iatContainer", iatContainerName_);
}

void AssetLister::Awake() { Bind(); }

void AssetLister::Bind() {
  if (bound_) return;
  bound_ = true;
  if (!iat) iat = uibind::Object(gameObject(), iatName_);
  if (!iatContainer) iatContainer = uibind::Object(gameObject(), iatContainerName_);
}

IconAndText* AssetLister::Row() {
  // Refresh has hidden all rows and shows each one it takes, so the first hidden row keeps the
  // pool in list order.
  for (IconAndText* row : pools)
    if (!row->gameObject()->activeSelf()) return row;
  engine::GameObject* proto = iat.get();
  if (!proto) {
    DevelopHelper::LogError("a cost list has no row template: " + gameObject()->Path());
    return nullptr;
  }
  engine::GameObject* parent = iatContainer ? iatContainer.get() : proto->parent();
  engine::GameObject* go = engine::Templates::Clone(proto, parent);
  auto* row = go ? go->GetComponent<IconAndText>() : nullptr;
  if (!row) {
    DevelopHelper::LogError("a cost list's row template carries no IconAndText: " + proto->name);
    if (go) engine::World::Destroy(go);
    return nullptr;
  }
  pools.push_back(row);
  return row;
}

void AssetLister::Refresh(const std::vector<SingleReward>& d, bool red, int totemMid) {
  Bind();
  for (IconAndText* row : pools) row->gameObject()->SetActive(false);
  bool reportedNoStock = false;
  for (const SingleReward& entry : d) {
    IconAndText* row = Row();
    // Without a usable template the rest of the list would fail too, so filling stops here.
    if (!row) return;
    row->gameObject()->SetActive(true);
    row->Init(Util::GetSingleRewardTexture(entry.id, entry.specialMono), Util::GetNumStr(entry.count), "");
    if (!red || entry.id == "time") continue;
    if (!PanelHooks::GetTotemGoodsCount) {
      if (!reportedNoStock)
        DevelopHelper::LogError("PanelHooks::GetTotemGoodsCount is not installed: a cost list cannot show shortfalls");
      reportedNoStock = true;
      continue;
    }
    // Must follow Init, which resets a reused row's colour. A stock of 5 covers a cost of 5; a
    // stock of 4 turns it red.
    if (PanelHooks::GetTotemGoodsCount(totemMid, entry.id) < entry.count) row->Red();
  }
}

void AssetLister::RefreshContainMyAsset(int totemMid, const std::vector<SingleReward>& d) { Refresh(d, true, totemMid); }
