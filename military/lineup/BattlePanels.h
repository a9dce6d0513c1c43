#pragma once
// The battle scene's dialogs of the old battle mode: the result dialog, the countdown before a
// battle and the battle title. No game path opens them; they keep their small behaviours.
//
// BattleOverPanel ({"type": "BattleOverPanel", ...}): parts "okBtn", "meNameTxt",
// "enemyNameTxt", "meHpTxt", "enemyHpTxt", "meHpBar", "enemyHpBar" (filled images), the
// icons below "meIcons" and "enemyIcons" (LineupHeroIcon), plus the panel frame's row
// template and container for the log lines (a Text on the row or its child "txt").
// BattleReadyPanel: parts "txt", "btn". BattleTitleAnimation: part "contentTxt".
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelBase.h"
#include "military/lineup/BattleModeRecords.h"

class LineupHeroIcon;
namespace engine {
class Image;
class Text;
}  // namespace engine

// What the battle title shows and what runs when it has been shown for `time` seconds.
struct TitleAnimationData {
  std::string content;
  std::function<void()> onComplete;
  float time = 0;
};

// The battle scene's controller: fields only, and no scene makes one.
class BattleManager : public engine::Behaviour {
 public:
  static inline BattleManager* Instance = nullptr;
  bool allowedClickCardCameraMove = false;
  std::shared_ptr<TotalBattleData> totalData;
  std::shared_ptr<BattleData> data;
  engine::GameObject* readyPanel = nullptr;
  std::vector<engine::GameObject*> dots;
  engine::GameObject* ui = nullptr;
  engine::GameObject* titleAnimItem = nullptr;
  engine::GameObject* titleAnimItemContainer = nullptr;
  engine::GameObject* roundAnimItem = nullptr;
  engine::GameObject* roundAnimItemContainer = nullptr;
  int allMeSoilderNum = 0;
  int allEnemySoilderNum = 0;

  bool IsGameOver() const { return isGameOver; }
  void IsGameOver(bool v) { isGameOver = v; }
  bool IsAllGameOver() const { return isAllGameOver; }
  void IsAllGameOver(bool v) { isAllGameOver = v; }

  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  bool isGameOver = false;
  bool isAllGameOver = false;
};

class BattleOverPanel : public PanelBase {
 public:
  engine::Button* okBtn = nullptr;
  engine::Text* meNameTxt = nullptr;
  engine::Text* enemyNameTxt = nullptr;
  engine::Text* meHpTxt = nullptr;
  engine::Text* enemyHpTxt = nullptr;
  engine::Image* meHpBar = nullptr;
  engine::Image* enemyHpBar = nullptr;
  std::vector<LineupHeroIcon*> meIcons;
  std::vector<LineupHeroIcon*> enemyIcons;
  std::shared_ptr<BattleOverData> d;

  // `data`: a shared BattleOverData.
  void Init(const std::any& data) override;
  void LoadMsgs();
  void LoadUi();
  void LoadIcons() {}
  // The icon of that list at (x, y), the last one when several match; null for none.
  LineupHeroIcon* GetIcon(int x, int y, bool isMe) const;
  // Back to the map once the whole battle is over; otherwise to the battle choice.
  void OnCloseBtnClick();

  // The colour of a log line: 1 red, 2 blue, 3 black (others keep the row's colour).
  static bool LineColor(int color, engine::Color& out);

  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

class BattleReadyPanel : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  engine::Button* btn = nullptr;
  std::function<void()> callback;
  float timer = 0;
  float targetTime = 0;
  bool startTimer = false;

  // Counts `time` seconds down, then starts the battle; the button starts it at once.
  void Init(float time, std::function<void()> ac);
  void Update() override;
  void StartBattle();

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
};

class BattleTitleAnimation : public engine::Behaviour {
 public:
  engine::Text* contentTxt = nullptr;
  std::function<void()> onComplete;

  void Init(const TitleAnimationData& d);
  // Runs the callback and removes the title.
  void OnComplete();

  void Awake() override;
};
