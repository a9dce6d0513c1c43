/*
 * Edits the goods of one warehouse through two lists: the stacks it holds, and the table's goods
 * it does not hold yet. Open stores the warehouse and fills both lists. A click on a held stack
 * makes it CurrentGoods and ties the count field and delete button to it, while a click in the
 * catalogue moves that goods into the warehouse and rebuilds both lists. Stacks are shared
 * pointers, so a typed count changes the warehouse's own object.
 */
#include "editor/panels/GameEditorWarehousePanel.h"

#include <algorithm>
#include <any>
#include <vector>

#include "core/goods/GoodsData.h"
#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/GoodsConfig.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/ui/Button.h"

namespace {

using editorwidgets::Part;

}  // namespace

void GameEditorWarehousePanel::Bind() {
  engine::GameObject* root = gameObject();
  if (!ConfigContaner) ConfigContaner = Part<GameEditorContainer>(root, "ConfigContaner");
  if (!NowContaner) NowContaner = Part<GameEditorContainer>(root, "NowContaner");
  if (!DeleteBtn) DeleteBtn = Part<engine::Button>(root, "DeleteBtn");
  if (!CloseBtn) CloseBtn = Part<engine::Button>(root, "CloseBtn");
  if (!CountIpf) CountIpf = Part<GameEditorInput>(root, "CountIpf");
}

void GameEditorWarehousePanel::Open(std::shared_ptr<WareHouseData> d) {
  Bind();
  // Stored before the refreshes, because both return at once while there is no warehouse.
  warehouseDat = std::move(d);
  RefreshNow();
  RefreshAll();
  if (CloseBtn) {
    CloseBtn->onClick.RemoveAllListeners();
    CloseBtn->onClick.AddListener([this] { gameObject()->SetActive(false); });
  }
}

bool GameEditorWarehousePanel::ContainGoods(const std::string& gid) const {
  if (!warehouseDat) return false;
  for (const auto& g : warehouseDat->Goods().View())
    if (g && g->GoodsId == gid) return true;
  return false;
}

void GameEditorWarehousePanel::RefreshNow() {
  if (!NowContaner || !warehouseDat) return;
  std::vector<EditorListPackage> rows;
  for (const auto& g : warehouseDat->Goods().View()) {
    if (!g) continue;
    EditorListPackage p;
    p.path = std::string(Const::goodsTexture) + g->GoodsId;
    p.content = g->Name();
    p.data = g;
    p.Call = [this](const std::any& data) {
      if (auto* g = std::any_cast<std::shared_ptr<GoodsData>>(&data)) CurrentGoods = *g;
      ShowDetail();
    };
    rows.push_back(std::move(p));
  }
  NowContaner->Refresh(rows);
}

void GameEditorWarehousePanel::RefreshAll() {
  if (!ConfigContaner || !warehouseDat) return;
  std::vector<EditorListPackage> rows;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::GoodsConfig>()) {
    // Keeps the catalogue to goods not yet held, so a click on it brings in a new kind and never a
    // second stack of a listed one.
    if (ContainGoods(row->GoodsId)) continue;
    // The stack starts at 0 and belongs to the list row alone; it becomes 1 on the click that puts
    // it into the warehouse.
    auto stack = std::make_shared<GoodsData>(row->GoodsId, 0);
    EditorListPackage p;
    p.path = std::string(Const::goodsTexture) + row->GoodsId;
    p.content = stack->Name();
    p.data = stack;
    // Holds the warehouse the list was built for, so the addition goes there even if warehouseDat
    // has changed since.
    p.Call = [this, warehouse = warehouseDat](const std::any& data) {
      auto* g = std::any_cast<std::shared_ptr<GoodsData>>(&data);
      if (!g) return;
      (*g)->Count = 1;
      warehouse->Goods().Add(*g);
      RefreshNow();
      RefreshAll();
    };
    rows.push_back(std::move(p));
  }
  ConfigContaner->Refresh(rows);
}

void GameEditorWarehousePanel::ShowDetail() {
  if (!CurrentGoods) return;
  if (CountIpf)
    CountIpf->Refresh("count", [goods = CurrentGoods](const std::string& t) { editorwidgets::ParseInt(t, goods->Count); },
                      std::to_string(CurrentGoods->Count));
  if (!DeleteBtn) return;
  DeleteBtn->onClick.RemoveAllListeners();
  // Unlike the count handler, this one reads CurrentGoods at the time of the click, so it follows
  // the selection.
  DeleteBtn->onClick.AddListener([this] {
    if (!warehouseDat || !CurrentGoods) return;
    warehouseDat->Goods().Remove(CurrentGoods);
    RefreshNow();
    // Intended: the catalogue offers the goods again only after the next opening or addition.
    const auto& left = warehouseDat->Goods().View();
    if (!left.empty()) {
      // Chosen after the removal, so the count field passes to a stack the warehouse still holds.
      CurrentGoods = left.front();
      ShowDetail();
    }
  });
}
