/*
 * Fills one row of the build menu from a building record. Init looks up the parts, sets picture
 * and name, lists the cost, and then either leaves the row to Lock or makes its toggle open the
 * kind's detail in BuildingPanel. Rows are reused, so whatever Lock changes, Init sets back for an
 * open kind. The cost entries come from the row's own pool, which ShowNeed hides and fills again
 * on each call.
 */
#include "economy/building/BuildingPanelItem.h"

#include <nlohmann/json.hpp>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/BuildingInfoConfig.h"
#include "core/rules/Const.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/ui/IconAndText.h"
#include "core/ui/UiBind.h"
#include "economy/building/BuildingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// A row has room for four cost entries.
constexpr std::size_t kRowCostRoom = 4;

}  // namespace

// The keys stand in the order of names_, and Bind picks names by the same index, so a new part has
// to be added in all three places. Names read after the first Bind have no effect.
void BuildingPanelItem::Configure(const nlohmann::json& s) {
  const char* keys[9] = {"txt", "numTxt", "lockTxt", "btn", "img", "iat", "iatContainer", "lockGo", "nameGo"};
  for (int i = 0; i < 9; ++i) uibind::Read(s, keys[i], names_[i]);
  uibind::Read(s, "newDot", newDotName_);
}

void BuildingPanelItem::Awake() { Bind(); }

// Init, Lock and ShowNeed call this too, so a row can be filled before Awake has run; the flag
// keeps the lookup to one pass.
void BuildingPanelItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  txt = uibind::Component<engine::Text>(root, names_[0]);
  numTxt = uibind::Component<engine::Text>(root, names_[1]);
  lockTxt = uibind::Component<engine::Text>(root, names_[2]);
  btn = uibind::Component<engine::Toggle>(root, names_[3]);
  img = uibind::Component<engine::Image>(root, names_[4]);
  iat = uibind::Object(root, names_[5]);
  iatContainer = uibind::Object(root, names_[6]);
  lockGo = uibind::Object(root, names_[7]);
  nameGo = uibind::Object(root, names_[8]);
  newDot = uibind::Object(root, newDotName_);
}

void BuildingPanelItem::Init(const std::shared_ptr<MapBuildingData>& d) {
  Bind();
  data = d;
  if (img) {
    img->sprite = std::string(Const::buildingIconPath) + d->PrefabId;
    // Undoes the dark tint that Lock leaves on a reused row.
    img->color = engine::Color::White();
  }
  if (txt) txt->text = d->Name();
  if (btn) {
    // A reused row starts unselected.
    btn->onValueChanged.RemoveAllListeners();
    btn->SetIsOnWithoutNotify(false);
  }
  ShowNeed(*d);
  if (BuildingPanel::IsLocked(*d)) {
    Lock();
    ShowNeed(*d);
    return;
  }
  if (lockGo) lockGo->SetActive(false);
  if (nameGo) nameGo->SetActive(true);
  if (btn) {
    btn->interactable = true;
    // The listener holds the record, not the row. The toggle also reports being switched off,
    // which must not open a detail.
    btn->onValueChanged.AddListener([d](bool on) {
      if (!on || !BuildingPanel::Instance) return;
      BuildingPanel::Instance->ShowDetail(d);
      SoundManager::Efm(EfmType::Click);
    });
  }
  if (newDot) newDot->SetActive(false);
}

void BuildingPanelItem::Lock() {
  Bind();
  if (btn) {
    btn->onValueChanged.RemoveAllListeners();
    btn->interactable = false;
  }
  if (numTxt) numTxt->text = "?/?";
  if (lockTxt && data) {
    // Without a config row the text names level 0.
    auto row = data->BuildConfig();
    const int lv = row ? row->MiniumTotemLv : 0;
    lockTxt->text = "【" + data->Name() + "】\n图腾" + std::to_string(lv) + "级解锁";
  }
  if (nameGo) nameGo->SetActive(false);
  if (img) img->color = engine::Color{0, 0, 0, 0.4f};
  if (lockGo) lockGo->SetActive(true);
}

void BuildingPanelItem::ShowNeed(const MapBuildingData& d) {
  Bind();
  // Hidden before the config check, so a record without a row shows no cost left from an earlier
  // fill.
  engine::RowPool::HideRows(_pools);
  auto row = d.BuildConfig();
  if (!row) return;
  // A copy, as the entries added below must not reach the config row's own list.
  std::vector<SingleReward> list;
  if (!BuildingPanel::IsFreeHere(d)) list = row->Needs;
  // Three goods leave room for the workers but not for the action points; a free building shows
  // just these two.
  if (list.size() < kRowCostRoom) list.emplace_back(Const::PopulationRewardString, row->People, 0);
  if (list.size() < kRowCostRoom) list.emplace_back(Const::ActiveRewardString, row->ActiveValue, 0);
  const int totem = GameManager::CurrentCameraFocusTotemMid();
  for (const SingleReward& need : list) {
    IconAndText* cost = BuildingPanel::TakeCostRow(_pools, iat, iatContainer);
    if (!cost) continue;
    cost->Init(Util::GetSingleRewardTexture(need.id, need.specialMono), Util::GetNumStr(need.count), need.id);
    if (!GameTribeAssetManager::EnoughGoodsInTotem(totem, need)) cost->Red();
  }
}
