#include "flow/user/UserManager.h"

#include <filesystem>
#include <system_error>

#include "core/services/Util.h"
#include "engine/DevLog.h"

namespace {

// Moves an unreadable user file aside under the first free name.
void KeepDamagedFile(const std::string& why) {
  const std::filesystem::path bad = Util::SaveFilePath(UserManager::kUserFileName);
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const std::string name = std::string(UserManager::kUserFileName) + "_damaged" + (n == 1 ? "" : "_" + std::to_string(n));
    const std::filesystem::path kept = Util::SaveFilePath(name);
    if (std::filesystem::exists(kept, ec)) continue;
    std::filesystem::rename(bad, kept, ec);
    if (ec) break;
    engine::DevLog::Error("the user file could not be read (" + why + "); it is kept as " + kept.filename().string() +
                          " and a new one is used");
    return;
  }
  engine::DevLog::Error("the user file could not be read (" + why + ") nor moved aside" +
                        (ec ? ": " + ec.message() : std::string()) + "; a new one is used");
}

bool SameIndex(const std::shared_ptr<SaveInfo>& info, int index) { return info && info->SaveIndex == index; }

}  // namespace

void UserManager::Active() { User = LoadUserFile(); }

std::shared_ptr<UserData> UserManager::LoadUserFile() {
  std::error_code ec;
  if (!std::filesystem::exists(Util::SaveFilePath(kUserFileName), ec)) return std::make_shared<UserData>();
  std::shared_ptr<UserData> user;
  std::string why;
  if (Util::Load(kUserFileName, user, &why) && user) return user;
  KeepDamagedFile(why.empty() ? "no user record in it" : why);
  return std::make_shared<UserData>();
}

bool UserManager::SaveUserFile() {
  std::string why;
  if (Util::Save(kUserFileName, User ? User : (User = std::make_shared<UserData>()), &why)) return true;
  engine::DevLog::Error("the user file could not be written: " + why);
  return false;
}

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

void UserManager::WriteNewSasveInfo(int index, GameTime time, const std::string& uname, const std::string& svName,
                                    const std::string& pid, const std::string& dramaId) {
  auto& infos = Current().SaveInfos();
  for (size_t i = infos.size(); i-- > 0;)
    if (SameIndex(infos[i], index)) infos.RemoveAt(i);
  auto info = std::make_shared<SaveInfo>();
  info->SaveIndex = index;
  info->Time = time;
  info->UserName = uname;
  info->SaveName = svName;
  info->PlayerPartyId = pid;
  info->DramaId = dramaId;
  infos.Add(info);
  SaveUserFile();
}

void UserManager::UpdateSaveInfo(const std::string& saveFileName, GameTime time) {
  for (const auto& info : Current().SaveInfos())
    if (info && info->SaveName == saveFileName) info->Time = time;
  SaveUserFile();
}

void UserManager::DeleteSaveInfo(int index) {
  auto& infos = Current().SaveInfos();
  for (size_t i = infos.size(); i-- > 0;)
    if (SameIndex(infos[i], index)) infos.RemoveAt(i);
  SaveUserFile();
}
