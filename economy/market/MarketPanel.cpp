/*
 * Shows one market record and runs its opening, stopping, instant earnings, upgrade and
 * demolition. Refresh stores the record in d and Redraw sets the dialog from it. Opening goes from
 * SetHeroWork, which checks wasSet, to StartWork, which may ask for a hero, and ends in OpenWith;
 * StopWork makes the same check and then asks for confirmation. Answers arrive later, so those
 * callbacks look at d again before they use it.
 */
#include "economy/market/MarketPanel.h"

#include <string>
#include <typeinfo>

#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/StateHooks.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingHooks.h"
#include "economy/market/BuidlingMarket.h"
#include "economy/market/MarketData.h"
#include "economy/production/ProducingPanelCommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using producingpanel::OnClick;
using producingpanel::SetFill;
using producingpanel::SetText;
using producingpanel::Show;

constexpr const char* kAlreadySet = "本回合已经调整过市场了";

engine::Button* ButtonOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

}  // namespace

void MarketPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void MarketPanel::BindParts() {
  // Bound once, from whichever of Awake, Init and Refresh runs first.
  if (partsBound_) return;
  partsBound_ = true;
  engine::GameObject* root = gameObject();
  head = uibind::Component<engine::Image>(root, "head");
  nameTxt = uibind::Component<engine::Text>(root, "nameTxt");
  introducitonTxt = uibind::Component<engine::Text>(root, "introducitonTxt");
  InvestBtn = uibind::Component<engine::Button>(root, "InvestBtn");
  upBtn = uibind::Component<engine::Button>(root, "upBtn");
  destroyBtn = uibind::Component<engine::Button>(root, "destroyBtn");
  isWorkGo = uibind::Object(root, "isWorkGo");
  noWorkGo = uibind::Object(root, "noWorkGo");
  progressGo = uibind::Object(root, "progressGo");
  currentGetBar = uibind::Component<engine::Image>(root, "currentGetBar");
  curentGetTxt = uibind::Component<engine::Text>(root, "curentGetTxt");
  maxGetTxt = uibind::Component<engine::Text>(root, "maxGetTxt");
}

void MarketPanel::Init(const std::any& data) {
  BindParts();
  PanelBase::Init(data);
}

void MarketPanel::Refresh(const std::any& data) {
  BindParts();
  auto building = producingpanel::AnyBuilding(data);
  auto market = std::dynamic_pointer_cast<MarketData>(building);
  // A foreign or missing record is logged by its type and leaves d and the drawn dialog unchanged.
  if (!market) {
    DevelopHelper::LogError(std::string("市场面板数据出错：") + (building ? typeid(*building).name() : data.type().name()));
    return;
  }
  d = market;
  Redraw();
}

BuidlingMarket* MarketPanel::Item() const {
  if (!d) return nullptr;
  auto* view = dynamic_cast<BuidlingMarket*>(d->Item());
  // The view counts only while its bound record is the very one shown here; otherwise the caller
  // gets null and skips the view's refresh.
  return view && view->buildingData.get() == d.get() ? view : nullptr;
}

void MarketPanel::Redraw() {
  MarketData& m = *d;
  engine::Button* stop = ButtonOf(isWorkGo);
  engine::Button* open = ButtonOf(noWorkGo);
  // Both buttons are cleared first because only the one for the current state gets a handler
  // below; the other would keep one from an earlier redraw.
  if (stop) stop->onClick.RemoveAllListeners();
  if (open) open->onClick.RemoveAllListeners();
  engine::GameObject* heroBlock = head ? head->gameObject()->parent() : nullptr;
  if (m.IsOn) {
    Show(isWorkGo, true);
    OnClick(stop, [this] { StopWork(); });
    Show(noWorkGo, false);
    Show(progressGo, true);
    SetFill(currentGetBar, m.CoinFill());
    SetText(curentGetTxt, "已产出:" + std::to_string(m.AccumulatedCoin));
    SetText(maxGetTxt, "最大容量:" + std::to_string(m.MaxAccumulatedCoin()));
    if (!m.ContainHero()) {
      Show(heroBlock, false);
    } else {
      Show(heroBlock, true);
      if (head) head->sprite = "Art/HeroPic/" + std::string(GameManager::GetHero(m.heroOnlyId)->HeroId);
    }
  } else {
    Show(progressGo, false);
    Show(isWorkGo, false);
    Show(noWorkGo, true);
    OnClick(open, [this] { SetHeroWork(); });
    // The hero block belongs to the earnings of an open market.
    Show(heroBlock, false);
  }
  SetText(nameTxt, m.Name() + "Lv:" + std::to_string(m.Lv));

  OnClick(InvestBtn, [this] { Invest(); });
  OnClick(upBtn, [this] { UpGrade(); });
  OnClick(destroyBtn, [this] { DestroyHouse(); });

  // The buttons are shown first and then hidden by state, so the order matters. An open market
  // hides upgrade and demolition but offers the video unless IsFreshDrama holds; a closed idle one
  // offers upgrade and demolition but no video. At the top level the upgrade is hidden in either
  // state.
  Show(upBtn, true);
  Show(destroyBtn, true);
  Show(InvestBtn, !GameManager::IsFreshDrama());
  if (m.IsOn) {
    Show(upBtn, false);
    Show(destroyBtn, false);
  } else if (m.State == BuildingState::Idle) {
    Show(InvestBtn, false);
  }
  if (m.Lv >= m.MaxLv()) Show(upBtn, false);
}

void MarketPanel::SetHeroWork() {
  if (!d) return;
  if (d->wasSet) {
    TipPop(kAlreadySet, "提示");
    return;
  }
  StartWork();
}

void MarketPanel::StartWork() {
  if (!d) return;
  // Without a free hero, or with no chooser installed, the market opens at once with no hero.
  if (GameManager::ContainFreeHero(GameManager::PlayerPartyId()) && BuildingHooks::openBuilderChooser) {
    // The pick opens the market with that hero; closing the chooser without a pick opens
    // nothing.
    std::weak_ptr<MarketData> weak = d;
    // The chooser may answer after the panel is gone or shows another market; the weak pointer and
    // this reference let the callback notice without keeping the record alive.
    engine::ObjectRef page(gameObject());
    BuildingHooks::openBuilderChooser(HeroSelectWokingType::work, d->Name(), "Art/buildingIcon/" + std::string(d->PrefabId),
                                      {HeroPropertyType::work}, [this, weak, page](const std::string& h) {
                                        engine::GameObject* o = page.get();
                                        auto market = weak.lock();
                                        // The page is tested first because d belongs to the panel
                                        // and may be read only while the panel exists. A panel now
                                        // on another market drops the pick.
                                        if (!o || o->destroyed() || !market || market != d) return;
                                        if (h != Const::nullHeroID)
                                          if (auto hero = GameManager::GetHero(h)) hero->LocalMid = market->Mid;
                                        OpenWith(h);
                                      });
    return;
  }
  OpenWith(Const::nullHeroID);
}

void MarketPanel::OpenWith(const std::string& heroOnlyId) {
  // Callers have checked d, and SetHeroWork has checked wasSet. OpenMarkert sets wasSet, so a
  // StopWork in the same round is refused.
  d->OpenMarkert(heroOnlyId);
  StateHooks::addPlayerEvent("markethire", 1, "0");
  Redraw();
  TipPop("成功开启此市场建筑的经营，这个建筑将每回合产生一定的税收金币", "提示");
}

void MarketPanel::StopWork() {
  if (!d) return;
  if (d->wasSet) {
    TipPop(kAlreadySet, "提示");
    return;
  }
  ChoicePop("停止经营", "是否停止这个市场的经营？如果继续，当前已经产生的收益会被领取，此后将不再产生收益。",
            producingpanel::WhileOpen(gameObject(), [this] {
              if (!d) return;
              // Release is a step of its own because StopMarket changes only IsOn and wasSet in
              // the record; it comes first so that StopMarket's rebind follows it.
              d->Release();
              d->StopMarket();
              Redraw();
              TipPop("成功停止此市场建筑的经营，这个建筑将释放掉从业居民和将领成为闲置状态，建筑也将不产生收益", "提示");
            }),
            nullptr);
}

void MarketPanel::Invest() {
  if (!d) return;
  TryPlayAd("立即征收", "看一段小广告？立即把进度拉满并获得金币收益！", producingpanel::WhileOpen(gameObject(), [this] {
              if (!d) return;
              // The coin changes before the view is refreshed, so the view is redrawn from the new
              // amount; without a view bound to this market that refresh is skipped.
              d->FastTax();
              if (BuidlingMarket* view = Item()) view->Refresh();
              Close();
            }));
}

void MarketPanel::UpGrade() {
  if (!d) return;
  producingpanel::RequestUpgrade(
      d, producingpanel::UpgradeText::BuildingIntroduction, "该性质市场建筑已经升级到最大等级",
      [this](const std::string& text, const std::string& title) { TipPop(text, title); }, [this] { Close(); });
}

void MarketPanel::DestroyHouse() {
  if (!d) return;
  auto ok = producingpanel::WhileOpen(gameObject(), [this] {
    if (!d) return;
    producingpanel::Demolish(d);
    Close();
  });
  UIManager::ShowPop(PopData(false, "确认", "再次确认是否摧毁这个建筑？", "cm", PopType::hero, std::move(ok), "摧毁", "不", nullptr));
}
