/*
 * Answers what the rest of the game asks of a map record by looking things up from the ids it
 * holds: the view by Mid, the table row by PrefabId, the totem by tile. Only the owner and the
 * totem id are kept in the record. Changes reach the screen through RebindView, which does nothing
 * when no view is shown.
 */
#include "core/state/MapItemData.h"

#include "core/rules/Const.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MapItemConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/state/GameManager.h"
#include "core/state/StateHooks.h"
#include "engine/DevLog.h"

MapItem* MapItemData::Item() { return StateHooks::findView(Mid); }

std::string MapItemData::PartyId() {
  if (_partyId.empty()) _partyId = Const::WildTotemParyt;
  return _partyId;
}

void MapItemData::SetPartyId(const std::string& id) { _partyId = id; }

void MapItemData::PassOneRound() { RebindView(); }

int MapItemData::BelongTotemMid() {
  if (_belongTotemMid == -1) {
    auto totem = GameManager::GetBelongTotemRecord(TilePosition);
    // Storing -2 rather than -1 remembers a miss too, so the search is not repeated.
    _belongTotemMid = totem ? totem->Mid : -2;
  }
  return _belongTotemMid;
}

// PartyId is virtual, so for a building the totem's present owner decides.
bool MapItemData::IsPlayerItem() { return PartyId() == GameManager::PlayerPartyId(); }

PartyColor MapItemData::BuildingColor() {
  // Read once before the table search, since an override may do a lookup at each call.
  const std::string party = PartyId();
  auto row = KivaConfigReader::ConfigReader::First<KivaConfigReader::PartyConfig>(
      [&](const KivaConfigReader::PartyConfig& r) { return r.PartyId == party; });
  // A tribe without a row takes the colour of number 0.
  return DataConstructor::GetPartyColor(row ? row->PartyColor : 0);
}

std::shared_ptr<const KivaConfigReader::MapItemConfig> MapItemData::Information() const {
  return KivaConfigReader::MapItemConfig::Find(PrefabId);
}

std::string MapItemData::Name() const {
  auto info = Information();
  return info ? info->Name : std::string();
}

std::string MapItemData::Introduction() const {
  auto info = Information();
  return info ? info->Introduction : std::string();
}

std::shared_ptr<MapItemData> MapItemData::MainData() const {
  if (!IsSide) {
    engine::DevLog::Error("MainData of a record that is not a side tile: " + std::to_string(Mid));
    return nullptr;
  }
  return GameManager::GetItemData(MainMid);
}

void MapItemData::SetGarbage() {
  // A record already flagged is not noted a second time.
  if (IsGarbage) return;
  IsGarbage = true;
  GameManager::NoteGarbage(Mid);
}

void MapItemData::RebindView() {
  if (MapItem* view = Item()) StateHooks::rebindView(*view, *this);
}
