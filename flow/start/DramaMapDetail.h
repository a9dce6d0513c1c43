#pragma once
// The detail below the slots or the scenario list: a saved game (load it, or delete the slot
// after two confirmations) or a scenario (its texts, and the way to the tribe-name entry). A
// cover hides it while nothing is chosen.
//
// Template settings ({"type": "DramaMapDetail", ...}): names of the parts, each defaulting to
// the field's name: "CurrentPartyImg", "dramaName", "dramaContentName", "dramaNewIntroduction",
// "dramaHardText", "sureBtn", "freeDramaBtn", "deleteSaveBtn", "nullMask", and "loginPage",
// which is looked for in the whole screen (the name entry covers more than the detail).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace KivaConfigReader {
class DramaConfig;
}
class LoginPanel;
class SaveInfo;

class DramaMapDetail : public engine::Behaviour {
 public:
  engine::ObjectRef CurrentPartyImg;
  engine::Text* dramaName = nullptr;
  engine::Text* dramaContentName = nullptr;
  engine::Text* dramaNewIntroduction = nullptr;
  engine::Text* dramaHardText = nullptr;
  engine::Button* sureBtn = nullptr;
  engine::Button* freeDramaBtn = nullptr;
  engine::Button* deleteSaveBtn = nullptr;
  engine::ObjectRef nullMask;
  LoginPanel* loginPage = nullptr;

  // The cover shown, the texts emptied; the sure button, the free-play button and the tribe
  // picture hidden.
  void SetIdle();
  void SetNull() { SetIdle(); }
  // A saved game: its scenario texts with the tribe name; sure loads it, delete deletes it.
  void Refresh(const std::shared_ptr<SaveInfo>& info, int saveDotIndex);
  // A scenario before a new game in the slot; sure goes on to the tribe-name entry.
  void Refresh(const std::shared_ptr<const KivaConfigReader::DramaConfig>& drama, int saveDotIndex);
  // The two confirmations, then the slot's three files and its summary go.
  void DeleteSave(int saveDotIndex);
  // The sure button of a saved game: the loading screen, whose action makes it the running
  // game. The file is read first: one that cannot be read is refused with a pop-up.
  void LoadGame(const std::shared_ptr<SaveInfo>& info);
  // The sure button of a scenario: a scenario file that cannot be read is refused with a
  // pop-up; the first main scenario suggests the tutorial first; then the name entry.
  void StartDrama(const std::shared_ptr<const KivaConfigReader::DramaConfig>& drama, int saveDotIndex);

  static constexpr const char* kDamagedSaveMessage = "这个存档已损坏，无法载入。可以删除这个存档，再在这个位置开始新的剧本。";
  static constexpr const char* kBadDramaMessage = "剧本文件缺失或已损坏，暂时无法开始这个剧本。";

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  void ShowChosen(bool savedGame);
  void DeleteFiles(int saveDotIndex);
  bool bound_ = false;
  std::string names_[10] = {"CurrentPartyImg", "dramaName", "dramaContentName", "dramaNewIntroduction", "dramaHardText",
                            "sureBtn", "freeDramaBtn", "deleteSaveBtn", "nullMask", "loginPage"};
};
