#pragma once
// The four save slots on disk: slot k is "kiva_k.kiva" with the computer tribes' side files
// "kiva_k_aiLogic.kiva" and "kiva_k_aiRecord.kiva" beside it, in the persistent data folder.
#include <memory>
#include <string>

class PlayerData;
class SaveInfo;

// What the slot box shows of a slot. A slot is used only by its file: a summary without a
// file is an empty slot (a stale summary goes at the next write of the user file).
struct SlotState {
  enum class Problem {
    None,
    NoSummary,   // the slot file is there but the user file has no summary of it: shown from
                 // the empty summary, and loaded from the file all the same
    Unreadable,  // the slot file cannot be decoded: the only damaged slot
  };
  bool used = false;  // the slot file exists
  Problem problem = Problem::None;
  // A copy of the slot's summary (an empty one when there is none) whose save name is always
  // the slot's own, so that a load reads this slot's file.
  std::shared_ptr<SaveInfo> info;

  bool damaged() const { return problem == Problem::Unreadable; }
};

class SaveSlots {
 public:
  static constexpr int kCount = 4;

  // "kiva_" + slot.
  static std::string SaveName(int slot);
  // The slot file of a save name exists.
  static bool Exists(const std::string& saveName);
  // The slot number of a slot's save name ("kiva_1" .. "kiva_4"); 0 for any other name.
  static int SlotOf(const std::string& saveName);
  // The slot as the box shows it: used by its file; damaged when the file cannot be decoded.
  static SlotState Inspect(int slot, const std::string& saveName);
  // Whether the slot file decodes, read once per version of the file: the answer is kept
  // until the file changes (size, time or identity), so the slot box's refreshes do not read
  // every slot file again. False for a missing file.
  static bool IsReadable(const std::string& saveName);
  // Drops the kept answers (tests; a changed file is noticed without it).
  static void ForgetReads();
  // Decodes a saved game; none (with the reason) when it is missing or cannot be read. The game
  // keeps the name it was read from as its save name, whatever the file holds, so that its
  // saves go back to this file (a copied save must not write over another slot or the user
  // file).
  static std::shared_ptr<PlayerData> ReadGame(const std::string& saveName, std::string* error = nullptr);
  // Deletes, where they exist, the slot file and both side files, in that order.
  static void DeleteFiles(int slot);
  // Deletes the slot's two side files where they exist (a new game must not find old ones).
  static void DeleteSideFiles(int slot);
};
