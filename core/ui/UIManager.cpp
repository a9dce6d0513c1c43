#include "core/ui/UIManager.h"

#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/ui/PanelBase.h"
#include "core/ui/Pop.h"
#include "core/ui/PopData.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr const char* kPanelPath = "PanelPrefabs/";

// A template made at the top level as a screen canvas, shown; null when it is missing.
engine::GameObject* makeScreen(const std::string& path) {
  engine::GameObject* go = engine::Templates::Instantiate(path);
  if (!go) {
    DevelopHelper::LogError("template missing: " + path);
    return nullptr;
  }
  if (!go->GetComponent<engine::Canvas>()) go->AddComponent<engine::Canvas>();
  go->SetActive(true);
  return go;
}

}  // namespace

PanelBase* UIManager::ShowPanel(PanelName type, const std::any& data, bool allowedBuildingClick) {
  const std::string_view name = PanelNameText(type);
  if (name.empty()) {
    DevelopHelper::LogError("no dialog with the id " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  engine::GameObject* go = makeScreen(kPanelPath + std::string(name));
  if (!go) return nullptr;
  auto* panel = go->GetComponent<PanelBase>();
  if (!panel) {
    DevelopHelper::LogError("the template " + std::string(name) + " carries no dialog");
    return nullptr;
  }
  panel->Init(data);
  GameManager::AlllowBuildingClick(allowedBuildingClick);
  return panel;
}

void UIManager::ShowRewardPop(const std::vector<SingleReward>& d) { ShowPanel(PanelName::RewardPanel, d, false); }

void UIManager::ShowDialog(const std::any& d) { ShowPanel(PanelName::chatPanel, d, false); }

void UIManager::ShowPop(const PopData& d) {
  engine::GameObject* go = makeScreen(std::string(kPanelPath) + "PopPanel");
  if (!go) return;
  if (auto* pop = go->GetComponent<Pop>()) {
    pop->Init(d);
  } else {
    DevelopHelper::LogError("the template PopPanel carries no Pop");
  }
}

void UIManager::ShowSystemPop(const std::string& str) {
  ShowPop(PopData(true, "提示", str, "", PopType::system, nullptr, "了解", "不", nullptr));
}
