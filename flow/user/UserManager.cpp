/*
 * Keeps the user record in one static pointer and writes it whole after a change. Current loads it
 * on first use and Active replaces it. Loading has three outcomes: no file gives a new record, a
 * readable one gets its slot names put right, and an unreadable one is moved aside and its
 * summaries rebuilt from the slot files. SaveUserFile drops summaries without a slot file, so that
 * file has to exist before its summary is saved.
 */
#include "flow/user/UserManager.h"

#include <filesystem>
#include <system_error>

#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "flow/user/SaveSlots.h"

namespace {

// Moves an unreadable user file aside under the first free name.
void KeepDamagedFile(const std::string& why) {
  const std::filesystem::path bad = Util::SaveFilePath(UserManager::kUserFileName);
  std::error_code ec;
  // Taken names are skipped, since a rename could overwrite an earlier copy: the first is
  // "_damaged", then "_damaged_2", up to "_damaged_999".
  for (int n = 1; n < 1000; ++n) {
    const std::string name = std::string(UserManager::kUserFileName) + "_damaged" + (n == 1 ? "" : "_" + std::to_string(n));
    const std::filesystem::path kept = Util::SaveFilePath(name);
    if (std::filesystem::exists(kept, ec)) continue;
    std::filesystem::rename(bad, kept, ec);
    // A failed rename ends the search and leaves its reason in ec for the message below; when all
    // the names are taken, ec is empty.
    if (ec) break;
    engine::DevLog::Error("the user file could not be read (" + why + "); it is kept as " + kept.filename().string() +
                          " and a new one is used");
    return;
  }
  engine::DevLog::Error("the user file could not be read (" + why + ") nor moved aside" +
                        (ec ? ": " + ec.message() : std::string()) + "; a new one is used");
}

bool SameIndex(const std::shared_ptr<SaveInfo>& info, int index) { return info && info->SaveIndex == index; }

std::shared_ptr<SaveInfo> MakeInfo(int index, GameTime time, const std::string& uname, const std::string& svName,
                                   const std::string& pid, const std::string& dramaId) {
  auto info = std::make_shared<SaveInfo>();
  info->SaveIndex = index;
  info->Time = time;
  info->UserName = uname;
  info->SaveName = svName;
  info->PlayerPartyId = pid;
  info->DramaId = dramaId;
  return info;
}

// The save name comes from the slot number and not from the game, so the summary leads to the
// slot's own file.
std::shared_ptr<SaveInfo> InfoOfGame(int slot, const PlayerData& game) {
  return MakeInfo(slot, game.gameTime, std::string(game.PlayerCustomName), SaveSlots::SaveName(slot),
                  std::string(game.PlayerTribeId), std::string(game.CurrentDramaId));
}

// A slot's save name is its number's: a summary naming another file (a hand-edited or copied
// user file) would load or stamp the wrong slot.
void KeepSaveNamesToTheirSlots(UserData& user) {
  // For example, a summary with index 2 naming "kiva_3" is renamed "kiva_2". Indices outside 1 to
  // 4 belong to no slot and are left alone.
  for (const auto& info : user._saveInfos)
    if (info && SaveSlots::SlotOf(std::string(info->SaveName)) != info->SaveIndex &&
        info->SaveIndex >= 1 && info->SaveIndex <= SaveSlots::kCount)
      info->SaveName = SaveSlots::SaveName(info->SaveIndex);
}

// The summaries of a lost user file, read back from the slot files that can be read.
std::shared_ptr<UserData> RebuiltFromSlots() {
  // Only summaries come back; settings, consent and finished scenarios start with a new record's
  // values.
  auto user = std::make_shared<UserData>();
  for (int k = 1; k <= SaveSlots::kCount; ++k) {
    const std::string name = SaveSlots::SaveName(k);
    if (!SaveSlots::Exists(name)) continue;
    if (auto game = SaveSlots::ReadGame(name)) user->SaveInfos().Add(InfoOfGame(k, *game));
  }
  // With no summary to keep, nothing is written here; the file appears at the next SaveUserFile.
  if (user->_saveInfos.Count() == 0) return user;
  std::string why;
  if (Util::Save(UserManager::kUserFileName, user, &why))
    engine::DevLog::Log("the user file's " + std::to_string(user->_saveInfos.Count()) +
                        " slot summaries were rebuilt from the slot files");
  else
    engine::DevLog::Error("the rebuilt user file could not be written: " + why);
  return user;
}

}  // namespace

void UserManager::Active() { User = LoadUserFile(); }

std::shared_ptr<UserData> UserManager::LoadUserFile() {
  std::error_code ec;
  if (!std::filesystem::exists(Util::SaveFilePath(kUserFileName), ec)) return std::make_shared<UserData>();
  std::shared_ptr<UserData> user;
  std::string why;
  // A load may succeed and still yield a null record; that counts as unreadable too, with a reason
  // supplied below.
  if (Util::Load(kUserFileName, user, &why) && user) {
    KeepSaveNamesToTheirSlots(*user);
    return user;
  }
  // Moved aside first, because the rebuilding may write a new file under the same name.
  KeepDamagedFile(why.empty() ? "no user record in it" : why);
  return RebuiltFromSlots();
}

bool UserManager::SaveUserFile() {
  if (!User) User = std::make_shared<UserData>();
  // A summary whose slot file is gone (a new game that died before its first save, a file
  // removed by hand) describes nothing: it goes now rather than haunt an empty slot.
  auto& infos = User->_saveInfos;
  // Runs from the end, as RemoveAt shifts the later entries down: with three entries the body sees
  // 2, 1, 0, and a removal moves only entries already tested.
  for (size_t i = infos.size(); i-- > 0;)
    if (!infos[i] || !SaveSlots::Exists(SaveSlots::SaveName(infos[i]->SaveIndex))) infos.RemoveAt(i);
  std::string why;
  if (Util::Save(kUserFileName, User, &why)) return true;
  engine::DevLog::Error("the user file could not be written: " + why);
  return false;
}

// The reference belongs to the record held now; do not keep it across Active, which puts another
// in its place.
UserData& UserManager::Current() {
  if (!User) User = LoadUserFile();
  return *User;
}

void UserManager::UnlockDrama(const std::string& id) {
  Current().DramaFinished().Add(id);
  SaveUserFile();
}

bool UserManager::IsFinishedDrama(const std::string& dramaId) {
  for (const auto& id : Current()._dramaFinished)
    if (id == dramaId) return true;
  return false;
}

bool UserManager::IsUnlockDrama(const std::string& NeedFinishDramaId) {
  return NeedFinishDramaId == "0" || IsFinishedDrama(NeedFinishDramaId);
}

bool UserManager::WriteNewSasveInfo(int index, GameTime time, const std::string& uname, const std::string& svName,
                                    const std::string& pid, const std::string& dramaId) {
  auto& infos = Current().SaveInfos();
  // GetSaveInfo returns the first match and the new summary is added last, so an older one left
  // here would win.
  for (size_t i = infos.size(); i-- > 0;)
    if (SameIndex(infos[i], index)) infos.RemoveAt(i);
  infos.Add(MakeInfo(index, time, uname, svName, pid, dramaId));
  return SaveUserFile();
}

bool UserManager::UpdateSaveInfo(const std::string& saveFileName, GameTime time) {
  bool found = false;
  for (const auto& info : Current().SaveInfos())
    if (info && info->SaveName == saveFileName) {
      info->Time = time;
      found = true;
    }
  // A slot whose summary was lost with the user file gets it back from the running game.
  const int slot = SaveSlots::SlotOf(saveFileName);
  const auto& game = GameManager::pdata;
  // The running game must carry this very name, or the new summary would describe another slot's
  // game.
  if (!found && slot > 0 && game && std::string(game->SaveFileName) == saveFileName) {
    auto info = InfoOfGame(slot, *game);
    // InfoOfGame took the game's own date; the caller's replaces it, as for a summary that was
    // found.
    info->Time = time;
    Current().SaveInfos().Add(info);
  }
  return SaveUserFile();
}

// Changes only the user record; the slot's files are removed by SaveSlots::DeleteFiles.
void UserManager::DeleteSaveInfo(int index) {
  auto& infos = Current().SaveInfos();
  for (size_t i = infos.size(); i-- > 0;)
    if (SameIndex(infos[i], index)) infos.RemoveAt(i);
  SaveUserFile();
}
