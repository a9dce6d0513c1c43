#include "flow/user/SaveSlots.h"

#include <filesystem>
#include <system_error>

#include "core/services/Util.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "flow/user/UserManager.h"

namespace {

void RemoveIfThere(const std::string& name) {
  const std::filesystem::path path = Util::SaveFilePath(name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  if (!std::filesystem::remove(path, ec) || ec)
    engine::DevLog::Error("could not delete " + path.string() + (ec ? ": " + ec.message() : std::string()));
}

}  // namespace

std::string SaveSlots::SaveName(int slot) { return "kiva_" + std::to_string(slot); }

bool SaveSlots::Exists(const std::string& saveName) {
  if (!Util::IsPlainFileName(saveName)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(Util::SaveFilePath(saveName), ec);
}

int SaveSlots::SlotOf(const std::string& saveName) {
  for (int k = 1; k <= kCount; ++k)
    if (saveName == SaveName(k)) return k;
  return 0;
}

SlotState SaveSlots::Inspect(int slot, const std::string& saveName) {
  SlotState s;
  UserData& user = UserManager::Current();
  const bool hasSummary = user.HasSaveInfo(slot);
  s.info = std::make_shared<SaveInfo>(*user.GetSaveInfo(slot));
  s.info->SaveName = saveName;
  s.used = Exists(saveName);
  if (!s.used) return s;
  if (!ReadGame(saveName)) {
    s.problem = SlotState::Problem::Unreadable;
  } else if (!hasSummary) {
    s.problem = SlotState::Problem::NoSummary;
  }
  return s;
}

std::shared_ptr<PlayerData> SaveSlots::ReadGame(const std::string& saveName, std::string* error) {
  std::shared_ptr<PlayerData> game;
  std::string why;
  if (!Util::Load(saveName, game, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  if (!game) {
    if (error) *error = "the file " + saveName + " holds no game";
    return nullptr;
  }
  if (std::string(game->SaveFileName) != saveName) {
    if (!game->SaveFileName.IsNull())
      engine::DevLog::Log("the game in " + saveName + ".kiva names itself " + std::string(game->SaveFileName) +
                              "; it is saved back to " + saveName);
    game->SaveFileName = saveName;
  }
  return game;
}

void SaveSlots::DeleteFiles(int slot) {
  RemoveIfThere(SaveName(slot));
  DeleteSideFiles(slot);
}

void SaveSlots::DeleteSideFiles(int slot) {
  RemoveIfThere(SaveName(slot) + "_aiLogic");
  RemoveIfThere(SaveName(slot) + "_aiRecord");
}
