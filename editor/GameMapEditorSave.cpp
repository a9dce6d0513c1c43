/*
 * Moves a scenario between its file and memory, and checks its content. Each way is split in two:
 * ToBytes and FromBytes deal with the format, SaveDrama and GetDrama add the id check, the path
 * and the disk. Failures come back as false or null, with a reason when the caller passes a string
 * for it. Problems is separate from this and only reads the data.
 */
#include "editor/GameMapEditorSave.h"

#include <map>
#include <new>
#include <set>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "core/rules/MapItemConfig.h"
#include "core/state/DramaData.h"
#include "economy/totem/TotemData.h"
#include "engine/Resources.h"
#include "engine/Paths.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/Nrbf.h"
#include "tribes/SavedClasses.h"

// Letters are compared as plain ranges, independent of locale. Since '.', '/' and '\' are refused,
// "../x" fails at its first character; an empty id would name the file ".txt".
bool GameMapEditorSave::ValidId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::filesystem::path GameMapEditorSave::PathOf(const std::string& dramaId) {
  return engine::Paths::StreamingAssetsPath() / "dramas" / (dramaId + ".txt");
}

bool GameMapEditorSave::ToBytes(const DramaData& data, std::vector<std::uint8_t>& bytes, std::string* error) {
  // The serializer has to know the saved classes before it can write or read a graph, so both
  // directions register them first.
  tribes::RegisterSavedClasses();
  engine::serial::Error err;
  // The graph's root as the format keeps it: a reference to the record, owning nothing here.
  const std::shared_ptr<DramaData> root(std::shared_ptr<DramaData>(), const_cast<DramaData*>(&data));
  if (!engine::serial::Write(root, bytes, &err)) {
    if (error) *error = err.What();
    return false;
  }
  return true;
}

std::shared_ptr<DramaData> GameMapEditorSave::FromBytes(const std::vector<std::uint8_t>& bytes, std::string_view file,
                                                       std::string* error) {
  tribes::RegisterSavedClasses();
  std::shared_ptr<DramaData> drama;
  engine::serial::Error err;
  bool read = false;
  // Damaged bytes can state huge lengths, and allocating for them throws. Both exceptions become
  // an ordinary error here; read stays false, so the check below returns null.
  try {
    read = engine::serial::Read(std::span<const std::uint8_t>(bytes), file, drama, &err);
  } catch (const std::bad_alloc&) {
    err.file = std::string(file);
    err.message = "not enough memory to decode it";
  } catch (const std::length_error&) {
    err.file = std::string(file);
    err.message = "it describes more than memory can hold";
  }
  // Two cases end here: the read failed and err says why, or it succeeded but left no scenario
  // object, for which err has no text.
  if (!read || !drama) {
    if (error) *error = read ? "the file's root is no scenario" : err.What();
    return nullptr;
  }
  return drama;
}

std::shared_ptr<DramaData> GameMapEditorSave::GetDrama(const std::string& dramaId, std::string* error) {
  // The id is checked before a path is made from it.
  if (!ValidId(dramaId)) {
    if (error) *error = "\"" + dramaId + "\" is no scenario id (letters, digits, _ and - only)";
    return nullptr;
  }
  const std::filesystem::path path = PathOf(dramaId);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    auto fresh = std::make_shared<DramaData>();
    // Makes the item list exist, though empty, before the new scenario is written.
    fresh->MapItemDatas.EnsureCreated();
    std::string why;
    // The new scenario is edited even when it could not be written; saving says why again.
    if (!SaveDrama(dramaId, *fresh, &why) && error) *error = why;
    return fresh;
  }
  std::string why;
  std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFileBytes(path, engine::kMaxSaveFileBytes, &why);
  if (!bytes) {
    if (error) *error = path.string() + ": cannot be read (" + why + ")";
    return nullptr;
  }
  auto drama = FromBytes(*bytes, path.string(), &why);
  if (!drama && error) *error = path.string() + " holds no scenario: " + why;
  return drama;
}

bool GameMapEditorSave::SaveDrama(const std::string& dramaId, const DramaData& data, std::string* error) {
  if (!ValidId(dramaId)) {
    if (error) *error = "\"" + dramaId + "\" is no scenario id (letters, digits, _ and - only)";
    return false;
  }
  std::vector<std::uint8_t> bytes;
  std::string why;
  // The whole graph is encoded in memory before the disk is touched, so a scenario that cannot be
  // encoded leaves the old file alone.
  if (!ToBytes(data, bytes, &why)) {
    if (error) *error = "scenario " + dramaId + " cannot be written: " + why;
    return false;
  }
  const std::filesystem::path path = PathOf(dramaId);
  if (!engine::serial::WriteFileAtomic(path, bytes, &why)) {
    if (error) *error = path.string() + ": " + why;
    return false;
  }
  return true;
}

std::vector<std::string> GameMapEditorSave::Problems(const DramaData& data) {
  std::vector<std::string> out;
  std::set<std::string> tribes;
  for (const auto& p : data.Parties.View())
    if (p) tribes.insert(p->PartyId);
  // "Wild" counts as an owner without needing a record in Parties.
  const auto owned = [&](const std::string& owner) { return owner == "Wild" || tribes.count(owner) > 0; };

  std::unordered_map<int, int> mids;
  std::set<std::string> missingRows;
  for (const auto& item : data.MapItemDatas.View()) {
    if (!item) continue;
    // Side records are counted too: they hold map ids of their own and name their main record
    // through MainMid.
    ++mids[item->Mid];
    // The set lets each template be reported once; three items of a template without a row give
    // one line.
    if (!KivaConfigReader::MapItemConfig::Find(item->PrefabId) && missingRows.insert(item->PrefabId).second)
      out.push_back("template " + std::string(item->PrefabId) + " has no MapItemConfig row");
  }
  for (const auto& item : data.MapItemDatas.View()) {
    if (!item) continue;
    // If 7 is held by three records, the first one reports "held by 3 records" and sets the count
    // to 1, so the other two pass silently.
    if (mids[item->Mid] > 1) {
      out.push_back("map id " + std::to_string(item->Mid) + " is held by " + std::to_string(mids[item->Mid]) +
                    " records");
      mids[item->Mid] = 1;  // said once
    }
  }
  // All main records are gathered before a side record is judged, because a side record may stand
  // earlier in the list than its main one.
  std::unordered_map<int, const MapItemData*> mains;
  for (const auto& item : data.MapItemDatas.View())
    if (item && !item->IsSide) mains.emplace(item->Mid, item.get());
  for (const auto& item : data.MapItemDatas.View()) {
    if (!item || !item->IsSide) continue;
    if (!mains.count(item->MainMid))
      out.push_back("side record " + std::to_string(item->Mid) + " on " + item->TilePosition.ToString() +
                    " has no main record " + std::to_string(item->MainMid));
  }
  for (const auto& item : data.MapItemDatas.View()) {
    // The cast gives null both for an empty entry and for an item that is no totem, so one test
    // skips both.
    const auto* totem = dynamic_cast<const TotemData*>(item.get());
    if (!totem) continue;
    // A totem with an empty owner counts as "Wild". Heroes get no such reading below: an empty
    // LocalParty is looked up as it is.
    const std::string owner = totem->_partyId.empty() ? std::string("Wild") : std::string(totem->_partyId);
    if (!owned(owner))
      out.push_back("totem " + std::to_string(totem->Mid) + " belongs to " + owner + ", which is no tribe of the scenario");
  }
  if (!tribes.count("Player")) out.push_back("the scenario has no tribe Player");
  std::map<std::string, int> onlyIds;
  for (const auto& h : data.heros.View()) {
    if (!h) continue;
    // Reported when the count reaches exactly 2, so a third holder of the same id adds no further
    // line.
    if (++onlyIds[h->OnlyId] == 2) out.push_back("hero id " + std::string(h->OnlyId) + " is held by more than one hero");
    if (!owned(h->LocalParty))
      out.push_back("hero " + std::string(h->OnlyId) + " belongs to " + std::string(h->LocalParty) +
                    ", which is no tribe of the scenario");
  }
  return out;
}
