#pragma once
// The hero screen: the player's heroes in a list (those serving somewhere first, each group by
// level, then stars, then the tribe's order) and the first of them, or the tapped one, in the
// detail box.
//
// Template "PanelPrefabs/HeroPanel" ({"type": "HeroPanel", ...}): "detail" names the detail
// box (a HeroDetailBox, default "detail"); plus the panel frame's settings (the row template
// and container). Row ({"type": "HeroPanelItem", "workingSp": picture, "battleSp": picture}):
// parts "btn" (or the row's own button), "img", "lvTxt", "nameTxt", "starTxt", "typeImg".
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/ItemUiBase.h"
#include "core/ui/PanelBase.h"

class HeroData;
class HeroDetailBox;
namespace engine {
class Image;
class Text;
}  // namespace engine

class HeroPanel : public PanelBase {
 public:
  // The open hero screen; null while none is open.
  static inline HeroPanel* Instance = nullptr;
  std::shared_ptr<HeroData> currentSelectHero;
  HeroDetailBox* detail = nullptr;
  std::vector<std::shared_ptr<HeroData>> heros;

  void Init(const std::any& data) override;
  // Rebuilds the list from the records and shows its first hero; `data` is not read.
  void Refresh(const std::any& data) override;
  void ShowDetail(const std::shared_ptr<HeroData>& hd);

  // The list's order: serving heroes (LocalMid not 0; -1 counts as serving) before free ones,
  // each group by level, highest first, then by stars, then as given. Two bubble passes and a
  // split, so equal heroes keep their order.
  static void SortHeros(std::vector<std::shared_ptr<HeroData>>& list);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  std::string detailName_ = "detail";
  bool partsBound_ = false;
};

class HeroPanelItem : public ItemUiBase {
 public:
  engine::Button* btn = nullptr;
  engine::Image* img = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* starTxt = nullptr;
  engine::Image* typeImg = nullptr;
  // The type pictures of a hero serving a building and one leading a troop.
  std::string workingSp = "Art/ui/heroWorking";
  std::string battleSp = "Art/ui/heroBattle";

  void Init(const std::shared_ptr<HeroData>& h);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};
