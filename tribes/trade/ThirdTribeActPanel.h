#pragma once
// The acts that concern a third tribe: sowing discord between the target and another tribe
// (AlienatePanel) and favouring both (FavorBothPanel). The second box opens the third-tribe
// picker; the go button needs the third tribe and a hero, then "是的" records the mission line
// and plays the act's dialogue.
//
// Templates "PanelPrefabs/AlienatePanel" and "PanelPrefabs/FavorBothPanel"; parts by their field
// names: thisImg, otherImg, ohterEnemyBtn, thisTxt, otherTxt, bothValue, heroBox (a
// HeroSelectBox), goBtn.
#include <any>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"

class HeroSelectBox;
class PartyData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ThirdTribeActPanel : public PanelBase {
 public:
  engine::Image* thisImg = nullptr;
  engine::Image* otherImg = nullptr;
  engine::Button* ohterEnemyBtn = nullptr;
  engine::Text* thisTxt = nullptr;
  engine::Text* otherTxt = nullptr;
  engine::Text* bothValue = nullptr;
  HeroSelectBox* heroBox = nullptr;
  engine::Button* goBtn = nullptr;
  // The third tribe, kept while the dialog lives.
  std::shared_ptr<PartyData> otherEnemy;
  // The target tribe.
  std::shared_ptr<PartyData> thieEnemyData;

  void Refresh(const std::any& data) override;
  // No third tribe, then no hero, stop at their tips; otherwise the confirmation.
  void Go();
  // Takes the third tribe the picker handed back and shows it.
  void PickUp();

  void Awake() override;

 protected:
  virtual void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                          const std::string& otherId) = 0;

 private:
  void BindParts();
  bool partsBound_ = false;
};

class AlienatePanel : public ThirdTribeActPanel {
 protected:
  void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                  const std::string& otherId) override;
};

class FavorBothPanel : public ThirdTribeActPanel {
 protected:
  void RecordLine(const std::string& hostId, const std::string& clientId, const std::string& heroId,
                  const std::string& otherId) override;
};
