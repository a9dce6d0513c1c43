#pragma once
// The line-up dialog of the old battle mode and its parts. The HUD's go-war button opens
// LineupPanel, which does what every dialog does and shows its template; the go-war list,
// the barracks list, the hero and card icons keep their small behaviours for their templates.
//
// GoWarPanel ({"type": "GoWarPanel", ...}): parts "goBtn", "militaryHouseGo" (holding a
// LineupPanelMilitaryBasePanel), plus the panel frame's row template and container. Row
// ({"type": "GoWarPanelItem"}): parts "icon_1".."icon_3" (LineupHeroIcon), "unSetGo",
// "dropBtn", "btn". LineupHeroIcon: parts "img", "hp", "lv", "outline", "type", "btn".
// LineupCardIcon: parts "img", "nameTxt", "btn". LineupCardsPanel: parts "item",
// "itemContainer", "close".
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelBase.h"
#include "military/lineup/BattleModeRecords.h"

class HeroData;
class SoilderHouseData;
namespace engine {
class Image;
class Text;
}  // namespace engine

// Rows and buttons of the line-up dialog that keep only their fields.
class LineupPanelMeSoilderHouse : public engine::Behaviour {};
class LineupPanelHelpSoilderHouse : public engine::Behaviour {};
class LineupLinesBtn : public engine::Behaviour {};
class LineupMeRoundBtn : public engine::Behaviour {};
class LineupMilitaryBox : public engine::Behaviour {};
class LineupHelpMilitaryBox : public engine::Behaviour {};
class LineupPanelHelpMilitaryBasePanel : public engine::Behaviour {};

class LineupHeroIcon : public engine::Behaviour {
 public:
  int x = 0;
  int y = 0;
  engine::Image* img = nullptr;
  engine::Text* hp = nullptr;
  engine::Text* lv = nullptr;
  engine::Image* outline = nullptr;
  engine::Image* type = nullptr;
  engine::Button* btn = nullptr;

  // Shows the hero's portrait and level; nothing for no hero.
  void Init(const std::shared_ptr<HeroData>& h);
  void Clear();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class LineupPanel : public PanelBase {
 public:
  static inline LineupPanel* Instance = nullptr;
  engine::Text* meTotal = nullptr;
  engine::Text* enemyTotal = nullptr;
  engine::Button* lineup_1 = nullptr;
  engine::Button* lineup_2 = nullptr;
  engine::Button* lineup_3 = nullptr;
  engine::Button* goBtn = nullptr;
  engine::Button* addCardBtn = nullptr;
  std::vector<LineupPanelMeSoilderHouse*> lines;
  std::vector<LineupPanelHelpSoilderHouse*> helpLines;
  std::vector<LineupHeroIcon*> enemyIcons;
  std::vector<LineupMeRoundBtn*> meRoundBtnPool;
  std::vector<std::shared_ptr<SoilderBook>> books;
  engine::GameObject* enemyHelp1Go = nullptr;
  engine::GameObject* enemyHelp2Go = nullptr;
  engine::GameObject* linesBtnsContainer = nullptr;
  engine::GameObject* meLinesBtnsContainer = nullptr;
  engine::GameObject* militaryHouseGo = nullptr;
  engine::GameObject* helpMilitaryHouseGo = nullptr;
  LineupLinesBtn* linesBtn = nullptr;
  LineupMeRoundBtn* meRoundsBtn = nullptr;
  std::shared_ptr<TotalBattleData> data;
  std::shared_ptr<LineupData> currentLineupData;
  int currentSelectBoxIndex = 0;
  int currentRound = 0;
  std::map<int, std::string> bookDic;
};

// The barracks list of the go-war dialog.
class LineupPanelMilitaryBasePanel : public engine::Behaviour {
 public:
  static inline LineupPanelMilitaryBasePanel* Instance = nullptr;
  std::vector<engine::ObjectRef> pool;

  void Refesh();
  void Close();
  void OnDestroy() override;
};

class GoWarPanelItem : public engine::Behaviour {
 public:
  LineupHeroIcon* icon_1 = nullptr;
  LineupHeroIcon* icon_2 = nullptr;
  LineupHeroIcon* icon_3 = nullptr;
  engine::GameObject* unSetGo = nullptr;
  engine::Button* dropBtn = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<SoilderHouseData> data;
  bool isContain = false;

  // The row of a barracks: its slots' heroes and a drop button.
  void SetIn(const std::shared_ptr<SoilderHouseData>& d);
  void Refresh(const std::shared_ptr<SoilderHouseData>& d);
  // An empty place; a tap opens the barracks list.
  void Clear();
  void Drop();
  void OnClick();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

// The go-war dialog: the barracks chosen to march, with one empty place after them while
// there are 9 or fewer.
class GoWarPanel : public PanelBase {
 public:
  static inline GoWarPanel* Instance = nullptr;
  engine::Button* goBtn = nullptr;
  engine::GameObject* militaryHouseGo = nullptr;
  std::vector<std::shared_ptr<SoilderHouseData>> lines;
  std::shared_ptr<GoAttackData> goAttackData;

  void Init(const std::any& data) override;
  // `data`: a shared GoAttackData (none keeps no places).
  void Refresh(const std::any& data) override;
  void Go() {}
  void AddHouse(int mid);
  void Remove(int mid);
  bool CheckEquipSoilderhouse(int mid) const;
  void OpenSoilderHouses();

  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

class LineupCardIcon : public engine::Behaviour {
 public:
  std::shared_ptr<CardSkillData> data;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Button* btn = nullptr;

  void Init(const std::shared_ptr<CardSkillData>& d, int index);

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class LineupCardsPanel : public engine::Behaviour {
 public:
  std::vector<engine::ObjectRef> pool;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  engine::Button* close = nullptr;

  void Init();
};
