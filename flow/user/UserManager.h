#pragma once
// The user file "kiva_user.kiva" in the persistent data folder: settings, privacy consent,
// finished scenarios and the slot summaries. Read at every entry into the start scene and
// written whole after every change.
#include <memory>
#include <string>

#include "core/state/GameTime.h"
#include "flow/user/UserData.h"

class UserManager {
 public:
  // The loaded user file; replaced at every Active().
  static inline std::shared_ptr<UserData> User;
  static constexpr const char* kUserFileName = "kiva_user";

  // User = LoadUserFile(). First thing of the start page.
  static void Active();
  // The user file, or a new one (music and effects on) when there is none. A file that cannot
  // be read is moved aside under another name ("kiva_user_damaged.kiva", then "_2", ...), so
  // nothing is lost, and a new one takes its place, with the summaries of the slot files that
  // can be read (scenario, tribe name and date from each game), written at once.
  static std::shared_ptr<UserData> LoadUserFile();
  // Writes User whole (atomically), first dropping the summaries whose slot file is gone.
  // False when the write failed (logged).
  static bool SaveUserFile();
  // User, loading it first when nothing has loaded it yet.
  static UserData& Current();

  // Appends the scenario to the finished list (also when it is there already) and saves.
  static void UnlockDrama(const std::string& id);
  static bool IsFinishedDrama(const std::string& dramaId);
  // True for "0" (no predecessor), else whether that scenario is finished.
  static bool IsUnlockDrama(const std::string& NeedFinishDramaId);
  // The summary of a new game in slot `index`, then saves. It replaces every older summary of
  // that slot, so that a stale one cannot shadow the new game. The slot file must be written
  // first: a summary without its file is dropped. False when the user file was not written.
  static bool WriteNewSasveInfo(int index, GameTime time, const std::string& uname, const std::string& svName,
                                const std::string& pid, const std::string& dramaId);
  // Stamps every summary with this save name with the date, then saves. A slot's save name
  // with no summary, while the running game is that slot's, gets its summary back from the
  // game. Called only once the slot file has been written.
  static bool UpdateSaveInfo(const std::string& saveFileName, GameTime time);
  // Removes the slot's summaries (every one, so that no older copy shows up), then saves.
  static void DeleteSaveInfo(int index);

  // Forgets the loaded file (tests).
  static void Reset() { User.reset(); }
};
