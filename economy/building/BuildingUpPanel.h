#pragma once
// The upgrade screen: the level an upgrade reaches, its text and its full cost against the
// stock of the building's totem. OK checks the full cost, offers a builder hero when one is
// free (his reductions lower what is then paid), pays and starts the upgrade.
//
// Template "PanelPrefabs/BuildingUpPanel" ({"type": "BuildingUpPanel", ...}): children
// "okBtn", "nextTxt", "nextIntroTxt" and "need" (a cost list); plus the panel frame's settings.
#include <any>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/ui/PanelBase.h"
#include "economy/building/BuildingUpData.h"

class AssetLister;
namespace engine {
class Text;
}

class BuildingUpPanel : public PanelBase {
 public:
  engine::Button* okBtn = nullptr;
  engine::Text* nextTxt = nullptr;
  engine::Text* nextIntroTxt = nullptr;
  AssetLister* need = nullptr;
  BuildingUpData currentData;

  // A BuildingUpData; anything else leaves the screen as it is.
  void Refresh(const std::any& data) override;
  // Closes the screen and then: a short totem gets "所需物品不足够!"; with a free hero the
  // chooser opens (nothing is paid until it answers); otherwise the full cost is paid and the
  // upgrade starts.
  void Go();
  void Awake() override;

  // The chooser's answer for `request`: a hero pays the reduced cost, joins the building and
  // the saved rounds count as done; "nullHero" pays the full cost. Either way the upgrade starts.
  static void OnHeroChosen(const BuildingUpData& request, const std::string& heroOnlyId);
  // The next level's cost of the request's building with the hero of this OnlyId: goods and
  // time reduced, none below 0; people and action points unchanged.
  static std::vector<SingleReward> HeroCost(const BuildingUpData& request, const std::string& heroOnlyId);

 private:
  void BindParts();
  bool partsBound_ = false;
};
