/*
 * Dresses a pasture by level and season. Configure reads part names and pictures, BindParts finds
 * the parts, and Refresh first puts most pieces into a plain state, then applies the level rules
 * if the record is a pasture, and finally refreshes the actors.
 */
#include "economy/pasture/PastruePereformance.h"

#include "core/ui/UiBind.h"
#include "economy/pasture/PastureData.h"
#include "engine/render/SpriteRenderer.h"
#include "map/background/ColoredItem.h"

void PastruePereformance::Configure(const nlohmann::json& s) {
  ActorDressing::Configure(s);
  for (std::size_t k = 0; k < hNames_.size(); ++k) uibind::Read(s, ("h" + std::to_string(k + 1)).c_str(), hNames_[k]);
  uibind::Read(s, "bar1", bar1Name_);
  uibind::Read(s, "bar2", bar2Name_);
  uibind::Read(s, "prop", propName_);
  uibind::Read(s, "bigstateProp", bigName_);
  uibind::Read(s, "tower", towerName_);
  uibind::Read(s, "housePic", housePic);
  uibind::Read(s, "houseWinterPic", houseWinterPic);
  uibind::Read(s, "houseMidPic", houseMidPic);
  uibind::Read(s, "houseWinterMidPic", houseWinterMidPic);
}

void PastruePereformance::BindParts() {
  // Only parts still null are searched for, so repeated binding keeps those already found.
  for (std::size_t k = 0; k < h.size(); ++k)
    if (!h[k]) h[k] = PartComponent<engine::SpriteRenderer>(hNames_[k]);
  if (!bar1) bar1 = Part(bar1Name_);
  if (!bar2) bar2 = Part(bar2Name_);
  if (!prop) prop = Part(propName_);
  if (!bigstateProp) bigstateProp = Part(bigName_);
  if (!tower) tower = Part(towerName_);
}

void PastruePereformance::ShowPiece(std::size_t k, bool on) {
  if (h[k]) h[k]->gameObject()->SetActive(on);
}

void PastruePereformance::Refresh(const std::shared_ptr<MapItemData>& d) {
  Bind();
  // Starts at 1 because the first house, h1, is never hidden here.
  for (std::size_t k = 1; k < h.size(); ++k) ShowPiece(k, false);
  Show(bar2, false);
  Show(prop, false);
  Show(tower, false);
  if (h[0]) h[0]->sprite = housePic;
  if (auto pasture = std::dynamic_pointer_cast<PastureData>(d)) {
    const int lv = pasture->Lv;
    // Index k is piece h(k+1): h2 needs level 2 and h5 needs level 5, so level 3 shows h1, h2 and
    // h3.
    for (std::size_t k = 1; k < h.size(); ++k) ShowPiece(k, lv > static_cast<int>(k));
    Show(prop, lv < 4);
    Show(tower, lv > 4);
    Show(bar2, lv > 3);
    // bar1 gives way to bar2 at level 4, and prop to bigstateProp at the same step.
    Show(bar1, lv < 4);
    Show(bigstateProp, lv > 3);
    const bool winter = WinterPicturesApply();
    for (std::size_t k = 0; k < h.size(); ++k) {
      if (!h[k]) continue;
      // The limit is 6 + k, so later houses change picture later: h1 takes the mid picture from
      // level 6, h2 from 7 and h5 from 10.
      const bool small = lv < 5 + static_cast<int>(k) + 1;
      h[k]->sprite = small ? (winter ? houseWinterPic : housePic) : (winter ? houseWinterMidPic : houseMidPic);
    }
  }
  // Runs for any record, unlike the level rules above.
  RefreshActors(d);
}
