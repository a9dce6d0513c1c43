/*
 * Builds dialogs and pop-ups from templates and hands them their data. Both routes go through
 * CreateScreen, which puts the template on a screen canvas, and then look for the component whose
 * Init takes the content. Failures are logged; ShowPanel and CreateScreen also return null, so
 * their callers have to check.
 */
#include "core/ui/UIManager.h"

#include <algorithm>

#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/ui/PanelBase.h"
#include "core/ui/Pop.h"
#include "core/ui/PopData.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"

namespace {
constexpr const char* kPanelPath = "PanelPrefabs/";
}  // namespace

engine::GameObject* UIManager::CreateScreen(const std::string& path) {
  engine::GameObject* go = engine::Templates::Instantiate(path);
  if (!go) {
    DevelopHelper::LogError("template missing: " + path);
    return nullptr;
  }
  auto* canvas = go->GetComponent<engine::Canvas>();
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->mode = engine::Canvas::Mode::Screen;
  // Raises a low order but keeps a higher one: 0 becomes 100, while 150 stays 150.
  canvas->sortOrder = std::max(canvas->sortOrder, kScreenLayer);
  go->SetActive(true);
  return go;
}

PanelBase* UIManager::ShowPanel(PanelName type, const std::any& data, bool allowedBuildingClick) {
  const std::string_view name = PanelNameText(type);
  if (name.empty()) {
    DevelopHelper::LogError("no dialog with the id " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  engine::GameObject* go = CreateScreen(kPanelPath + std::string(name));
  if (!go) return nullptr;
  auto* panel = go->GetComponent<PanelBase>();
  if (!panel) {
    DevelopHelper::LogError("the template " + std::string(name) + " carries no dialog");
    return nullptr;
  }
  panel->Init(data);
  // Comes after Init, so the caller's choice wins if Init changed the same gate.
  GameManager::AlllowBuildingClick(allowedBuildingClick);
  return panel;
}

// The list is wrapped in a std::any as std::vector<SingleReward>, so the receiver has to cast to
// exactly that type.
void UIManager::ShowRewardPop(const std::vector<SingleReward>& d) { ShowPanel(PanelName::RewardPanel, d, false); }

void UIManager::ShowDialog(const std::any& d) { ShowPanel(PanelName::chatPanel, d, false); }

void UIManager::ShowPop(const PopData& d) {
  engine::GameObject* go = CreateScreen(std::string(kPanelPath) + "PopPanel");
  if (!go) return;
  if (auto* pop = go->GetComponent<Pop>()) {
    pop->Init(d);
  } else {
    DevelopHelper::LogError("the template PopPanel carries no Pop");
  }
}

void UIManager::ShowSystemPop(const std::string& str) {
  // A notice hides its cancel button, so "不" is not seen, and the null callbacks leave ok and
  // close with nothing to do but remove the pop-up.
  ShowPop(PopData(true, "提示", str, "", PopType::system, nullptr, "了解", "不", nullptr));
}
