/*
 * Connects the dialog's buttons and the M key to the placement that EditorCamera runs. Configure
 * stores the part names, Init finds the parts and attaches the listeners, and Update polls the
 * key. The dialog holds no placement state: each action looks up the main camera again and has to
 * cope with finding none.
 */
#include "editor/area/BuildingModePanelEdit.h"

#include <nlohmann/json.hpp>

#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "editor/area/EditorCamera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

void BuildingModePanelEdit::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // These keys, the defaults of names_ and the indices used in BindParts share one order; change
  // them together.
  const char* keys[4] = {"ipf", "okBtn", "cancelBtn", "rotateBtn"};
  for (int i = 0; i < 4; ++i) uibind::Read(s, keys[i], names_[i]);
}

// A part that is already set is kept, so Init can call this again.
void BuildingModePanelEdit::BindParts() {
  engine::GameObject* root = gameObject();
  if (!ipf) ipf = uibind::Component<engine::InputField>(root, names_[0]);
  if (!okBtn) okBtn = uibind::Component<engine::Button>(root, names_[1]);
  if (!cancelBtn) cancelBtn = uibind::Component<engine::Button>(root, names_[2]);
  if (!rotateBtn) rotateBtn = uibind::Component<engine::Button>(root, names_[3]);
}

void BuildingModePanelEdit::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
  GameManager::alllowCameraMove = true;
  if (okBtn) {
    // Init may run more than once on the same panel; without the removal one click would then call
    // Ok several times.
    okBtn->onClick.RemoveAllListeners();
    okBtn->onClick.AddListener([this] { Ok(); });
  }
  if (cancelBtn) {
    cancelBtn->onClick.RemoveAllListeners();
    cancelBtn->onClick.AddListener([this] { Cancel(); });
  }
  if (rotateBtn) {
    rotateBtn->onClick.RemoveAllListeners();
    rotateBtn->onClick.AddListener([] {
      if (EditorCamera* camera = EditorCamera::Main()) camera->RotateCurrentBuilding();
    });
  }
}

void BuildingModePanelEdit::Ok() {
  EditorCamera* camera = EditorCamera::Main();
  // A missing camera counts as a refusal and shows the same tip.
  if (!camera || !camera->SureBuildingMode()) Util::TitlePop("不能在这里建造");
}

void BuildingModePanelEdit::Cancel() {
  if (EditorCamera* camera = EditorCamera::Main()) camera->CancelBuilding();
  // The frame's closing does not run: the object goes at once.
  engine::World::Destroy(gameObject());
}

void BuildingModePanelEdit::Update() {
  if (!engine::Input::GetKeyDown("m")) return;
  if (EditorCamera* camera = EditorCamera::Main()) (void)camera->SureBuildingMode();
}
