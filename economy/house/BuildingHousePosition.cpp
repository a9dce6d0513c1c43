/*
 * Dresses a house by level in two ways. Both versions bind the spots by name, refresh the centre
 * tree even for a record that is no house, and hide p1, p4, p6 and p9 before showing those the
 * level allows; the other four spots are never switched here. The huts share one picture chosen by
 * level and season, while the stone house hands both season pictures to each spot's SpriteWeather.
 */
#include "economy/house/BuildingHousePosition.h"

#include "core/ui/UiBind.h"
#include "economy/house/HouseData.h"
#include "engine/render/SpriteRenderer.h"
#include "map/background/ColoredItem.h"

namespace {

// Indexes into the spot arrays.
constexpr std::size_t P1 = 0, P4 = 3, P6 = 4, P9 = 7;

template <class T>
void ShowSpot(T* spot, bool on) {
  if (spot) spot->gameObject()->SetActive(on);
}

}  // namespace

void BuildingHousePosition::Configure(const nlohmann::json& s) {
  ActorDressing::Configure(s);
  uibind::Read(s, "normalHousePic", normalHousePic);
  uibind::Read(s, "upHousePic", upHousePic);
  uibind::Read(s, "normalHouseWinterPic", normalHouseWinterPic);
  uibind::Read(s, "upHouseWinterPic", upHouseWinterPic);
}

void BuildingHousePosition::BindParts() {
  for (std::size_t i = 0; i < spots.size(); ++i)
    if (!spots[i]) spots[i] = PartComponent<engine::SpriteRenderer>(kHouseSpotNames[i]);
  if (!centerTree) centerTree = PartComponent<SpriteWeather>("centerTree");
}

std::string BuildingHousePosition::HousePicture(int lv) const {
  // The grown picture starts at level 4, one level after the last spots have appeared.
  const bool grown = lv >= 4;
  if (WinterPicturesApply()) return grown ? upHouseWinterPic : normalHouseWinterPic;
  return grown ? upHousePic : normalHousePic;
}

void BuildingHousePosition::Refresh(const std::shared_ptr<MapItemData>& d) {
  Bind();
  if (centerTree) centerTree->Refresh();
  if (auto house = std::dynamic_pointer_cast<HouseData>(d)) {
    const std::string pic = HousePicture(house->Lv);
    for (engine::SpriteRenderer* spot : spots)
      if (spot) spot->sprite = pic;
    // Hidden first because the view may have shown a higher level: going from 3 to 2 must turn p1
    // and p9 off.
    for (std::size_t i : {P1, P4, P6, P9}) ShowSpot(spots[i], false);
    // The two level checks add up, so level 2 shows p4 and p6, and level 3 shows p1 and p9 as
    // well.
    if (house->Lv >= 2) {
      ShowSpot(spots[P4], true);
      ShowSpot(spots[P6], true);
    }
    if (house->Lv >= 3) {
      ShowSpot(spots[P1], true);
      ShowSpot(spots[P9], true);
    }
  }
  RefreshActors(d);
}

void BuildingHousePosition_stoneHouse::Configure(const nlohmann::json& s) {
  uibind::Read(s, "normalHousePic", normalHousePic);
  uibind::Read(s, "normalHouseWinterPic", normalHouseWinterPic);
}

void BuildingHousePosition_stoneHouse::Refresh(const std::shared_ptr<MapItemData>& d) {
  // Spots already set are kept; a name without a matching part leaves a null, which the later
  // loops skip.
  if (NeedsBinding()) {
    for (std::size_t i = 0; i < spots.size(); ++i)
      if (!spots[i]) spots[i] = PartComponent<SpriteWeather>(kHouseSpotNames[i]);
    if (!centerTree) centerTree = PartComponent<SpriteWeather>("centerTree");
  }
  if (centerTree) centerTree->Refresh();
  auto house = std::dynamic_pointer_cast<HouseData>(d);
  if (!house) return;
  for (std::size_t i : {P1, P4, P6, P9}) ShowSpot(spots[i], false);
  const int lv = house->Lv;
  // One more spot per level: level 3 shows p4 and p6, level 5 shows all four.
  ShowSpot(spots[P4], lv >= 2);
  ShowSpot(spots[P6], lv >= 3);
  ShowSpot(spots[P1], lv >= 4);
  ShowSpot(spots[P9], lv >= 5);
  for (SpriteWeather* spot : spots)
    if (spot) spot->Refresh(normalHousePic, normalHouseWinterPic);
}
