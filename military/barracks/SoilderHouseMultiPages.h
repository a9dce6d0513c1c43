#pragma once
// The pages of a barracks with several slots: three slot tabs, the detail area of the chosen
// slot (an empty slot's page, a built slot's page, a construction page) and the barracks menu
// with its totals, upkeep and demolition. Also the barracks pages that no road of the game
// opens yet, kept with their parts.
//
// Templates: children of the barracks dialog, each with its component and the children
// named as its fields; lists of tinted graphics ("Graphics", "colorGraphs", "graphics") are
// settings naming the graphics.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/goods/SingleReward.h"
#include "core/ui/ItemUiBase.h"
#include "core/ui/PageBase.h"

class SoilderHouseData;
class SoilderHouseDotData;
class AssetLister;
class BuildingSoilderHouse;
class IconAndText;
enum class HeroType : int;
namespace engine {
class Button;
class Graphic;
class Image;
class Text;
class Toggle;
}  // namespace engine

// One slot tab: type, level and soldiers of a built idle slot, or a mask over an empty or busy
// one ("点击建设", or the work and its time left).
class SoilderHousePanelItem : public ItemUiBase {
 public:
  int index = 0;
  engine::Toggle* btn = nullptr;
  engine::GameObject* nullMask = nullptr;
  engine::Text* typeAndLvTxt = nullptr;
  engine::Text* hpTxt = nullptr;
  engine::Image* HeroImg = nullptr;
  engine::GameObject* heroIconGo = nullptr;
  engine::Image* hpBar = nullptr;
  engine::Image* typeImg = nullptr;
  engine::Image* hiringBar = nullptr;
  engine::GameObject* hiringGo = nullptr;
  engine::Text* nullText = nullptr;
  std::vector<engine::Graphic*> Graphics;
  engine::Image* headMsk = nullptr;
  engine::Image* hpOutline = nullptr;

  std::shared_ptr<SoilderHouseData> SoilderHouseItemData() const;
  void Refresh(SoilderHouseDotData* dot);
  void Show(const SoilderHouseDotData& d);
  void IsNull();
  void ShowBuildOrUp(const SoilderHouseDotData& d);
  void ChangeColor(const std::string& colorId);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  void Bind();
  std::vector<std::string> graphicNames_;
  bool bound_ = false;
};

class SoilderHousePanelNullHero : public PageBase {
 public:
  SoilderHouseDotData* CurrentDotData = nullptr;
  engine::Button* ConfigBtn = nullptr;

  void Open(const std::any& data) override;
  void OnNullBtnClick() {}
};

class MilitartyPanelDetail : public PageBase {
 public:
  engine::Text* dotNameTxt = nullptr;
  engine::Text* lvTxt = nullptr;
  engine::Text* soilderTypeTxt = nullptr;
  engine::Text* stateTxt = nullptr;
  engine::Text* hpTxt = nullptr;
  engine::Text* soilderTypeInfoTxt = nullptr;
  engine::Image* typeImg = nullptr;
  engine::Image* lvBar = nullptr;
  engine::Image* hpBar = nullptr;
  engine::Image* hiringBar = nullptr;
  engine::Button* goBtn = nullptr;
  engine::Button* hireBtn = nullptr;
  engine::Button* crashBtn = nullptr;
  engine::Button* upBtn = nullptr;
  engine::Button* dropBtn = nullptr;
  std::vector<engine::Graphic*> colorGraphs;
  PageBase* hirePanel = nullptr;
  AssetLister* hireNeed = nullptr;
  AssetLister* upNeed = nullptr;
  SoilderHouseDotData* CurrentData = nullptr;

  BuildingSoilderHouse* Item() const;
  void Open(const std::any& data) override;
  void ChangeColor();
  void DealBtns();
  void Go();
  void Hire();
  void Up();
  void Crash();
  void Drop();
  void LoadUsePerRound() {}

  void Configure(const nlohmann::json& settings) override;

 private:
  void BindParts();
  void Redraw();
  std::vector<std::string> colorNames_;
  bool partsBound_ = false;
};

class SoilderHouseBuildingDetail : public engine::Behaviour {
 public:
  SoilderHouseDotData* CurrentDotData = nullptr;
  engine::Image* heroPic = nullptr;
  engine::Text* dotTypeNameTxt = nullptr;
  engine::Text* progressTxt = nullptr;
  engine::Image* progressBar = nullptr;
  engine::Image* typeIcon = nullptr;
  engine::Button* addTimeBtn = nullptr;
  engine::Button* stopBtn = nullptr;
  std::vector<engine::Graphic*> graphics;

  void Open(SoilderHouseDotData* d);
  void ChangeColor();
  void AddTime();
  void StopBuild();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  void Bind();
  std::vector<std::string> graphicNames_;
  bool bound_ = false;
};

class SoilderHouseDetailController : public engine::Behaviour {
 public:
  engine::GameObject* LockGO = nullptr;
  SoilderHousePanelNullHero* NullPage = nullptr;
  PageBase* DetailPage = nullptr;
  SoilderHouseBuildingDetail* BuildPage = nullptr;
  engine::Button* MenuBtn = nullptr;
  SoilderHouseDotData* CurrentData = nullptr;

  void Refresh(SoilderHouseDotData* dot);
  void HideAll();
  void ShowBuilding();
  void ShowDetail();
  void ShowNull();

  void Awake() override { Bind(); }

 private:
  void Bind();
  bool bound_ = false;
};

class SoilerHousePanelMenu : public PageBase {
 public:
  engine::Text* meneNameTxt = nullptr;
  engine::Text* meneLvTxt = nullptr;
  std::vector<engine::ObjectRef> goPool;
  engine::GameObject* iconAndTxt = nullptr;
  engine::GameObject* soilderIATContainer = nullptr;
  engine::GameObject* paymentContainer = nullptr;
  engine::Text* totolSoilder = nullptr;
  engine::Button* upgeadeBtn = nullptr;
  engine::Button* crashBtn = nullptr;
  std::shared_ptr<void> mathBuff;
  std::shared_ptr<SoilderHouseData> d;

  void Open(const std::any& obj) override;
  // Soldiers per troop type, types in the order first met; slots without a type are skipped.
  static std::vector<std::pair<HeroType, int>> CaculateSoilder(const std::vector<SoilderHouseDotData*>& hs);
  void DestroyHouse();
  void UpGrade() {}
  void CheckSpecialMatch() {}
  // The rows shown under a container, in order.
  std::vector<IconAndText*> RowsIn(engine::GameObject* container) const;

 private:
  void BindParts();
  void AddRow(engine::GameObject* container, const std::string& pic, int count);
  bool partsBound_ = false;
};

// ---- Pages kept for layouts that no road of the game opens.
class MilitaryHouseHirePanel : public PageBase {
 public:
  static inline MilitaryHouseHirePanel* Instance = nullptr;
  engine::GameObject* needItem = nullptr;
  engine::GameObject* needItemContainer = nullptr;
  engine::Button* sureBtn = nullptr;
  engine::Button* maxBtn = nullptr;
  std::vector<IconAndText*> needs;
  std::vector<SingleReward> needData;
  std::shared_ptr<SoilderHouseData> data;
};

class MilitaryHouseHirePanelItem : public engine::Behaviour {
 public:
  SoilderHouseDotData* data = nullptr;
  engine::GameObject* slider = nullptr;
  engine::Image* existBar = nullptr;
  engine::Text* currentHp = nullptr;
  engine::Text* maxHp = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* dragNum = nullptr;
  engine::Image* head = nullptr;
  std::vector<SingleReward> need;
  int currentPeople = 0;
  engine::GameObject* lockGo = nullptr;
  std::vector<SingleReward> singleNeed;

  std::shared_ptr<SoilderHouseData> SoilderHouseItemData() const;
};

class SoilerHousePanelTempHero : public PageBase {
 public:
  engine::Button* setInBtn = nullptr;
  engine::Button* dropSoilderOutBtn = nullptr;
  engine::Text* hpTxt = nullptr;
  engine::Image* hpBar = nullptr;
  SoilderHouseDotData* currentDot = nullptr;
};
