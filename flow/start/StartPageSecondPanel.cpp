/*
 * Switches one panel between two views, the save slots and the scenario list, by opening one part,
 * closing the other and clearing the detail. Each switch also rebinds the single back button, so
 * its listener decides where back leads: from the list to the slots, from the slots to the title.
 * Open looks up the parts, publishes the instance and starts on the slots. A part that is null is
 * skipped.
 */
#include "flow/start/StartPageSecondPanel.h"

#include <nlohmann/json.hpp>

#include "core/services/SoundManager.h"
#include "engine/ui/Button.h"
#include "flow/FlowUi.h"
#include "flow/drama/DramaLister.h"
#include "flow/start/DramaMapDetail.h"
#include "flow/start/SavesBox.h"
#include "flow/start/StartPage.h"

namespace {
const char* const kFields[4] = {"savesList", "dramaList", "map", "backBtn"};
}  // namespace

void StartPageSecondPanel::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 4; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void StartPageSecondPanel::Awake() { Bind(); }

void StartPageSecondPanel::OnDestroy() {
  // A newer screen may have taken Instance since; only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

void StartPageSecondPanel::Bind() {
  // Awake and Open both come here; the first does the lookup, with the names Configure has read by
  // then.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  savesList = flowui::Component<SavesBox>(root, names_[0]);
  dramaList = flowui::Component<DramaLister>(root, names_[1]);
  map = flowui::Component<DramaMapDetail>(root, names_[2]);
  backBtn = flowui::Component<engine::Button>(root, names_[3]);
}

void StartPageSecondPanel::Open() {
  Bind();
  Instance = this;
  gameObject()->SetActive(true);
  LoadSave();
}

void StartPageSecondPanel::LoadSave() {
  if (savesList) savesList->Open();
  if (dramaList) dramaList->Close();
  if (map) map->SetNull();
  if (backBtn) {
    backBtn->onClick.RemoveAllListeners();
    backBtn->onClick.AddListener([this] {
      gameObject()->SetActive(false);
      if (startPage) startPage->Open();
    });
  }
  SoundManager::EfmMult(EfmType::OpenPanel);
}

void StartPageSecondPanel::LoadDramaList(int saveDotIndex) {
  if (savesList) savesList->Close();
  if (dramaList) dramaList->Open(saveDotIndex);
  if (map) map->SetNull();
  if (backBtn) {
    // Listeners add up: without the removal one tap would also run the slots' listener and leave
    // for the title.
    backBtn->onClick.RemoveAllListeners();
    backBtn->onClick.AddListener([this] { LoadSave(); });
  }
  SoundManager::EfmMult(EfmType::OpenPanel);
}

void StartPageSecondPanel::OnClickSave(const std::shared_ptr<SaveInfo>& pd, int saveDotIndex) {
  if (map) map->Refresh(pd, saveDotIndex);
  SoundManager::Efm(EfmType::Click);
}

void StartPageSecondPanel::OnClickDrama(const std::shared_ptr<const KivaConfigReader::DramaConfig>& cfg, int index) {
  if (map) map->Refresh(cfg, index);
  SoundManager::Efm(EfmType::Click);
}
