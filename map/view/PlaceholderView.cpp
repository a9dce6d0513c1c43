/*
 * Gives prefabs that have no view of their own a generic one, drawn as a coloured block with a
 * name. Provide fills the pool's template table with renamed copies of a building and a unit
 * template. The two view classes then dress the sprite from the record at each binding, after the
 * base class has set data. Provide reads the configuration and the current records, so prefabs
 * that appear in neither at that moment get no entry.
 */
#include "map/view/PlaceholderView.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/ObjectPool.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/PlayerData.h"
#include "core/state/RecordKinds.h"
#include "engine/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "map/MapManager.h"
#include "map/view/MapFootprint.h"

namespace {

constexpr const char* kBuildingTemplate = "building2d/MapItemPlaceholder";
constexpr const char* kUnitTemplate = "building2d/MapUnitPlaceholder";

bool IsUnitTemplate(const std::string& prefabId) {
  auto info = KivaConfigReader::MapItemConfig::Find(prefabId);
  // A prefab without a configuration row counts as a building here.
  return info && info->Type == BuildingType::Movement;
}

engine::SpriteRenderer* Body(engine::GameObject* go) {
  return go ? go->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

}  // namespace

engine::Color PlaceholderViews::TribeColour(const std::string& partyId) {
  auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::PartyConfig>(
      [&](const KivaConfigReader::PartyConfig& r) { return r.PartyId == partyId; });
  // A party missing from the configuration shares the neutral colour of the wild one. A party that
  // has a row but none of the colours listed below falls to blue.
  if (!row || partyId == "Wild") return engine::Color{0.55f, 0.52f, 0.45f, 1};
  switch (DataConstructor::GetPartyColor(row->PartyColor)) {
    case PartyColor::organge: return engine::Color{0.90f, 0.52f, 0.16f, 1};
    case PartyColor::purper: return engine::Color{0.56f, 0.32f, 0.70f, 1};
    case PartyColor::green: return engine::Color{0.30f, 0.62f, 0.28f, 1};
    case PartyColor::blue:
    default: return engine::Color{0.24f, 0.46f, 0.80f, 1};
  }
}

engine::Color PlaceholderViews::Mix(engine::Color c, engine::Color with, float t) {
  // t is the share of the second colour, and the alpha stays that of c. Red 0.24 mixed with white
  // at 0.45 gives 0.582.
  return {engine::Lerp(c.r, with.r, t), engine::Lerp(c.g, with.g, t), engine::Lerp(c.b, with.b, t), c.a};
}

engine::Color PlaceholderViews::Frosted(engine::Color c) { return Mix(c, engine::Color{0.92f, 0.95f, 1, 1}, 0.35f); }

void PlaceholderViews::Provide(ObjectPool& pool) {
  auto building = engine::Templates::Load(kBuildingTemplate);
  auto unit = engine::Templates::Load(kUnitTemplate);
  // Both templates are needed: if either is missing, no entry is added at all.
  if (!building || !unit) {
    DevelopHelper::LogError("the stand-in view templates are missing: " + std::string(kBuildingTemplate));
    return;
  }
  std::set<std::string> own;
  // The pool lists template paths while the wanted names are prefab ids, so each template is
  // opened for its name field.
  for (const std::string& path : pool.objects) {
    auto tree = engine::Templates::Load(path);
    if (tree && tree->is_object()) own.insert(tree->value("name", std::string()));
  }
  std::set<std::string> wanted;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::MapItemConfig>())
    if (!row->PrefabID.empty()) wanted.insert(row->PrefabID);
  std::set<std::string> units;
  // Records are read as well as the configuration, because a record may use a prefab that has no
  // configuration row.
  if (GameManager::pdata) {
    for (const auto& record : GameManager::pdata->MapItemDatas.View()) {
      if (!record || record->IsSide) continue;
      wanted.insert(record->PrefabId);
      if (RecordKinds::IsMovingUnit(*record)) units.insert(record->PrefabId);
    }
  }
  for (const std::string& name : wanted) {
    // Existing templates win over the generic ones, which also makes a second run skip the names
    // added by the first.
    if (own.count(name) || pool.originObj.count(name)) continue;
    // A record's kind is enough to mark a unit, even where the configuration lookup would answer
    // building.
    const bool isUnit = units.count(name) || IsUnitTemplate(name);
    // Each prefab needs its own copy of the tree, since its name is written into it; a shared tree
    // would end up with the last name.
    auto tree = std::make_shared<nlohmann::json>(isUnit ? *unit : *building);
    (*tree)["name"] = name;
    pool.originObj[name] = std::move(tree);
  }
}

// ---- Buildings, totems, trees and stones

void MapPlaceholderBuilding::OnSpwan(std::shared_ptr<MapItemData> d) {
  // Noted before the move, which empties d. Testing data afterwards would not do, because a
  // refused null leaves the previous record in it.
  const bool given = d != nullptr;
  MapStatic::OnSpwan(std::move(d));
  if (!given) return;
  footprint = MapFootprint::Side(std::string(data->PrefabId));
  // Sampled at binding only, so a change of weather shows once the view is bound again.
  winter = GameManager::pdata && GameManager::CurrentWeather() == Weather::winter;
  engine::SpriteRenderer* body = Body(gameObject());
  if (!body) return;
  const float n = static_cast<float>(footprint);
  // The block stands with its front corner on the front corner of the footprint's diamond.
  body->footprint = footprint;
  body->size = {4 * n, 3.2f * n};
  body->pivot = {0.5f, 0};
  // The pivot is the middle of the bottom edge, so this offset sets where the block's lower edge
  // lies: -2.2 for a side of 1, -5.4 for a side of 2.
  body->gameObject()->localPosition = {0, -(2 * n - 1) - 1.2f * n, 0};
  body->label = data->Name().empty() ? std::string(data->PrefabId) : data->Name();
  engine::Color c = PlaceholderViews::TribeColour(data->PartyId());
  // Null for a record that is not a MapBuildingData; such an item is never paled or mirrored.
  auto building = std::dynamic_pointer_cast<MapBuildingData>(data);
  // Unfinished work shows paler.
  if (building && (building->State == BuildingState::Building || building->State == BuildingState::Uping))
    c = PlaceholderViews::Mix(c, engine::Color::White(), 0.45f);
  // Frost goes over the paler shade, so unfinished work is tinted too: the red of 0.582 from an
  // unfinished blue block becomes about 0.70.
  if (winter) c = PlaceholderViews::Frosted(c);
  body->placeholderColor = c;
  // Assigned on each binding, so a pooled view does not keep the flip of its former record.
  body->gameObject()->mirror = building && building->IsFlip;
}

void MapPlaceholderBuilding::OnClick() {
  if (!data) return;
  auto building = std::dynamic_pointer_cast<MapBuildingData>(data);
  if (data->PartyId() != GameManager::PlayerPartyId()) {
    MapItem* totem = nullptr;
    // The totem view is not used further; finding it only decides whether the notice appears.
    // Another tribe's item stays in this branch either way and never reaches the finishing steps
    // or the menu.
    if (MapManager::TryGetItem(data->BelongTotemMid(), totem)) Util::TitlePop("不属于自己的领地");
  } else if (building && building->State == BuildingState::FilishBuilding) {
    building->ExecuteFilishBuilding();
  } else if (building && building->State == BuildingState::FilishUping) {
    building->ExecuteFilishUping();
    // Leaves before the sound at the end, which the other branches go on to play.
    return;
  } else if (MapManager::Instance) {
    // Until the kind's own panel exists the menu's action shows what the item is.
    std::string intro = data->Introduction();
    // The text is captured by value, so the action needs neither this view nor the record when it
    // is pressed.
    MapManager::Instance->OnBuildingClickShowUI(data, [intro](Dot) {
      if (!intro.empty()) Util::TitlePop(intro);
    });
  }
  SoundManager::Efm(EfmType::Boo);
}

// ---- Troops and wagons

void MapPlaceholderUnit::OnSpwan(std::shared_ptr<MapItemData> d) {
  // The same guard as for buildings: the base class only logs a null record, and data may still
  // hold the previous one.
  const bool given = d != nullptr;
  MapItem::OnSpwan(std::move(d));
  if (!given) return;
  engine::SpriteRenderer* body = Body(gameObject());
  if (!body) return;
  // Only the name and the tribe colour come from the record. Size, pivot and offset are left
  // alone, and neither winter nor a work state changes the colour.
  body->label = data->Name().empty() ? std::string(data->PrefabId) : data->Name();
  body->placeholderColor = PlaceholderViews::TribeColour(data->PartyId());
}
