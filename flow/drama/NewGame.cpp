/*
 * Builds a new game and makes it the running one in two steps. Prepare loads the state without
 * installing it, so a failure there costs nothing; Begin installs it, fills in the player's data,
 * clears what the slot held and saves. A failed save puts the former game back and throws, while a
 * failed summary is only logged.
 */
#include "flow/drama/NewGame.h"

#include "core/rules/DramaConfig.h"
#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "engine/DevLog.h"
#include "flow/user/SaveSlots.h"
#include "flow/user/UserManager.h"

namespace {
constexpr const char* kPlayerTribe = "Player";
}  // namespace

bool NewGame::ScenarioReadable(const std::string& dramaId, std::string* error) {
  return GameManager::GetDrama(dramaId, error) != nullptr;
}

std::shared_ptr<PlayerData> NewGame::Prepare(const std::string& dramaId, int slot, std::string* error) {
  std::string why;
  // The reason is collected locally so that it reaches the log even when the caller passes no
  // error string.
  auto state = GameManager::LoadDramaData(dramaId, slot, &why);
  if (!state) {
    engine::DevLog::Error("no new game from Dramas/" + dramaId + ": " + why);
    if (error) *error = why;
  }
  return state;
}

void NewGame::Begin(const std::shared_ptr<PlayerData>& state, const KivaConfigReader::DramaConfig& row, int slot,
                    const std::string& name) {
  const std::shared_ptr<PlayerData> previous = GameManager::pdata;
  // The save below is given a file name but no state, so the new state has to be the running game
  // before it is called. The old pointer is kept to undo this.
  GameManager::pdata = state;
  PlayerData& pd = *state;
  const std::string saveName = SaveSlots::SaveName(slot);
  pd.SaveFileName = saveName;
  pd.PlayerTribeId = kPlayerTribe;
  pd.PlayerCustomName = name;
  pd.gameTime = GameTime(row.Year, row.Month, row.Week, 7);
  SaveSlots::DeleteSideFiles(slot);
  ClearAiBoardHook();
  // The slot file first: a summary is only kept beside its file, and a game that is not on
  // disk must not be played (its first round would find no slot to go back to).
  std::string why;
  if (!Util::Save(saveName, &why)) {
    GameManager::pdata = previous;
    Util::ShowSaveFailed("新的游戏没能保存，请稍后再试。", why);
    // The exception stops the loading screen's action, so the map scene is not loaded without a
    // saved game.
    throw SaveFailed("the new game could not be saved in " + saveName + ": " + why);
  }
  if (!UserManager::WriteNewSasveInfo(slot, pd.gameTime, name, saveName, std::string(pd.PlayerTribeId),
                                      std::string(pd.CurrentDramaId)))
    engine::DevLog::Error("the new game in " + saveName + " has no summary yet; its first round writes it");
}
