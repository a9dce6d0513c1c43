/*
 * Binds the parts of the interaction and enemy camp dialogs and writes the troop bar's fixed
 * texts. The two dialogs look their parts up in Awake, so those fields are null before it. The
 * troop bar also binds on its first Refresh and so can be filled before Awake.
 */
#include "tribes/trade/LeftoverPanels.h"

#include "core/ui/AssetLister.h"
#include "tribes/ai/AbandonedRecords.h"
#include "core/ui/UiBind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void InteractPanel::Awake() {
  PanelBase::Awake();
  engine::GameObject* root = gameObject();
  title = uibind::Component<engine::Text>(root, "title");
  goodNum = uibind::Component<engine::Text>(root, "goodNum");
  targetGood = uibind::Component<engine::Image>(root, "targetGood");
  funcBtn = uibind::Component<engine::Button>(root, "funcBtn");
  selectGood = uibind::Component<engine::Image>(root, "selectGood");
  slider = uibind::Component<engine::Slider>(root, "slider");
  enemyImg = uibind::Component<engine::Image>(root, "enemyImg");
  enemyName = uibind::Component<engine::Text>(root, "enemyName");
  enemyContent = uibind::Component<engine::Text>(root, "enemyContent");
}

void EnemySoilderBarBox::Awake() { Bind(); }

void EnemySoilderBarBox::Bind() {
  // Both Awake and Refresh come here; the flag keeps the lookup to one run.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  txt = uibind::Component<engine::Text>(root, "txt");
  numTxt = uibind::Component<engine::Text>(root, "numTxt");
  bar = uibind::Component<engine::Image>(root, "bar");
}

// The index is printed as given, with no 1 added: index 0 reads "敌人队列0" with "0人" below an empty
// bar.
void EnemySoilderBarBox::Refresh(int index, const std::vector<std::shared_ptr<HeroData>>& hds) {
  Bind();
  // The queue's heroes are not counted: the head count stays 0.
  (void)hds;
  const int count = 0;
  if (txt) txt->text = "敌人队列" + std::to_string(index);
  if (numTxt) numTxt->text = std::to_string(count) + "人";
  if (bar) bar->fillAmount = 0;
}

void EnemyPanel::Awake() {
  PanelBase::Awake();
  engine::GameObject* root = gameObject();
  atkBtn = uibind::Component<engine::Button>(root, "atkBtn");
  interactBtn = uibind::Component<engine::Button>(root, "interactBtn");
  lookBtn = uibind::Component<engine::Button>(root, "lookBtn");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  introduction = uibind::Component<engine::Text>(root, "introduction");
  hp = uibind::Component<engine::Text>(root, "hp");
  img = uibind::Component<engine::Image>(root, "img");
  hpBar = uibind::Component<engine::Image>(root, "hpBar");
  asset = uibind::Component<AssetLister>(root, "asset");
  box = uibind::Component<EnemySoilderBarBox>(root, "box");
  boxContainer = uibind::Object(root, "boxContainer");
  nullBox = uibind::Object(root, "nullBox");
}

// The cast matches only a shared_ptr to SmallEnemyData. An empty argument or another type keeps
// the earlier record, while a null pointer of the right type replaces it.
void EnemyPanel::Refresh(const std::any& d) {
  if (const auto* p = std::any_cast<std::shared_ptr<SmallEnemyData>>(&d)) data = *p;
}
