/*
 * Runs the open and close cycle of a page that is reused instead of destroyed. Configure stores
 * names, Bind turns them into objects once, and Open and Close can then alternate any number of
 * times. Rows come from a pool that Close hides, and pop-ups are passed on to UiPops with the
 * page's reporter.
 */
#include "core/ui/PageBase.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/ui/UiBind.h"
#include "core/ui/UiPops.h"
#include "engine/Template.h"
#include "engine/ui/RowPool.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"

namespace {
constexpr float kHideDelay = 0.5f;
}

void PageBase::Configure(const nlohmann::json& s) {
  uibind::Read(s, "itemPrefab", itemPrefabName_);
  uibind::Read(s, "itemContainer", itemContainerName_);
  uibind::Read(s, "exitBtn", exitBtnName_);
  uibind::Read(s, "anims", animNames_);
}

void PageBase::Awake() { Bind(); }

void PageBase::Bind() {
  // Awake, Open, Close and GetItem all come through here, so whichever runs first does the lookup.
  // A name not found then is not searched for again.
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  if (!itemPrefab) itemPrefab = uibind::Object(root, itemPrefabName_);
  if (!itemContainer) itemContainer = uibind::Object(root, itemContainerName_);
  if (!exitBtn) exitBtn = uibind::Component<engine::Button>(root, exitBtnName_);
  if (anims.empty()) anims = uibind::Anims(root, animNames_);
}

void PageBase::Open(const std::any&) {
  Bind();
  if (exitBtn) {
    // The page outlives its closing, so without this a second Open would leave two listeners and
    // one click would call Close twice.
    exitBtn->onClick.RemoveAllListeners();
    exitBtn->onClick.AddListener([this] { Close(); });
  }
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  engine::TweenAnimation::Restart(anims);
}

void PageBase::Close() {
  Bind();
  if (!anims.empty()) {
    engine::TweenAnimation::PlayBackwards(anims);
    // A delayed call: a page opened again within the delay is still hidden by it.
    Invoke([this] { SetFalsePage(); }, kHideDelay);
  } else {
    SetFalsePage();
  }
  // Runs in both branches, so the rows vanish at once even while the page is still animating.
  ClearPool();
}

void PageBase::SetFalsePage() { gameObject()->SetActive(false); }

engine::GameObject* PageBase::GetItem() {
  Bind();
  // Hidden rows are reused in pool order before any new row is made; the row template inside
  // the page is hidden first.
  engine::GameObject* row = engine::RowPool::TakeRow(itemList, itemPrefab.get(), itemContainer.get(), true);
  // Reports just the missing template; the caller gets null in any case where no row could be
  // taken.
  if (!row && !itemPrefab.get())
    DevelopHelper::LogError("a page's list has no row template: " + gameObject()->name);
  return row;
}

void PageBase::ClearPool() { engine::RowPool::HideRows(itemList); }

void PageBase::TipPop(const std::string& str, const std::string& title) { UiPops::TipPop(str, title, Reporter); }

void PageBase::ChoicePop(const std::string& title, const std::string& content, std::function<void()> okAction,
                         std::function<void()> cacelAction) {
  UiPops::ChoicePop(title, content, std::move(okAction), std::move(cacelAction), Reporter);
}

void PageBase::TitlePop(const std::string& str) { Util::TitlePop(str); }

void PageBase::TryPlayAd(const std::string& title, const std::string& content, std::function<void()> Call) {
  UiPops::TryPlayAd(title, content, std::move(Call), Reporter);
}
