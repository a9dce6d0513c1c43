/*
 * Runs the countdown of the notebook box and sets its title and exit button. Init picks the start
 * time and clears beFind. Update then takes the frame time off the timer until it drops below
 * zero, and sets beFind to stop itself.
 */
#include "military/hero/HeroPanelNote.h"

#include "core/state/HeroData.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"

namespace {

// The cast cuts the fraction off: 12.9 gives "12s", and -0.01 gives "0s".
std::string Seconds(float t) { return std::to_string(static_cast<int>(t)) + "s"; }

}  // namespace

void HeroPanelNote::Awake() { Bind(); }

void HeroPanelNote::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* r = gameObject();
  item = uibind::Object(r, "item");
  itemContainer = uibind::Object(r, "itemContainer");
  titleTxt = uibind::Component<engine::Text>(r, "titleTxt");
  timeTxt = uibind::Component<engine::Text>(r, "timeTxt");
  exit = uibind::Component<engine::Button>(r, "exit");
}

void HeroPanelNote::Init(const HeroData& h) {
  Bind();
  engine::RowPool::HideRows(pool);
  pool.clear();
  beFind = false;
  // A whole number of seconds from 40 to 59.
  timer = static_cast<float>(engine::Random::Range(40, 60));
  lastTime = timer;
  producingpanel::SetText(titleTxt, h.HeroName() + "的私人笔记本");
  producingpanel::OnClick(exit, [this] {
    engine::RowPool::HideRows(pool);
    gameObject()->SetActive(false);
  });
}

void HeroPanelNote::Update() {
  if (beFind) return;
  if (timer > 0) {
    timer -= engine::Time::deltaTime;
    producingpanel::SetText(timeTxt, Seconds(timer));
  }
  // The step that crosses zero ends the countdown in the same frame: 0.01 less a frame of 0.02 is
  // -0.01, shown as "0s". From then on beFind makes Update return at once, until the next Init.
  if (timer < 0) {
    beFind = true;
    producingpanel::SetText(timeTxt, Seconds(timer));
  }
}

void HeroPanelNoteItem::Awake() {
  time = uibind::Component<engine::Text>(gameObject(), "time");
  content = uibind::Component<engine::Text>(gameObject(), "content");
}
