/*
 * Lists the tribes of a text file and writes that text back on request. ReadConfig keeps two forms
 * of the file: lines_ holds the raw lines and datas holds one parsed record per line that is not
 * blank. The rows and the header are drawn from datas, while WriteIn joins lines_, so changes to a
 * record do not reach the file. Awake binds the widgets, reads the file and then opens the list;
 * clicking a row leads to Refresh with that tribe's id.
 */
#include "editor/dev/EnemyEdit.h"

#include "core/relations/PartyData.h"
#include "core/services/Util.h"
#include "core/state/HeroData.h"
#include "editor/dev/DevTextFile.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/DevLog.h"
#include "engine/FileRead.h"
#include "engine/Paths.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "military/lineup/BattleModeRecords.h"

namespace {

// A tribe record from one line: the first cell is its id, the second its level (0 when that
// is no whole number). A leading byte-order mark belongs to the file, not to the id.
std::shared_ptr<PartyData> TribeOfLine(std::string_view line) {
  // Both trims act on the view alone, so the stored line keeps its mark and its '\r'. A line of
  // the mark, "e1,3,x" and '\r' gives id "e1" and level 3.
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (line.ends_with('\r')) line.remove_suffix(1);
  auto party = std::make_shared<PartyData>();
  const std::size_t comma = line.find(',');
  // Without a comma the position is npos, and the whole line becomes the id.
  party->PartyId = std::string(line.substr(0, comma));
  if (comma != std::string_view::npos) {
    std::string_view cell = line.substr(comma + 1);
    // Cuts at the next comma; when there is none, the rest of the line is the level cell.
    cell = cell.substr(0, cell.find(','));
    int lv = 0;
    if (editorwidgets::ParseInt(std::string(cell), lv)) party->Lv = lv;
  }
  return party;
}

// Replaces whatever the button did before, so callers may wire the same button repeatedly and a
// click still runs one action. A missing button is skipped.
void SetListener(engine::Button* b, std::function<void()> call) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(call));
}

}  // namespace

// ---- Rows

void EditEnemyBtn::Bind() {
  using editorwidgets::Part;
  if (!btn) btn = gameObject()->GetComponent<engine::Toggle>();
  if (!img) img = Part<engine::Image>(gameObject(), "img");
  if (!nameTxt) nameTxt = Part<engine::Text>(gameObject(), "nameTxt");
  if (!lv) lv = Part<engine::Text>(gameObject(), "lv");
}

void EditEnemyBtn::Init(const std::shared_ptr<PartyData>& e, std::function<void()> ac) {
  Bind();
  if (!e) return;
  if (lv) lv->text = std::to_string(e->Lv);
  if (nameTxt) nameTxt->text = e->Name();
  if (img) img->sprite = "Art/enemyPic/" + std::string(e->PartyId);
  if (btn) {
    btn->onValueChanged.RemoveAllListeners();
    // The toggle's new state is ignored: the action runs whether it was switched on or off.
    btn->onValueChanged.AddListener([ac = std::move(ac)](bool) { ac(); });
  }
}

void EditEnemyIcon::Bind() {
  using editorwidgets::Part;
  if (!img) img = Part<engine::Image>(gameObject(), "img");
  if (!txt) txt = Part<engine::InputField>(gameObject(), "txt");
  if (!idTxt) idTxt = Part<engine::Text>(gameObject(), "idTxt");
}

void EditEnemyIcon::Refresh(const std::string& i, int num, const std::string& path) {
  Bind();
  id = i;
  number = num;
  if (idTxt) idTxt->text = i;
  // Set without notifying, so that showing a number does not count as an edit.
  if (txt) txt->SetTextWithoutNotify(std::to_string(num));
  if (img) img->sprite = path;
}

void EditEnemyHeroIcon::Clear() {
  if (img) img->sprite = "Art/HeroPic/temp";
  if (nameTxt) nameTxt->text = "";
}

void EditEnemyChooseIcon::Init(const std::shared_ptr<HeroData>& h) {
  // A null hero leaves the icon's picture, text and action as they were.
  if (!h) return;
  if (img) img->sprite = "Art/HeroPic/" + std::string(h->HeroId);
  if (txt) txt->text = h->HeroName();
  // Keeps a copy of the id and reads `root` only at the click, so the list may be assigned before
  // or after Init.
  SetListener(btn, [this, id = std::string(h->HeroId)] {
    if (root) root->Ok(id);
  });
}

void EditEnemyHeroList::Open(std::function<void(const std::string&)> ac) {
  callback = std::move(ac);
  for (const auto& hero : heros) {
    engine::GameObject* row = engine::RowPool::TakeRow(pool, heroIcon, heroContainer, true);
    // No row ends the filling, while a row without the icon component is merely passed over.
    if (!row) break;
    auto* icon = row->GetComponent<EditEnemyChooseIcon>();
    if (!icon) continue;
    icon->root = this;
    icon->Init(hero);
  }
}

void EditEnemyHeroList::Ok(const std::string& id) {
  // The choice is reported before the list hides. Without a callback the list just closes; it is
  // deactivated, not destroyed.
  if (callback) callback(id);
  gameObject()->SetActive(false);
}

void EditEnemyLine::Init() {
  for (engine::Button* b : {l1, l2, l3, l4, l5}) SetListener(b, [] {});
}

void EditEnemyLine::Refresh(const std::shared_ptr<LineupData>& d) {
  data = d;
  // A null lineup resets the index to 0.
  currentLineIndex = d ? d->lineIndex : 0;
}

// ---- The editor

void EnemyEdit::Bind() {
  using editorwidgets::Part;
  engine::GameObject* root = gameObject();
  if (!eBtn) eBtn = root->Find("eBtn");
  if (!enemyBox) enemyBox = root->Find("enemyBox");
  // The header, not a tribe row's name.
  if (!nameTxt) nameTxt = Part<engine::Text>(root, "detail/nameTxt");
  if (!addGoods) addGoods = Part<engine::Button>(root, "addGoods");
  if (!addBuilding) addBuilding = Part<engine::Button>(root, "addBuilding");
  if (!addRelations) addRelations = Part<engine::Button>(root, "addRelations");
  if (!saveBtn) saveBtn = Part<engine::Button>(root, "saveBtn");
}

void EnemyEdit::Awake() {
  // Bound before reading, because a failed read reports itself in nameTxt.
  Bind();
  relationPool.clear();
  buildingPool.clear();
  goodPool.clear();
  housesPool.clear();
  datas.clear();
  if (eBtn) eBtn->SetActive(false);
  ReadConfig();
  // Runs after a failed read too: datas is then empty, so no rows appear, and the save button
  // explains why it refuses.
  Open();
}

std::string EnemyEdit::FilePath() { return (engine::Paths::StreamingAssetsPath() / (fileName + ".txt")).string(); }

bool EnemyEdit::ReadConfig() {
  datas.clear();
  lines_.clear();
  loaded_ = false;
  std::string why;
  const auto text = engine::ReadTextChecked(FilePath(), engine::kMaxTextFileBytes, &why);
  if (!text) {
    engine::DevLog::Error("the tribe file cannot be read: " + why);
    if (nameTxt) nameTxt->text = "读不到部落文件 " + FilePath();
    return false;
  }
  // The parts are views into the local text, so they are copied into strings that outlive this
  // call.
  for (std::string_view line : devtext::Split(*text, '\n')) lines_.emplace_back(line);
  for (const std::string& line : lines_) {
    // Blank lines get no record but stay in lines_. "a,1\n\nb,2\n" gives four lines and two
    // records, and joining the four lines gives the same text again.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    datas.push_back(TribeOfLine(line));
  }
  loaded_ = true;
  return true;
}

void EnemyEdit::Open() {
  LoadEnemy();
  SetListener(saveBtn, [this] { WriteIn(); });
}

// Adds rows without removing earlier ones, so each further call would list the tribes once more.
void EnemyEdit::LoadEnemy() {
  if (!eBtn || !enemyBox) return;
  for (const auto& tribe : datas) {
    engine::GameObject* copy = engine::Templates::Clone(eBtn, enemyBox);
    if (!copy) continue;
    // Named by its tribe, so that a script can reach each row.
    copy->name = std::string(tribe->PartyId);
    auto* row = copy->GetComponent<EditEnemyBtn>();
    if (!row) row = copy->AddComponent<EditEnemyBtn>();
    // The row remembers the id, and Refresh finds the record by it at the click.
    row->Init(tribe, [this, id = std::string(tribe->PartyId)] { Refresh(id); });
    copy->SetActive(true);
  }
}

// When two lines share an id, the first one is found.
std::shared_ptr<PartyData> EnemyEdit::GetEnemy(const std::string& id) {
  for (const auto& tribe : datas)
    if (tribe->PartyId == id) return tribe;
  return nullptr;
}

void EnemyEdit::Refresh(const std::string& eid) {
  // Old rows are hidden before their lists are cleared, since the lists hold the pointers needed
  // to reach them.
  for (auto* pool : {&buildingPool, &goodPool})
    for (EditEnemyIcon* r : *pool) r->gameObject()->SetActive(false);
  for (EditEnemyRelations* r : relationPool) r->gameObject()->SetActive(false);
  for (EditEnemySoilderHouse* r : housesPool) r->gameObject()->SetActive(false);
  buildingPool.clear();
  goodPool.clear();
  relationPool.clear();
  // Null for an unknown id; LoadAsset then leaves the header text unchanged.
  currentEnemy = GetEnemy(eid);
  LoadAsset();
  RefreshBtns();
}

void EnemyEdit::LoadAsset() {
  if (!nameTxt || !currentEnemy) return;
  // A tribe named "Wolf" at level 3 with id "e1" reads "Wolflv3:e1".
  nameTxt->text = currentEnemy->Name() + "lv" + std::to_string(currentEnemy->Lv) + ":" + std::string(currentEnemy->PartyId);
}

void EnemyEdit::RefreshBtns() {
  // Wired on each selection; the actions work on currentEnemy, which Refresh has set by now.
  SetListener(addBuilding, [this] { AddBuilding(); });
  SetListener(addGoods, [this] { AddGood(); });
  SetListener(addRelations, [this] { AddRelations(); });
}

void EnemyEdit::AddRelations() {
  if (currentEnemy) Refresh(currentEnemy->PartyId);
}

void EnemyEdit::WriteIn() {
  // A failed read leaves lines_ empty, and joining it would overwrite the file with an empty text.
  if (!loaded_) {
    Util::TitlePop("部落文件未载入，未保存");
    return;
  }
  std::string text;
  // The newline goes before every line but the first, which mirrors the split in ReadConfig. A
  // '\r' or byte-order mark kept in lines_ goes back out unchanged.
  for (std::size_t i = 0; i < lines_.size(); ++i) text += (i ? "\n" : "") + lines_[i];
  if (!devtext::WriteWhole(FilePath(), text)) {
    Util::TitlePop("部落文件写入失败");
    return;
  }
  Util::TitlePop("save ok");
}
