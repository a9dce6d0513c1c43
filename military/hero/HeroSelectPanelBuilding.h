#pragma once
// The builder-hero chooser: the entry "无将领" first, then the player's free heroes by economy
// value, highest first. The detail shows the target, the task's word and what the hero would
// add; the select button closes the chooser and reports the hero's OnlyId ("nullHero" for
// the entry without a hero). Closing it without a choice reports nothing.
//
// Template "PanelPrefabs/HeroSelectPanelBuilding" ({"type": "HeroSelectPanelBuilding", ...}),
// names of the parts, each defaulting to the field's name: "detailImage",
// "detailTargetImage", "actionTxt", "detailNameTxt", "detailTargetTxt", "addResTxt", "noGo",
// "detailGo", "selectBtn", "continueSelectBtn"; plus the panel frame's settings (the list's
// row template and container).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PanelBase.h"
#include "military/hero/HeroSelectPanelData.h"

class HeroData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class HeroSelectPanelBuilding : public PanelBase {
 public:
  engine::Image* detailImage = nullptr;
  engine::Image* detailTargetImage = nullptr;
  engine::Text* actionTxt = nullptr;
  engine::Text* detailNameTxt = nullptr;
  engine::Text* detailTargetTxt = nullptr;
  engine::Text* addResTxt = nullptr;
  engine::GameObject* noGo = nullptr;
  engine::GameObject* detailGo = nullptr;
  engine::Button* selectBtn = nullptr;
  engine::Button* continueSelectBtn = nullptr;
  // The entries listed, the null hero first.
  std::vector<std::shared_ptr<HeroData>> datas;
  HeroSelectPanelData currentData;

  // `data`: a HeroSelectPanelData.
  void Refresh(const std::any& data) override;
  // Orders the heroes by economy value, highest first.
  void ArrangeList();
  void ShowDetail(const std::shared_ptr<HeroData>& hd);
  void ShowNo();
  void ContinueSelect(const std::shared_ptr<HeroData>& h);
  void Select(const std::string& oid);

  // The action word of a task; "" for a value that names none.
  static std::string ActionText(HeroSelectWokingType task);
  // The bonus lines of a hero for the listed properties, in list order.
  static std::string BonusText(const HeroData& hd, const std::vector<HeroPropertyType>& showPropers);
  // Opens the chooser (the hook the building code calls).
  static void OpenChooser(HeroSelectWokingType task, const std::string& targetName, const std::string& targetPicFullPath,
                          const std::vector<HeroPropertyType>& showPropers,
                          std::function<void(const std::string&)> callback);
  // Registers the chooser's components and installs the building code's hook.
  static void Register();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void BindParts();
  std::string names_[10] = {"detailImage", "detailTargetImage", "actionTxt", "detailNameTxt", "detailTargetTxt",
                            "addResTxt",   "noGo",              "detailGo",  "selectBtn",     "continueSelectBtn"};
  bool partsBound_ = false;
};
