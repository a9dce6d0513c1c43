/*
 * Drives a small day-by-day simulation on UI rows. AddBuilding clones a row from the hidden
 * template, gives it the record and lists it; the next button then steps each listed row and
 * redraws the goods from currentGoods through a pool of reusable rows. Awake has to run before
 * AddBuilding, since it finds the templates and empties the lists. Building rows reach the sandbox
 * through the static Instance, which is how a press on a row opens the seed panel.
 */
#include "editor/testscenes/TestAssetAdd.h"

#include "core/rules/MapItemConfig.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

void TestSeedPanel::Awake() {
  engine::GameObject* root = gameObject();
  item = root->FindComponent<engine::Button>("item");
  exit = root->FindComponent<engine::Button>("exit");
  container = root->Find("container");
  // Closing the panel is the one thing it does.
  if (exit) exit->onClick.AddListener([root] { root->SetActive(false); });
}

void TestAssetAddBuildingItem::Awake() {
  engine::GameObject* root = gameObject();
  // Each lookup runs only while its field is null, so the repeated calls from Refresh keep the
  // parts already found or assigned.
  if (!img) img = root->FindComponent<engine::Image>("img");
  if (!workImg) workImg = root->FindComponent<engine::Image>("workImg");
  if (!btn) btn = root->GetComponent<engine::Button>();
  if (!nameTxt) nameTxt = root->FindComponent<engine::Text>("nameTxt");
  if (!lvTxt) lvTxt = root->FindComponent<engine::Text>("lvTxt");
  if (!WorkTxt) WorkTxt = root->FindComponent<engine::Text>("WorkTxt");
}

void TestAssetAddBuildingItem::Init(std::shared_ptr<MapBuildingData> d) {
  md = std::move(d);
  Refresh();
}

void TestAssetAddBuildingItem::Refresh() {
  // AddBuilding calls Init before it activates the row, so the parts are looked up here instead of
  // counting on the engine having run Awake.
  Awake();
  if (!md) return;
  if (img) img->sprite = "Art/buildingIcon/" + std::string(md->PrefabId);
  // Cleared first, so a row whose workId has become empty does not keep the old picture and
  // countdown.
  if (workImg) workImg->sprite.clear();
  if (WorkTxt) WorkTxt->text.clear();
  if (!workId.empty()) {
    if (workImg) workImg->sprite = "Art/goods/" + workId;
    if (WorkTxt) WorkTxt->text = std::to_string(time) + "天";
  }
  // The record may have no information; the prefab id then stands in for the name.
  auto info = md->Information();
  if (nameTxt) nameTxt->text = info ? info->Name : std::string(md->PrefabId);
  if (lvTxt) lvTxt->text = std::to_string(md->Lv);
  if (btn) {
    // Refresh runs many times per row. Without the removal every call would add a listener, and
    // one press would open several panels.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] {
      auto i = md ? md->Information() : nullptr;
      if (TestAssetAdd::Instance && md) TestAssetAdd::Instance->OpenSeed(i ? static_cast<int>(i->Type) : 0, md->Mid);
    });
  }
}

void TestAssetAddBuildingItem::Next() {
  if (!workId.empty()) {
    // The countdown wraps: with allTime 3 it shows 3, 2, 1 and then 3 again, because reaching 0
    // reloads it before the redraw.
    --time;
    if (time <= 0) time = allTime;
  }
  Refresh();
}

void TestAssetAdd::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  seedGo = engine::uijson::ReadString(s, "seedGo", seedGo);
}

void TestAssetAdd::Awake() {
  Instance = this;
  engine::GameObject* root = gameObject();
  days = root->FindComponent<engine::Text>("days");
  nextBtn = root->FindComponent<engine::Button>("nextBtn");
  item = root->Find("item");
  buildingItem = root->Find("buildingItem");
  selectContainer = root->Find("selectContainer");
  goodsContainer = root->Find("goodsContainer");
  buildingContainer = root->Find("buildingContainer");
  // The templates stay hidden, so whoever clones one must activate the copy, as AddBuilding and
  // ShowGoods do.
  for (engine::GameObject* t : {item, buildingItem})
    if (t) t->SetActive(false);
  if (nextBtn) {
    nextBtn->onClick.RemoveAllListeners();
    nextBtn->onClick.AddListener([this] { Next(); });
  }
  currentBuildings.clear();
  currentGoods.clear();
  pool.clear();
}

void TestAssetAdd::OnDestroy() {
  // A newer instance may have taken over Instance in its Awake; the check keeps the old one from
  // clearing it.
  if (Instance == this) Instance = nullptr;
}

void TestAssetAdd::AddBuilding(std::shared_ptr<MapBuildingData> d) {
  if (!d || !buildingItem) return;
  auto info = d->Information();
  // The record is shared with the caller, who therefore sees the new Mid and Lv as well.
  d->Mid = GameManager::GetMid(info ? info->Type : BuildingType::UnFilish);
  ++idNum;
  d->Lv = 1;
  engine::GameObject* row = engine::Templates::Clone(buildingItem, buildingContainer ? buildingContainer : gameObject());
  if (!row) return;
  auto* building = row->GetComponent<TestAssetAddBuildingItem>();
  if (!building) return;
  building->Init(d);
  row->SetActive(true);
  currentBuildings.push_back(building);
  for (TestAssetAddBuildingItem* b : currentBuildings) b->Refresh();
}

void TestAssetAdd::Next() {
  for (TestAssetAddBuildingItem* b : currentBuildings) b->Next();
  ShowGoods();
  ++day;
  if (days) days->text = std::to_string(day) + " day";
}

void TestAssetAdd::ShowGoods() {
  // Being inactive marks a pooled row as free. With three rows in the pool and two goods, two are
  // switched on again and the third stays hidden.
  for (TestUiItem* i : pool) i->gameObject()->SetActive(false);
  for (const GoodsData& g : currentGoods) {
    TestUiItem* row = nullptr;
    for (TestUiItem* i : pool)
      if (!i->gameObject()->activeSelf()) {
        row = i;
        break;
      }
    if (!row) {
      if (!item) return;
      engine::GameObject* o = engine::Templates::Clone(item, goodsContainer ? goodsContainer : gameObject());
      row = o ? o->GetComponent<TestUiItem>() : nullptr;
      if (!row) return;
      pool.push_back(row);
    }
    row->gameObject()->SetActive(true);
    row->Init(std::to_string(g.Count), "Art/goods/" + g.GoodsId);
  }
}

void TestAssetAdd::AddGood(const std::string& id, int num) {
  // Keeps one entry per goods id: adding 5 to a count of 3 gives 8. The visible rows follow at the
  // next ShowGoods.
  for (GoodsData& g : currentGoods)
    if (g.GoodsId == id) {
      g.Count += num;
      return;
    }
  currentGoods.emplace_back(id, num);
}

TestAssetAddBuildingItem* TestAssetAdd::GetItem(int mid) const {
  for (TestAssetAddBuildingItem* b : currentBuildings)
    if (b->md && b->md->Mid == mid) return b;
  return nullptr;
}

void TestAssetAdd::OpenSeed(int, int) {
  if (engine::GameObject* panel = engine::Templates::Instantiate(seedGo, gameObject())) panel->SetActive(true);
}
