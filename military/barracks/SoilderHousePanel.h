#pragma once
// The dialog of one of the player's barracks. A barracks of one slot shows the single-slot
// page; a barracks of more shows three slot tabs, the detail area of the chosen slot and the
// barracks menu. Both layouts build, upgrade, demolish and disband slots, switch recruiting,
// speed work up and send soldiers out through the operations here.
//
// Template "PanelPrefabs/MilitaryPanel" ({"type": "SoilderHousePanel", ...}): children
// "soilder_1", "soilder_2", "soilder_3" (tabs), "detailCtl", "menu", "TypeBox", "singelDot"
// (each carrying its page component) and "multDotPage" (the three-slot layout's holder); plus
// the panel frame's settings.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelBase.h"

class SoilderHouseData;
class SoilderHouseDotData;
class SoilderHousePanelItem;
class SoilderHouseDetailController;
class SoilerHousePanelMenu;
class HeroTypeBox;
class SoilderHousePanelSingleDotPage;
class BuildingSoilderHouse;
class HeroData;
enum class HeroType : int;
enum class PopType : int;

namespace KivaConfigReader {
class SoilderHouseDotUpingConfig;
}

class SoilderHousePanel : public PanelBase {
 public:
  static inline SoilderHousePanel* Instance = nullptr;
  std::shared_ptr<SoilderHouseData> SoilderHouseItemData;
  SoilderHousePanelItem* soilder_1 = nullptr;
  SoilderHousePanelItem* soilder_2 = nullptr;
  SoilderHousePanelItem* soilder_3 = nullptr;
  SoilderHouseDetailController* detailCtl = nullptr;
  SoilerHousePanelMenu* menu = nullptr;
  HeroTypeBox* TypeBox = nullptr;
  SoilderHousePanelSingleDotPage* singelDot = nullptr;
  engine::GameObject* multDotPage = nullptr;

  void Init(const std::any& data) override;
  void Refresh(const std::any& data) override;
  void RefreshOnOpen();
  void ShowMenu();
  void ShowDetail(SoilderHouseDotData* h);
  void ShowTypePage(SoilderHouseDotData* d, std::function<void(HeroType)> Call);
  void BuildDot(int index, HeroType tp);
  void CrashDot(int index);
  void OpenHire(const std::string& heroOnlyId, int index);
  void StopHire(int index);
  void SetHeroIn(const std::shared_ptr<HeroData>& h, SoilderHouseDotData* index);
  void SetHeroOut(int index);
  void ClearDotSoilder(int index);
  void HideAllShortPanel();

  // ---- What both layouts do.
  // The barracks' map view, or none.
  BuildingSoilderHouse* Item() const;
  // The upgrade row of the slot's level and type, or none.
  static std::shared_ptr<const KivaConfigReader::SoilderHouseDotUpingConfig> DotUpingConfig(const SoilderHouseDotData& d);
  // Whether the slot's level is below the barracks building's highest level and it has an
  // upgrade row.
  bool CanUpDot(const SoilderHouseDotData& d) const;
  // The type picked for an empty slot: the question, and on "转换" the cost (checked again),
  // the slot built, the pages redrawn and the barracks' view made again. "暂不" costs nothing.
  void AskBuildType(int index, HeroType tp);
  // The send-out: the hero picker for free heroes, then the dialog closes at once and the
  // barracks' view sends the slot out. `emptyTip` is the refusal without soldiers ("" for
  // none). Refused with a tip while a unit stands on the barracks' tile.
  void GoOut(int index, const std::string& emptyTip, bool tipAsNotice);
  // The recruiting toggle: stops at once while recruiting; otherwise the hero picker, then
  // recruiting with the hero. `checkFree` refuses first when no hero is free.
  void ToggleHire(int index, bool checkFree, std::function<void()> after);
  // The upgrade of a slot after the refusals: the question, then the cost paid and the work
  // started.
  void UpDot(int index, const std::string& title, const std::string& text, PopType kind, const std::string& ok,
             std::function<void()> after);
  // Stops the slot's work: no time left, level kept, nothing refunded.
  void StopWork(int index);
  // The speed-up's ad step: when watched the slot's work ends at once.
  void SpeedUp(int index, std::function<void()> after);
  // The whole barracks pulled down (nothing refunded) and the dialog closed.
  void DestroyHouse();

  // A question with its own button texts; the cancel only closes it.
  static void Ask(const std::string& title, const std::string& text, PopType kind, std::function<void()> ok,
                  const std::string& okText, const std::string& cancelText);
  // A notice titled "提示" with the button "了解".
  static void Notice(const std::string& text);

  void Awake() override;
  void OnDestroy() override;

 private:
  void BindParts();
  SoilderHouseDotData* Dot(int index) const;
  // `f` only while this dialog is still open.
  std::function<void()> WhileOpen(std::function<void()> f);
  bool partsBound_ = false;
};
