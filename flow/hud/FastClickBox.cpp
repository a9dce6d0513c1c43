/*
 * Runs the HUD box that lists either the player's totems or the player's troops and moves the
 * camera to a tapped one. The controller shows one list at a time, has it refill its rows from the
 * GameManager caches, then fits the box height to them. Both lists share HudRowList, which clones
 * rows from a hidden template and reuses them, so every row Refresh must overwrite what the row
 * showed before. The height has to be fitted after the rows are filled, because it is measured
 * from them.
 */
#include "flow/hud/FastClickBox.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/rules/HeroConfig.h"
#include "core/services/ColorConfig.h"
#include "core/services/ResourcesLoader.h"
#include "core/state/GameManager.h"
#include "core/state/HeroData.h"
#include "core/state/RecordKinds.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Text.h"
#include "flow/hud/HudHooks.h"
#include "flow/hud/WarehouseBar.h"
#include "map/camera/CameraMove.h"

namespace {

// Does nothing while there is no main camera mover.
void MoveCameraTo(Dot tile) {
  if (CameraMove* mover = CameraMove::Main()) mover->MoveTo(tile.WorldPosition());
}

// Both arrays share the size N, so a key list and a name list of different lengths do not compile.
template <size_t N>
void ReadNames(const nlohmann::json& s, const char* const (&keys)[N], std::string (&names)[N]) {
  for (size_t i = 0; i < N; ++i) uibind::Read(s, keys[i], names[i]);
}

}  // namespace

// ---- Totem rows.

void MainPageTotemListItem::Configure(const nlohmann::json& s) {
  static const char* const keys[3] = {"btn", "txt", "selectedGo"};
  ReadNames(s, keys, names_);
}

void MainPageTotemListItem::Awake() { Bind(); }

void MainPageTotemListItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  btn = uibind::Component<engine::Button>(root, names_[0]);
  if (!btn) btn = root->GetComponent<engine::Button>();
  txt = uibind::Component<engine::Text>(root, names_[1]);
  selectedGo = uibind::Object(root, names_[2]);
  // Bound once: the row sends the camera to whatever totem it shows at the time of the tap.
  if (btn) btn->onClick.AddListener([this] { OnClick(); });
}

void MainPageTotemListItem::Refresh(MapItemData& totem, bool selected) {
  Bind();
  // Only the tile is kept, not the totem, so a later tap does not depend on the totem still
  // existing.
  target = totem.TilePosition;
  if (txt) {
    txt->text = RecordKinds::TotemName(totem);
    txt->text += '(';
    // Only building records carry a level; any other totem record is shown with 0, as in
    // "name(0)".
    auto* building = dynamic_cast<MapBuildingData*>(&totem);
    txt->text += std::to_string(building ? building->Lv : 0);
    txt->text += ')';
  }
  // The mark must also be switched off here, since a reused row may have belonged to the focused
  // totem before.
  if (selectedGo && selectedGo->activeSelf() != selected) selectedGo->SetActive(selected);
}

void MainPageTotemListItem::OnClick() { MoveCameraTo(target); }

// ---- Troop rows.

void MainPageSoilderListItem::Configure(const nlohmann::json& s) {
  static const char* const keys[5] = {"img", "nameTxt", "healthBar", "outline", "btn"};
  ReadNames(s, keys, names_);
}

void MainPageSoilderListItem::Awake() { Bind(); }

void MainPageSoilderListItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  img = uibind::Component<engine::Image>(root, names_[0]);
  nameTxt = uibind::Component<engine::Text>(root, names_[1]);
  healthBar = uibind::Component<engine::Image>(root, names_[2]);
  outline = uibind::Component<engine::Image>(root, names_[3]);
  btn = uibind::Component<engine::Button>(root, names_[4]);
  if (!btn) btn = root->GetComponent<engine::Button>();
  if (btn) btn->onClick.AddListener([this] { OnClick(); });
}

// Sets the row to a troop. Health and colours are updated every time, but portrait and name only
// when the hero changes, which saves the lookups on ordinary refreshes. A null palette leaves the
// colours as they are.
void MainPageSoilderListItem::Refresh(const std::shared_ptr<MapItemData>& troop, const ColorConfig* palette) {
  Bind();
  data = troop;
  HudTroop t;
  if (!troop || !HudHooks::readTroop || !HudHooks::readTroop(*troop, t)) return;
  const std::string& onlyId = *t.heroOnlyId;
  // The flag tells a row that has shown nothing yet from one whose hero id is empty; comparing ids
  // alone would skip the first fill for an empty id.
  if (!heroShown_ || shownHero_ != onlyId) {
    heroShown_ = true;
    shownHero_ = onlyId;
    auto hero = GameManager::GetHero(onlyId);
    const std::string heroId = hero ? static_cast<const std::string&>(hero->HeroId) : std::string();
    if (img) img->sprite = ResourcesLoader::GetHeroSprite(heroId);
    auto row = KivaConfigReader::HeroConfig::Find(heroId);
    if (nameTxt) nameTxt->text = row ? row->HeroName : std::string();
  }
  if (healthBar) healthBar->fillAmount = WarehouseBar::Fill(static_cast<float>(t.current), static_cast<float>(t.max));
  if (palette) {
    const engine::Color c = palette->Get(HeroTypeName(t.type));
    if (healthBar) healthBar->color = c;
    if (outline) outline->color = c;
  }
}

void MainPageSoilderListItem::OnClick() {
  // The tile is read at the time of the tap, from the shared troop record. A row that was not
  // filled yet has no record and ignores the tap.
  if (data) MoveCameraTo(data->TilePosition);
}

// ---- Lists.

void HudRowList::Configure(const nlohmann::json& s) {
  uibind::Read(s, "item", itemName_);
  uibind::Read(s, "itemContainer", containerName_);
}

void HudRowList::Awake() { Bind(); }

void HudRowList::Bind() {
  if (bound_) return;
  bound_ = true;
  // References set before the first Bind are kept; the names are only looked up for missing ones.
  if (!item) item = uibind::Object(gameObject(), itemName_);
  if (!itemContainer) itemContainer = uibind::Object(gameObject(), containerName_);
  // The template itself must stay hidden; Row activates its clones.
  if (item) item->SetActive(false);
  // Scrolling the list never pans the map.
  engine::ScrollRect* scroll = gameObject()->GetComponent<engine::ScrollRect>();
  if (!scroll) scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
  if (scroll) {
    scroll->onBeginDrag.AddListener([] { GameManager::alllowCameraMove = false; });
    scroll->onEndDrag.AddListener([] { GameManager::alllowCameraMove = true; });
  }
}

// The height the rows want at the given width, or 0 without a container. FitHeight uses it to size
// the box.
float HudRowList::RowsHeight(float width) {
  Bind();
  return itemContainer ? engine::PreferredSize(*itemContainer, width).y : 0.0f;
}

// Returns row i, active, making it if needed. Ask for rows in order from 0: a new row is appended
// at the end of the pool, so skipping an index would put it in the wrong place. Null means there
// is no template or the clone failed.
engine::GameObject* HudRowList::Row(int i) {
  Bind();
  engine::GameObject* row = i < static_cast<int>(_pool.size()) ? _pool[i].get() : nullptr;
  if (!row) {
    if (!item) return nullptr;
    row = engine::Templates::Clone(item, itemContainer ? itemContainer : item->parent());
    if (!row) return nullptr;
    // An entry whose object is gone is replaced in its own place, so the rows after it keep their
    // index.
    if (i < static_cast<int>(_pool.size())) _pool[i] = row;
    else _pool.push_back(row);
  }
  if (!row->activeSelf()) row->SetActive(true);
  return row;
}

// Hides the rows from index n on and keeps them for reuse. With five pooled rows and n = 3, rows 3
// and 4 are hidden.
void HudRowList::ShowOnly(int n) {
  shown_ = n;
  for (size_t i = n; i < _pool.size(); ++i)
    if (engine::GameObject* row = _pool[i].get(); row && row->activeSelf()) row->SetActive(false);
}

// Refills the list with the player's totems and marks the one the camera focuses on. Without a
// running game n stays 0 and every row is hidden.
void MainpageTotemList::Refresh() {
  int n = 0;
  if (GameManager::pdata) {
    const std::string me = GameManager::PlayerPartyId();
    const int focus = GameManager::CurrentCameraFocusTotemMid();
    GameManager::TotemCache.ForEach([&](int mid, const GameManager::TotemPtr& totem) {
      if (!totem || totem->PartyId() != me) return;
      // The count goes up only after a row was obtained, so the rows in use are always 0 to n - 1,
      // as ShowOnly expects.
      engine::GameObject* row = Row(n);
      if (!row) return;
      ++n;
      if (auto* r = row->GetComponent<MainPageTotemListItem>()) r->Refresh(*totem, mid == focus);
    });
  }
  ShowOnly(n);
}

void MainpageSoilderList::Refresh() {
  int n = 0;
  if (GameManager::pdata && HudHooks::readTroop) {
    // Loaded once for the whole refresh. The rows get a pointer to this local and use it only
    // during their own Refresh.
    ColorConfig palette;
    const bool colours = ColorConfig::LoadPalette(palette);
    const std::string me = GameManager::PlayerPartyId();
    HudTroop t;
    GameManager::AllMovementDataByDotCache.ForEach([&](const Dot&, const GameManager::ItemPtr& unit) {
      // Discarded units are dropped before the hook reads them; units the hook cannot read as
      // troops, and those of other parties, get no row.
      if (!unit || unit->IsGarbage || !HudHooks::readTroop(*unit, t) || unit->PartyId() != me) return;
      engine::GameObject* row = Row(n);
      if (!row) return;
      ++n;
      if (auto* r = row->GetComponent<MainPageSoilderListItem>()) r->Refresh(unit, colours ? &palette : nullptr);
    });
  }
  ShowOnly(n);
}

// ---- The box.

void FastClickBoxController::Configure(const nlohmann::json& s) {
  static const char* const keys[3] = {"soilderList", "totemList", "switchBtn"};
  ReadNames(s, keys, names_);
  uibind::Read(s, "maxHeight", maxHeight);
}

void FastClickBoxController::Awake() { Bind(); }

void FastClickBoxController::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  soilderList = uibind::Component<MainpageSoilderList>(root, names_[0]);
  totemList = uibind::Component<MainpageTotemList>(root, names_[1]);
  switchBtn = uibind::Component<engine::Button>(root, names_[2]);
  // Without a positive setting, the limit is the height the box was designed with. It must be read
  // before FitHeight first changes that height, which is why FitHeight calls Bind first.
  if (auto* rt = root->GetComponent<engine::RectTransform>(); rt && maxHeight <= 0) maxHeight = rt->sizeDelta.y;
}

// Sizes the box to the open list, up to maxHeight. For example, a box of 400 with a list area of
// 340 has 60 around the list; rows of 100 make it 160, while rows of 500 would need 560 and are
// held at a limit of 400.
void FastClickBoxController::FitHeight() {
  Bind();
  auto* box = gameObject()->GetComponent<engine::RectTransform>();
  HudRowList* list = func == FastFunction::totem ? static_cast<HudRowList*>(totemList) : soilderList;
  // A box stretched over its parent's height keeps the height its anchors give it.
  if (!box || !list || box->anchorMin.y != box->anchorMax.y || maxHeight <= 0) return;
  const auto* listRt = list->gameObject()->GetComponent<engine::RectTransform>();
  if (!listRt) return;
  // The part of the box above and below the list (its switch button) stays as it is.
  const float height = box->sizeDelta.y;
  // The list's rectangle is worked out for the current box size, so the fixed part is measured
  // before the height changes.
  const engine::Rect listRect = listRt->LayoutIn({0, 0, box->sizeDelta.x, height});
  const float chrome = std::max(0.0f, height - listRect.h);
  const float need = chrome + list->RowsHeight(listRect.w);
  // The lower bound is itself capped at maxHeight, because std::clamp requires the lower bound not
  // to exceed the upper one.
  box->sizeDelta.y = std::clamp(need, std::min(chrome, maxHeight), maxHeight);
}

void FastClickBoxController::Open() {
  Bind();
  if (switchBtn) {
    // Opening twice must not leave two listeners: one tap would then switch the list and switch it
    // straight back.
    switchBtn->onClick.RemoveAllListeners();
    switchBtn->onClick.AddListener([this] { OnSwitch(); });
  }
  OpenTotemList();
}

void FastClickBoxController::OpenTotemList() {
  Bind();
  func = FastFunction::totem;
  if (totemList) {
    totemList->gameObject()->SetActive(true);
    totemList->Refresh();
  }
  if (soilderList) soilderList->gameObject()->SetActive(false);
  // Comes last, since it measures the list selected by func with its new rows.
  FitHeight();
}

void FastClickBoxController::OpenSoilderList() {
  Bind();
  func = FastFunction::soilder;
  if (totemList) totemList->gameObject()->SetActive(false);
  if (soilderList) {
    soilderList->gameObject()->SetActive(true);
    soilderList->Refresh();
  }
  FitHeight();
}

void FastClickBoxController::OnSwitch() {
  if (func == FastFunction::soilder) OpenTotemList();
  else OpenSoilderList();
}

// Updates only the open list; the hidden one is refilled when it is switched to.
void FastClickBoxController::Refresh() {
  Bind();
  if (func == FastFunction::totem) {
    if (totemList) totemList->Refresh();
  } else if (soilderList) {
    soilderList->Refresh();
  }
  FitHeight();
}
