/*
 * Holds the helpers around save files: name checks, whole-file reads and writes, the background
 * save and the removal of leftover temporary files. A background save has two halves:
 * SaveInBackground serializes the game and starts the write, and FinishSave waits for it, fires
 * the hooks and runs the callback. One save at most is in flight, so starting another finishes the
 * earlier one first. Failures return false and fill the error text when the caller passed one.
 */
#include "core/services/Util.h"

#include <regex>
#include <system_error>

#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/serial/AtomicFile.h"

engine::Hook<void(const std::string&)> Util::ShowTipHook{"Util.ShowTipHook"};
engine::Hook<void()> Util::SaveAiSideFileHook{"Util.SaveAiSideFileHook"};

// Accepts 1 to 128 ASCII letters, digits or underscores. Dots and path separators fail, so
// "slot_1" passes and "../slot" doesn't.
bool Util::IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::filesystem::path Util::SaveFilePath(std::string_view fileName) {
  return engine::Paths::PersistentDataPath() / (std::string(fileName) + ".kiva");
}

bool Util::Failed(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool Util::CheckName(std::string_view fileName, std::string* error) {
  if (IsPlainFileName(fileName)) return true;
  std::string why = "refused save file name: " + std::string(fileName);
  engine::DevLog::Error(why);
  return Failed(error, why);
}

bool Util::WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                      std::string* error) {
  std::string why;
  if (!engine::serial::WriteFileAtomic(path, bytes, &why)) return Failed(error, why);
  return true;
}

bool Util::ReadBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                     std::string* error) {
  std::error_code ec;
  // The error_code overload keeps a file system error from throwing; such an error counts as a
  // missing file.
  if (!std::filesystem::is_regular_file(path, ec)) {
    engine::DevLog::Error("存档不在！" + path.string());
    return Failed(error, "missing file " + path.string());
  }
  // Size-checked: a file over the limit is refused with its size, never read.
  std::string why;
  auto data = engine::ReadFileBytes(path, engine::kMaxSaveFileBytes, &why);
  if (!data) return Failed(error, why);
  // Assigned only on success, so a failed read leaves the caller's buffer as it was.
  bytes = std::move(*data);
  return true;
}

namespace {

// The one slot save that may be on its way to the disk, and what follows once it is there.
struct SlotSaveInFlight {
  engine::serial::BackgroundFileWrite write;
  Util::SaveDone then;
};

SlotSaveInFlight& InFlight() {
  static SlotSaveInFlight save;
  return save;
}

}  // namespace

bool Util::SaveInBackground(const std::string& fileName, SaveDone then, std::string* error) {
  // Must come first: the shared slot holds one write and one callback, and the earlier save's
  // callback has to run before it is replaced.
  FinishSave();
  if (!GameManager::pdata) return Failed(error, "no game to save");
  std::vector<std::uint8_t> bytes;
  // Serialized before the write starts, so the file holds the state at this moment even if the
  // game goes on changing.
  if (!Serialize(fileName, GameManager::pdata, bytes, error)) return false;
  SlotSaveInFlight& save = InFlight();
  save.then = std::move(then);
  save.write.Start(SaveFilePath(fileName), std::move(bytes));
  return true;
}

// False also when the write has ended but FinishSave hasn't run yet; the callback is then still
// waiting.
bool Util::SaveWriting() {
  const SlotSaveInFlight& save = InFlight();
  return save.write.Pending() && !save.write.Finished();
}

void Util::FinishSave() {
  SlotSaveInFlight& save = InFlight();
  if (!save.write.Pending()) return;
  std::string why;
  const bool placed = save.write.Wait(&why);
  // Taken out of the slot before it is called, so the callback may itself start a new save without
  // overwriting the function being run.
  SaveDone then = std::move(save.then);
  save.then = nullptr;
  // The tip and the side file follow only a save that reached its place; the callback below runs
  // in both cases.
  if (placed) {
    ShowTipHook("存档已保存");
    SaveAiSideFileHook();
  }
  if (then) then(placed, why);
}

bool Util::Save(const std::string& fileName, std::string* error) {
  bool placed = false;
  std::string why;
  // Captures this call's locals by reference, so FinishSave has to run it before Save returns.
  auto done = [&](bool ok, const std::string& reason) {
    placed = ok;
    why = reason;
  };
  if (!SaveInBackground(fileName, done, error)) return false;
  FinishSave();
  return placed || Failed(error, why);
}

void Util::ShowSaveFailed(const std::string& consequence, const std::string& why) {
  engine::DevLog::Error("save failed: " + why);
  UIManager::ShowPop(PopData(true, "存档失败", consequence + "\n原因：" + why, "", PopType::system, nullptr, "了解", "不",
                             nullptr));
}

int Util::RemoveLeftoverTempFiles() {
  // The atomic writer's temporary name: the target's full name, ".tmp", the writer's process
  // id, "-", a counter.
  static const std::regex kTempName(R"(.+\.tmp[0-9]+-[0-9]+)");
  const std::filesystem::path dir = engine::Paths::PersistentDataPath();
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return 0;
  int removed = 0;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code fileEc;
    if (!std::regex_match(name, kTempName) || !it->is_regular_file(fileEc)) continue;
    // A false result without an error means the file was already gone, which is neither counted
    // nor logged.
    if (std::filesystem::remove(it->path(), fileEc)) {
      ++removed;
      engine::DevLog::Log("removed the leftover temporary file " + name);
    } else if (fileEc) {
      engine::DevLog::Error("could not remove the leftover temporary file " + name + ": " + fileEc.message());
    }
  }
  return removed;
}

// Quadratic curve with weights u*u for start, 2*u*t for mid and t*t for end. At t = 0.5 these are
// 0.25, 0.5 and 0.25, so the curve is drawn towards mid without passing through it in general; t =
// 0 gives start and t = 1 gives end. t isn't clamped.
engine::Vec3 Util::Bezier(engine::Vec3 start, engine::Vec3 end, engine::Vec3 mid, float t) {
  const float u = 1.0f - t;
  return ((start * u + mid * t) * u) + ((end * t + mid * u) * t);
}
