/*
 * Answers what the save slots hold by looking at their files first. Inspect joins two sources: the
 * file decides whether a slot is used or damaged, the user file's summary supplies what is shown.
 * Whether a file decodes is found by a full ReadGame and remembered per path in a static map until
 * the file's version changes. ReadGame and DeleteFiles let a pending save finish before they touch
 * the disk.
 */
#include "flow/user/SaveSlots.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "core/services/Util.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "flow/user/UserManager.h"

namespace {

// A missing file is not an error. If it vanishes between the test and the removal, remove returns
// false with no error code, so the message then carries no reason.
void RemoveIfThere(const std::string& name) {
  const std::filesystem::path path = Util::SaveFilePath(name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  if (!std::filesystem::remove(path, ec) || ec)
    engine::DevLog::Error("could not delete " + path.string() + (ec ? ": " + ec.message() : std::string()));
}

// What identifies one version of a slot file: an atomic save puts a new file in place, and
// any other write moves the size or the modification time.
struct FileVersion {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long mtimeNs = 0;
  bool operator==(const FileVersion&) const = default;
};

struct KnownRead {
  FileVersion version;
  bool readable = false;
};

std::map<std::string, KnownRead>& knownReads() {
  static std::map<std::string, KnownRead> reads;
  return reads;
}

}  // namespace

bool SaveSlots::IsReadable(const std::string& saveName) {
  if (!Exists(saveName)) return false;
  const std::string path = Util::SaveFilePath(saveName).string();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // Seconds and nanoseconds are folded into one number: 5 s and 20 ns give 5000000020.
  const FileVersion version{st.st_dev, st.st_ino, st.st_size,
                            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
  auto& reads = knownReads();
  if (auto it = reads.find(path); it != reads.end() && it->second.version == version) return it->second.readable;
  // The version was taken before this read. If the file is replaced meanwhile, even by the save
  // that ReadGame waits for, the answer is stored under the old version and the next call reads
  // again.
  const bool readable = ReadGame(saveName) != nullptr;
  reads[path] = KnownRead{version, readable};
  return readable;
}

void SaveSlots::ForgetReads() { knownReads().clear(); }

std::string SaveSlots::SaveName(int slot) { return "kiva_" + std::to_string(slot); }

bool SaveSlots::Exists(const std::string& saveName) {
  if (!Util::IsPlainFileName(saveName)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(Util::SaveFilePath(saveName), ec);
}

int SaveSlots::SlotOf(const std::string& saveName) {
  // Whole names are compared: "kiva_3" gives 3, while "kiva_03" and "kiva_5" give 0.
  for (int k = 1; k <= kCount; ++k)
    if (saveName == SaveName(k)) return k;
  return 0;
}

SlotState SaveSlots::Inspect(int slot, const std::string& saveName) {
  SlotState s;
  UserData& user = UserManager::Current();
  // Asked separately, because GetSaveInfo hands out an empty summary when there is none and so
  // hides the difference.
  const bool hasSummary = user.HasSaveInfo(slot);
  // Copied because the save name is set next; writing through the shared pointer would change the
  // user record itself.
  s.info = std::make_shared<SaveInfo>(*user.GetSaveInfo(slot));
  s.info->SaveName = saveName;
  s.used = Exists(saveName);
  if (!s.used) return s;
  // Damage outranks a missing summary: a slot with both is reported as Unreadable.
  if (!IsReadable(saveName)) {
    s.problem = SlotState::Problem::Unreadable;
  } else if (!hasSummary) {
    s.problem = SlotState::Problem::NoSummary;
  }
  return s;
}

std::shared_ptr<PlayerData> SaveSlots::ReadGame(const std::string& saveName, std::string* error) {
  Util::FinishSave();  // a slot file still on its way is read once it is in place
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
    // A null name is filled in without a log entry; only a differing one is reported.
    if (!game->SaveFileName.IsNull())
      engine::DevLog::Log("the game in " + saveName + ".kiva names itself " + std::string(game->SaveFileName) +
                              "; it is saved back to " + saveName);
    game->SaveFileName = saveName;
  }
  return game;
}

void SaveSlots::DeleteFiles(int slot) {
  Util::FinishSave();  // or its rename would bring the slot file back
  RemoveIfThere(SaveName(slot));
  DeleteSideFiles(slot);
}

void SaveSlots::DeleteSideFiles(int slot) {
  RemoveIfThere(SaveName(slot) + "_aiLogic");
  RemoveIfThere(SaveName(slot) + "_aiRecord");
}
