/*
 * Fills the exploration dialog with a row per configured chest and runs an exploration when a
 * row's button is pressed. Refresh rebuilds the title and the rows from the game state; a press
 * goes to SearchManager::Explore, then shows either the refusal or the reward, and after a reward
 * calls Refresh again so that tries and pity bars are current. Rows reach the dialog through
 * ChestingPanel::Instance, which Init sets and OnDestroy clears.
 */
#include "economy/search/ChestingPanel.h"

#include <nlohmann/json.hpp>

#include "core/rules/ChestConfig.h"
#include "core/rules/ConfigReader.h"
#include "core/services/ResourcesLoader.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StateHooks.h"
#include "core/ui/IconAndText.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiBind.h"
#include "economy/production/ProducingPanelCommon.h"
#include "economy/search/SearchManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

namespace {

// Every letter "r" of a chest's name breaks the line there.
std::string WithLineBreaks(std::string name) {
  // Works on a by-value copy, so the configured name stays as it is. "abrcd" becomes "ab" above
  // "cd"; a name with an ordinary "r" in it is split there as well.
  for (char& c : name)
    if (c == 'r') c = '\n';
  return name;
}

}  // namespace

// ---- The dialog

void ChestingPanel::Configure(const nlohmann::json& s) {
  PanelBase::Configure(s);
  // Has to be read before the first BindParts, which looks the title up by this name and then
  // never again.
  uibind::Read(s, "title", titleName_);
}

void ChestingPanel::Awake() {
  PanelBase::Awake();
  BindParts();
}

void ChestingPanel::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  title = uibind::Component<engine::Text>(gameObject(), titleName_);
}

void ChestingPanel::OnDestroy() {
  // Cleared only by the dialog that owns it: a newer one may have taken Instance over before this
  // one is destroyed.
  if (Instance == this) Instance = nullptr;
  PanelBase::OnDestroy();
}

void ChestingPanel::Init(const std::any& data) {
  // Set ahead of the base Init, so code reached from there already finds the dialog.
  Instance = this;
  BindParts();
  PanelBase::Init(data);
}

void ChestingPanel::Refresh(const std::any& data) {
  PanelBase::Refresh(data);
  BindParts();
  // Without player data the title shows 0 tries.
  const int tries = GameManager::pdata ? GameManager::pdata->SearchingLastTime : 0;
  producingpanel::SetText(title, producingpanel::Format("探索(剩余{0}次)", {std::to_string(tries)}));
  ClearPool();
  // Read once for all rows: each button pays from the totem focused at this refresh, even if the
  // focus moves afterwards.
  const int totem = GameManager::CurrentCameraFocusTotemMid();
  for (const auto& cfg : KivaConfigReader::ConfigReader::Get<KivaConfigReader::ChestConfig>()) {
    engine::GameObject* row = GetItem();
    auto* item = row ? row->GetComponent<ChestingPanelItem>() : nullptr;
    // A missing row or a template without ChestingPanelItem ends the list, as the next chest would
    // use the same template.
    if (!item) break;
    // Rows are named by their chest, so each has a path.
    row->name = cfg->ChestID;
    item->Refresh(*cfg, totem);
  }
}

// ---- One chest

void ChestingPanelItem::Configure(const nlohmann::json& s) {
  uibind::Read(s, "bar", barName_);
  uibind::Read(s, "btn", btnName_);
  uibind::Read(s, "iat", iatName_);
  uibind::Read(s, "nameTxt", nameTxtName_);
  uibind::Read(s, "pics", picNames_);
  cNo = engine::uijson::ReadColor(s, "cNo", cNo);
  cHero = engine::uijson::ReadColor(s, "cHero", cHero);
  cWeapon = engine::uijson::ReadColor(s, "cWeapon", cWeapon);
}

void ChestingPanelItem::Awake() { Bind(); }

void ChestingPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  bar = uibind::Component<engine::Image>(root, barName_);
  btn = uibind::Component<engine::Button>(root, btnName_);
  iat = uibind::Component<IconAndText>(root, iatName_);
  nameTxt = uibind::Component<engine::Text>(root, nameTxtName_);
  pics.clear();
  // Names that lead to no graphic are left out, so pics holds no null and ShowFace can tint
  // without checking.
  for (const std::string& n : picNames_)
    if (auto* g = uibind::Component<engine::Graphic>(root, n)) pics.push_back(g);
}

engine::Color ChestingPanelItem::FaceColor(int chestType) const {
  switch (chestType) {
    case 3:
      return cWeapon;
    case 2:
      return cHero;
    case 1:
      return cNo;
    default:
      return engine::Color::Black();
  }
}

void ChestingPanelItem::Refresh(const KivaConfigReader::ChestConfig& cfg, int totemMid) {
  Bind();
  ShowFace(cfg);
  if (iat) iat->Init(ResourcesLoader::GetGoodsSprite(cfg.Need.id), std::to_string(cfg.Need.count), cfg.Need.id);
  // The row keeps its own copy: the table may be read again while the dialog is open.
  const KivaConfigReader::ChestConfig row = cfg;
  producingpanel::OnClick(btn, [this, row, totemMid] { OnClick(row.ChestID, totemMid, row); });
}

void ChestingPanelItem::ShowFace(const KivaConfigReader::ChestConfig& cfg) {
  // ShowFace can be called without Refresh, so it binds for itself; a repeated call costs only the
  // flag test.
  Bind();
  producingpanel::SetText(nameTxt, WithLineBreaks(cfg.ChestName));
  const int max = SearchManager::GetMaxValue(cfg.ChestID);
  // A chest without a threshold shows an empty bar (every draw of it is a pity draw).
  const float fill = max > 0 ? static_cast<float>(SearchManager::Counter(cfg.ChestID)) / static_cast<float>(max) : 0.0f;
  producingpanel::SetFill(bar, fill);
  const engine::Color face = FaceColor(cfg.ChestType);
  for (engine::Graphic* g : pics) g->color = face;
}

// The id comes from `cid` and the cost from `cfg`: the copy joins the two for Explore, which
// counts and draws by the id.
void ChestingPanelItem::OnClick(const std::string& cid, int totemLv, const KivaConfigReader::ChestConfig& cfg) {
  SingleReward reward;
  KivaConfigReader::ChestConfig chest = cfg;
  chest.ChestID = cid;
  const SearchManager::Result r = SearchManager::Explore(chest, totemLv, reward);
  // A refused exploration has changed nothing, so the tip is enough and the dialog needs no
  // refresh.
  if (r != SearchManager::Result::Done) {
    UIManager::ShowPop(Util::GetReporterPopData(SearchManager::RefusalText(r), true, "提示"));
    return;
  }
  // The pop-up shows the row's amount, whatever the kind.
  UIManager::ShowRewardPop({reward});
  // Rebuilds the rows, this one included, and gives their buttons new handlers. `cid` and `cfg`
  // may refer to data held by the handler now running, so they must not be read after this call.
  if (ChestingPanel::Instance) ChestingPanel::Instance->Refresh(std::any());
  StateHooks::refreshLocationPanel();
}
