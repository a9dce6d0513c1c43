/*
 * Fills the resource box with figures for the totem area the camera is on. Refresh finds the
 * parts, loads the warehouse bars, picks the totem record and hands the focus id to the people and
 * soldier counts, which both walk the area's buildings through ForEachBuilding. What a house or
 * barracks holds comes from the readers in HudHooks, so their classes need not be known here. A
 * missing part is skipped without stopping the others, and Refresh changes no figure until player
 * data exists.
 */
#include "flow/hud/InfoBox.h"

#include <nlohmann/json.hpp>

#include "core/goods/WareHouseData.h"
#include "core/relations/EnemyManager.h"
#include "core/services/IntMath.h"
#include "core/state/GameManager.h"
#include "core/state/RecordKinds.h"
#include "core/ui/UiBind.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/WarehouseBar.h"

namespace {

// The standing records of a totem's area that are no side tiles and not garbage; none for -1
// or an id without an item list.
using intmath::WrapAdd;
using intmath::WrapSub;

template <class F>
void ForEachBuilding(int totemMid, F&& f) {
  if (totemMid == -1) return;
  auto it = GameManager::TotemItems.find(totemMid);
  if (it == GameManager::TotemItems.end()) return;
  // This walks the live list, not a copy, so the callback must not add or remove records of the
  // area.
  for (const auto& item : it->second)
    if (item && !item->IsSide && !item->IsGarbage) f(*item);
}

void SetFill(engine::Image* img, int part, int whole) {
  if (img) img->fillAmount = WarehouseBar::Fill(static_cast<float>(part), static_cast<float>(whole));
}

}  // namespace

void InfoBox::Configure(const nlohmann::json& s) {
  // The order must match names_ and the indexes used in Bind: entry 4, for example, is "CoinBar"
  // in all three places.
  const char* keys[kParts] = {"people",      "soilder",       "hero",      "localTotemTxt", "CoinBar", "FoodBar",
                              "MaterialBar", "workPeopleBar", "peopleBar", "nullPeopleBar", "anim",    "tgl"};
  for (int i = 0; i < kParts; ++i) uibind::Read(s, keys[i], names_[i]);
}

void InfoBox::Awake() { Bind(); }

void InfoBox::Bind() {
  // The parts are looked up once. Names configured after that no longer have an effect.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  people = uibind::Component<engine::Text>(root, names_[0]);
  soilder = uibind::Component<engine::Text>(root, names_[1]);
  hero = uibind::Component<engine::Text>(root, names_[2]);
  localTotemTxt = uibind::Component<engine::Text>(root, names_[3]);
  CoinBar = uibind::Component<WarehouseBar>(root, names_[4]);
  FoodBar = uibind::Component<WarehouseBar>(root, names_[5]);
  MaterialBar = uibind::Component<WarehouseBar>(root, names_[6]);
  workPeopleBar = uibind::Component<engine::Image>(root, names_[7]);
  peopleBar = uibind::Component<engine::Image>(root, names_[8]);
  nullPeopleBar = uibind::Component<engine::Image>(root, names_[9]);
  anim = uibind::Component<engine::TweenAnimation>(root, names_[10]);
  tgl = uibind::Component<engine::Toggle>(root, names_[11]);
}

void InfoBox::BindToggle() {
  Bind();
  if (!tgl) return;
  // Clearing first leaves exactly one listener however often the page is initialised.
  tgl->onValueChanged.RemoveAllListeners();
  tgl->onValueChanged.AddListener([this](bool on) { HideBtn(on); });
}

void InfoBox::HideBtn(bool isOpen) {
  if (!anim) return;
  if (isOpen) anim->Restart();
  else anim->Rewind();
}

void InfoBox::Refresh() {
  Bind();
  if (!GameManager::pdata) return;
  LoadWarehouseBar();
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  auto totem = focus == -1 ? GameManager::GetTotemRecord(-1) : GameManager::FindTotemRecord(focus);
  // An area id without a record falls back to the record of -1, the one also used outside every
  // area. That record must exist, since it is used below without a check.
  if (!totem) totem = GameManager::GetTotemRecord(-1);
  if (localTotemTxt) localTotemTxt->text = "位置:" + RecordKinds::TotemName(*totem);
  // Counts the heroes of the whole party that owns the totem, not just those in this area.
  if (hero) hero->text = "将领:" + std::to_string(EnemyManager::GetPartyAllHero(totem->PartyId()).size());
  RefreshPeople(focus);
  RefreshSoldiers(focus);
}

void InfoBox::RefreshPeople(int focus) {
  int houses = 0, workers = 0, residents = 0, room = 0, emptyRoom = 0;
  if (HudHooks::readHouse) {
    // One struct serves all houses: the reader sets every field when it returns true, so nothing
    // carries over.
    HudHouseCounts c;
    ForEachBuilding(focus, [&](const MapItemData& item) {
      if (!HudHooks::readHouse(item, c)) return;
      ++houses;
      // Counts from a save may be anything: the sums wrap as the game's ints do.
      workers = WrapAdd(workers, c.workPeople);
      residents = WrapAdd(residents, c.currentPopulation);
      room = WrapAdd(room, c.maxPopulation);
      // A recruiting house fills its own room; only the others leave theirs empty.
      if (!c.isOn) emptyRoom = WrapAdd(emptyRoom, WrapSub(c.maxPopulation, c.currentPopulation));
    });
  }
  // No house at all reads as dashes, while houses that stand empty still show their zeros and
  // their room.
  if (houses == 0) {
    SetFill(workPeopleBar, 0, 0);
    SetFill(peopleBar, 0, 0);
    SetFill(nullPeopleBar, 0, 0);
    if (people) people->text = "--/--/--";
    return;
  }
  // All three bars share the total room as their whole. A closed house with 4 workers, 6 residents
  // and room for 10, plus a recruiting one with 3, 3 and 8, give "7/9/18" and an empty-room part
  // of 4.
  SetFill(workPeopleBar, workers, room);
  SetFill(peopleBar, residents, room);
  SetFill(nullPeopleBar, emptyRoom, room);
  if (people) people->text = std::to_string(workers) + "/" + std::to_string(residents) + "/" + std::to_string(room);
}

void InfoBox::RefreshSoldiers(int focus) {
  int barracks = 0, soldiers = 0;
  if (HudHooks::barracksSoldiers) {
    ForEachBuilding(focus, [&](const MapItemData& item) {
      int n = 0;
      if (!HudHooks::barracksSoldiers(item, n)) return;
      ++barracks;
      soldiers = WrapAdd(soldiers, n);
    });
  }
  // The barracks are counted only to tell "none here" (dashes) from "there are some, but without
  // soldiers" (0).
  if (soilder) soilder->text = barracks == 0 ? "士兵:--" : "士兵:" + std::to_string(soldiers);
}

void InfoBox::LoadWarehouseBar() {
  Bind();
  const int focus = GameManager::CurrentCameraFocusTotemMid();
  auto warehouses = focus == -1 || !GameManager::TotemItems.count(focus) ? nullptr : GameManager::GetTotemWarehouses(focus);
  if (!warehouses) {
    for (WarehouseBar* b : {CoinBar, FoodBar, MaterialBar})
      if (b) b->SetNull();
    return;
  }
  int coin = 0, food = 0, material = 0, foodCount = 0, meatCount = 0, coinMax = 0, foodMax = 0, materialMax = 0;
  for (const auto& w : warehouses) {
    // A warehouse not in use adds neither goods nor capacity. Two in use with coin 300 of 500 and
    // 100 of 500 give 400 of 1000.
    if (!w->IsUsing()) continue;
    coin = WrapAdd(coin, w->CurrentCoinValue());
    food = WrapAdd(food, w->CurrentFoodValue());
    material = WrapAdd(material, w->CurrentMaterialValue());
    foodCount = WrapAdd(foodCount, w->GetGoodsCount("food"));
    meatCount = WrapAdd(meatCount, w->GetGoodsCount("meat"));
    coinMax = WrapAdd(coinMax, w->MaxCoinValue());
    foodMax = WrapAdd(foodMax, w->MaxFoodValue());
    materialMax = WrapAdd(materialMax, w->MaxMaterialValue());
  }
  if (CoinBar) CoinBar->Refresh(static_cast<float>(coin), static_cast<float>(coinMax));
  if (FoodBar)
    FoodBar->Refresh(static_cast<float>(food), static_cast<float>(foodCount), static_cast<float>(meatCount),
                     static_cast<float>(foodMax));
  if (MaterialBar) MaterialBar->Refresh(static_cast<float>(material), static_cast<float>(materialMax));
}
