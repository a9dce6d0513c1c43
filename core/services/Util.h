#pragma once
// Whole-record services: the slot save, saving and loading any record graph as a file of the
// persistent data folder, and deep copies. Every file is one MS-NRBF record graph.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DevLog.h"
#include "engine/Hook.h"
#include "engine/Math.h"
#include "engine/serial/Nrbf.h"

struct PopData;
enum class HeroType : int;
namespace engine {
class GameObject;
struct Color;
}

class Util {
 public:
  // Shows the transient one-line tip; installed by the UI layer (nothing shown until then).
  static engine::Hook<void(const std::string&)> ShowTipHook;
  // Saves the computer tribes' need locks beside the slot; installed by the AI layer.
  static engine::Hook<void()> SaveAiSideFileHook;
  // Starts the scene loader made from "PanelPrefabs/Gap" (screen, scene, before-load action);
  // installed by the start flow. Until then LoadGap runs the action and switches at once.
  static engine::Hook<void(engine::GameObject*, const std::string&, std::function<void()>)> GapInitHook;

  // Message and text helpers (UtilText.cpp).
  // The transient tip: "PanelPrefabs/pop" shown with the text; it removes itself.
  static void TitlePop(const std::string& str);
  // A pop-up from the player's reporter: kind hero, "了解" / "不", no callbacks.
  static PopData GetReporterPopData(const std::string& content, bool isTip, const std::string& title);
  // The loading screen to the scene `sName`, running `beforeLoad` before the load.
  static void LoadGap(const std::string& sName, std::function<void()> beforeLoad);
  // A text format with "{0}", "{1}", ... replaced by the values in order (every occurrence;
  // a value's own text is never searched again).
  static std::string Fill(std::string format, std::initializer_list<std::string> values);
  // Below 10000 the number; otherwise tens of thousands with one truncated decimal and "万".
  static std::string GetNumStr(int num);
  // A float as the game writes it in texts: the shortest decimal that reads back as the same
  // value ("1.2", "2", "0.05"), "NaN", "Infinity" or "-Infinity".
  static std::string FloatText(float v);
  // The picture of a cost or reward entry by its kind (0 goods, 1 hero, 2 treasure, 3 book,
  // 4 card); none ("") for another kind.
  static std::string GetSingleRewardTexture(const std::string& id, int kind);
  // The palette's colour and troop type picture (the palette is read at each call).
  static engine::Color GetColor(const std::string& id);
  static std::string GetHeroTypeImg(const std::string& id);
  // The troop type's display name; "" for a value that names none.
  static std::string GetHeroTypeName(HeroType tp);
  // Travel time between two tribes in rounds: 1 for every pair.
  static int GetTribeBetweenWeek(const std::string& e1, const std::string& e2);
  // The quadratic Bezier point of `start` to `end` bent towards `mid`, at t, in single
  // precision and in this order: (start(1-t) + mid t)(1-t) + (end t + mid(1-t)) t.
  static engine::Vec3 Bezier(engine::Vec3 start, engine::Vec3 end, engine::Vec3 mid, float t);

  // Calendar helpers over the current game date (UtilCalendar.cpp).
  // Season code: 1 spring (months 3-5), 2 summer (6-8), 3 autumn (9-11), 4 winter (the rest).
  static int GetWeather();
  // How far the current season has run, 1/12 to 1 over its twelve weeks (winter starts in December).
  static float GetSeasonPercent();
  // year + "年" + month + "月" + week + "周"
  static std::string GetGameTimeStr();
  // A count of rounds as months of four weeks and the weeks left over.
  static std::string GetTimeStr(int num);

  // Names of files in the persistent data folder are plain: letters, digits and '_' only.
  // Slot names come from inside a user-writable file, so anything else is refused.
  static bool IsPlainFileName(std::string_view name);
  // persistent data folder + "/" + name + ".kiva"
  static std::filesystem::path SaveFilePath(std::string_view fileName);

  // The slot save: writes GameManager::pdata to the file, shows "存档已保存" once the file is
  // in place, then saves the AI side file. False (and no tip) when the name is refused, there
  // is no game or the write fails; the old file is then left as it was. A background save
  // still on its way is finished first.
  static bool Save(const std::string& fileName, std::string* error = nullptr);

  // The slot save without waiting for the disk: the game is written out now, and a writer
  // thread puts the file in place (temporary file, flush, rename). FinishSave then shows the
  // tip, saves the AI side file and calls `then(true, "")`; after a failed write only
  // `then(false, why)` (the old file stays). False at once, with nothing started and `then`
  // never called, when the name is refused, there is no game or it cannot be written out.
  // A background save still pending is finished first.
  using SaveDone = std::function<void(bool placed, const std::string& why)>;
  static bool SaveInBackground(const std::string& fileName, SaveDone then, std::string* error = nullptr);
  // A background save has not reached the disk yet.
  static bool SaveWriting();
  // Waits for a background save, then runs what follows it (above); nothing when none is
  // pending. Quitting, loading or deleting a slot and the next save come through here.
  static void FinishSave();

  // The pop-up of a save that failed: the title "存档失败", what it means for the player, and
  // the reason. Every save the player waits on says so the same way.
  static void ShowSaveFailed(const std::string& consequence, const std::string& why);

  // Removes the temporary files a write cut short left in the persistent data folder (name +
  // ".tmp" + process id + "-" + number beside the file it was to replace); their writer is
  // gone, the file they were to replace is intact. Call once at start, before anything of the
  // folder is written, and only from the game that owns the folder. Returns how many went.
  static int RemoveLeftoverTempFiles();

  // Writes any record graph (a shared_ptr to a saved class, or a List) to the file; no message.
  template <class T>
  static bool Save(const std::string& fileName, const T& data, std::string* error = nullptr) {
    std::vector<std::uint8_t> bytes;
    if (!Serialize(fileName, data, bytes, error)) return false;
    return WriteBytes(SaveFilePath(fileName), bytes, error);
  }

  // Reads the file as a T. A missing file: false, "存档不在！" + path to the developer log.
  // A bad file (or a root of another class): false with the file, offset and reason. In both
  // cases `result` is left as it was.
  template <class T>
  static bool Load(const std::string& fileName, T& result, std::string* error = nullptr) {
    if (!CheckName(fileName, error)) return false;
    std::filesystem::path path = SaveFilePath(fileName);
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(path, bytes, error)) return false;
    engine::serial::Error err;
    bool read = false;
    // A file within the size limit may still describe more than memory holds: that file is
    // unreadable, not the end of the game.
    try {
      read = engine::serial::Read(std::span<const std::uint8_t>(bytes), path.string(), result, &err);
    } catch (const std::bad_alloc&) {
      err.file = path.string();
      err.message = "not enough memory to decode it (" + std::to_string(bytes.size()) + " bytes)";
    } catch (const std::length_error&) {
      err.file = path.string();
      err.message = "it describes more than memory can hold (" + std::to_string(bytes.size()) + " bytes)";
    }
    if (!read) {
      engine::DevLog::Error(err.What());
      return Failed(error, err.What());
    }
    return true;
  }

  // A deep copy made by writing the graph in the file format and reading it back: equal to
  // the source, sharing nothing with it. On failure logs "Failed to serialize. Reason: " + why
  // and returns an empty result.
  template <class T>
  static T CloneObject(const T& obj, std::string* error = nullptr) {
    T copy{};
    engine::serial::Error err;
    if (!engine::serial::Clone(obj, copy, &err)) {
      engine::DevLog::Error("Failed to serialize. Reason: " + err.message);
      Failed(error, err.message);
      return T{};
    }
    return copy;
  }

 private:
  static bool CheckName(std::string_view fileName, std::string* error);
  template <class T>
  static bool Serialize(std::string_view fileName, const T& data, std::vector<std::uint8_t>& bytes,
                        std::string* error) {
    if (!CheckName(fileName, error)) return false;
    engine::serial::Error err;
    if (!engine::serial::Write(data, bytes, &err)) return Failed(error, err.What());
    return true;
  }
  static bool Failed(std::string* error, const std::string& why);
  static bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error);
  static bool ReadBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                        std::string* error);
};
