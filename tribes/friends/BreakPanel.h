#pragma once
// Ending the alliance with an allied tribe: with an appointed hero and a confirmation the two
// are allies no more, the tribe counts as dealt with this round and a relation above 60 falls
// to 60.
//
// Template "PanelPrefabs/BreakPanel" ({"type": "BreakPanel", ...}): children "thisImg",
// "nameTxt", "friendValue", "heroBox" (a HeroSelectBox), "goBtn".
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"

class AChatData;
class HeroSelectBox;
class PartyData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class BreakPanel : public PanelBase {
 public:
  // The highest relation an ended alliance leaves.
  static constexpr int kValueAfterBreak = 60;

  engine::Image* thisImg = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* friendValue = nullptr;
  HeroSelectBox* heroBox = nullptr;
  engine::Button* goBtn = nullptr;
  std::shared_ptr<PartyData> eData;

  void Refresh(const std::any& data) override;
  void Go();
  void ExecuteBreak();
  static std::shared_ptr<AChatData> ConstructChat(const std::string& chatFileName, int charactor,
                                                  const std::string& heroId, const std::string& enemyId,
                                                  std::function<void()> OnFinish);

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};
