#pragma once
// The alliance proposal to a tribe not allied with the player: its picture, name, relation and
// the chance of success; with an appointed hero and a confirmation the proposal is made, the
// tribe counts as dealt with this round and a roll decides whether the two become allies.
//
// Template "PanelPrefabs/AlliancePanel" ({"type": "AlliancePanel", ...}): children "thisImg",
// "nameTxt", "friendValue", "chanceTxt", "heroBox" (a HeroSelectBox), "goBtn".
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"

class AChatData;
class HeroData;
class HeroSelectBox;
class PartyData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class AlliancePanel : public PanelBase {
 public:
  engine::Image* thisImg = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* friendValue = nullptr;
  engine::Text* chanceTxt = nullptr;
  HeroSelectBox* heroBox = nullptr;
  engine::Button* goBtn = nullptr;
  std::shared_ptr<PartyData> eData;

  void Refresh(const std::any& data) override;
  // The chance in percent with the player's relation `friendValue` to the tribe and the gap
  // of the two characters; not clamped (it may be negative).
  static int SuccessValue(int friendValue, int charactorGap);
  // The same for the tribe shown, from the two tribes' characters.
  int GetSuccessValue(int friendValue) const;
  // The chance written again (the hero does not change it).
  void RefreshSuccessValue(const std::shared_ptr<HeroData>& hero);
  void Go(int successValue);
  // Success when a roll of 0 to 100 lies below `successValue`.
  void ExecuteAlliance(int successValue);
  static std::shared_ptr<AChatData> ConstructChat(const std::string& chatFileName, int charactor,
                                                  const std::string& heroId, const std::string& enemyId,
                                                  std::function<void()> OnFinish, bool isSuccess);

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
