/*
 * Edits the soldier waves through copies that are merged back on saving. Awake reads the file into
 * `data` and makes one button per enemy; a click runs ShowOneEnemy, which fills pooled rows with
 * copies of that enemy's groups. Typing changes only the rows' widgets. On S, SaveChange checks
 * the rows, gathers their values and puts the groups back into `data`, and Write then sends all
 * enemies to the file.
 */
#include "editor/dev/EditSoilderManager.h"

#include "core/services/Util.h"
#include "editor/dev/DevTextFile.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/DevLog.h"
#include "engine/FileRead.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"

namespace {

// The type list's last option stands for Null; the others are the troop types by number.
constexpr int kTypeOptions = 8;

// A selected object without an input field, or with a field that is not focused, does not count as
// typing.
bool TypingIntoAField() {
  engine::GameObject* sel = engine::EventSystem::selected();
  const auto* ipf = sel ? sel->GetComponent<engine::InputField>() : nullptr;
  return ipf && ipf->isFocused();
}

}  // namespace

// ---- A group row

void EditSoilderItem::Bind() {
  using editorwidgets::Part;
  engine::GameObject* root = gameObject();
  if (!img) img = root->GetComponent<engine::Image>();
  if (!btn) btn = root->GetComponent<engine::Button>();
  if (!nameTxt) nameTxt = Part<engine::Text>(root, "nameTxt");
  if (!indexTxt) indexTxt = Part<engine::Text>(root, "indexTxt");
  if (!idTxt) idTxt = Part<engine::Text>(root, "idTxt");
  if (!lv) lv = Part<engine::InputField>(root, "lv");
  if (!people) people = Part<engine::InputField>(root, "people");
  if (!tp) tp = Part<engine::Dropdown>(root, "tp");
}

// The row keeps its own copy of the group, so nothing reaches the manager's data until SaveChange
// copies it back. An empty group shows id "0", zeros and the infantry type.
void EditSoilderItem::Refresh(const EditSoilderGroupData& group) {
  Bind();
  data = group;
  // Named by its group, so that a script can reach each row's fields.
  gameObject()->name = "group" + std::to_string(group.index);
  const EditSingleSoilderData* first = group.datas.empty() ? nullptr : &group.datas.front();
  id = first ? first->id : "";
  if (indexTxt) indexTxt->text = std::to_string(group.index);
  if (idTxt) idTxt->text = first ? first->id : "0";
  if (nameTxt) nameTxt->text = first ? std::to_string(group.datas.size()) + "队" : "空";
  // Set without notifying, so that filling the row does not look like an edit by the user.
  if (lv) lv->SetTextWithoutNotify(std::to_string(first ? first->lv : 0));
  if (people) people->SetTextWithoutNotify(std::to_string(first ? first->people : 0));
  if (tp) {
    const HeroType t = first ? first->tp : HeroType::infantry;
    const int n = static_cast<int>(t);
    // Types 0 to 7 select the option of the same number; Null and numbers outside that range
    // select option 8. ChosenType reverses this: option 3 gives type 3, option 8 gives Null.
    tp->SetValueWithoutNotify(t == HeroType::Null || n < 0 || n >= kTypeOptions ? kTypeOptions : n);
  }
}

// Only tests that the texts parse; the parsed number is thrown away and Gather parses again. A
// missing field is refused like a bad number.
bool EditSoilderItem::CanGather(std::string& why) const {
  int n = 0;
  const std::string group = "第" + std::to_string(data.index) + "组";
  if (!lv || !editorwidgets::ParseInt(lv->text(), n)) {
    why = group + "的等级不是整数，未保存";
    return false;
  }
  if (!people || !editorwidgets::ParseInt(people->text(), n)) {
    why = group + "的人数不是整数，未保存";
    return false;
  }
  return true;
}

HeroType EditSoilderItem::ChosenType() const {
  // A row without a type list counts as option 0.
  const int v = tp ? tp->value() : 0;
  return v >= 0 && v < kTypeOptions ? static_cast<HeroType>(v) : HeroType::Null;
}

void EditSoilderItem::Gather() {
  int level = 0, heads = 0;
  if (lv) editorwidgets::ParseInt(lv->text(), level);
  if (people) editorwidgets::ParseInt(people->text(), heads);
  // An empty group has no soldiers to change, so it stays empty whatever the fields say.
  for (EditSingleSoilderData& s : data.datas) {
    s.lv = level;
    s.people = heads;
    s.tp = ChosenType();
    s.id = id;
  }
}

// ---- An enemy button

void EditSoilerBtn::Bind() {
  if (!btn) btn = gameObject()->GetComponent<engine::Button>();
  if (!txt) txt = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void EditSoilerBtn::Init(const std::string& str, std::function<void()> ac) {
  Bind();
  if (txt) txt->text = str;
  if (btn) {
    // Init may run again on the same button: the old action is replaced, not joined by a second
    // one.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener(std::move(ac));
  }
}

// ---- The editor

void EditSoilderManager::Bind() {
  engine::GameObject* root = gameObject();
  if (!btn) btn = root->Find("btn");
  if (!btnContainer) btnContainer = root->Find("btnContainer");
  if (!item) item = root->Find("item");
  if (!itemContainer) itemContainer = root->Find("itemContainer");
  if (!msgTxt) msgTxt = editorwidgets::Part<engine::Text>(root, "msgTxt");
}

void EditSoilderManager::Awake() {
  Instance = this;
  // Must come before ReadConfig, whose messages go to msgTxt.
  Bind();
  poolGo.clear();
  poolData.clear();
  // The templates are hidden and only their copies are shown.
  if (btn) btn->SetActive(false);
  if (item) item->SetActive(false);
  ReadConfig();
  for (const EditEnemyData& enemy : data) {
    if (!btn || !btnContainer) break;
    engine::GameObject* copy = engine::Templates::Clone(btn, btnContainer);
    if (!copy) continue;
    copy->SetActive(true);
    auto* b = copy->GetComponent<EditSoilerBtn>();
    if (!b) b = copy->AddComponent<EditSoilerBtn>();
    // The button keeps a copy of the id, not a pointer to the enemy, and ShowOneEnemy looks it up
    // in `data` at each click.
    b->Init(enemy.id, [this, id = enemy.id] { ShowOneEnemy(id); });
  }
}

void EditSoilderManager::OnDestroy() {
  // If another editor has taken over Instance, its registration is left alone.
  if (Instance == this) Instance = nullptr;
}

void EditSoilderManager::Update() {
  // While a field takes the typing, an S is a letter of it.
  if (engine::Input::GetKeyDown("s") && !TypingIntoAField()) SaveByKey();
}

std::string EditSoilderManager::FilePath() { return (engine::Paths::StreamingAssetsPath() / wavefile::kFileName).string(); }

void EditSoilderManager::Say(const std::string& text) {
  if (msgTxt) msgTxt->text = text;
}

bool EditSoilderManager::ReadConfig() {
  // Emptied before reading, so a failed read leaves no enemies from an earlier one.
  data.clear();
  loaded_ = false;
  std::string why;
  const auto text = engine::ReadTextChecked(FilePath(), engine::kMaxTextFileBytes, &why);
  if (!text) {
    loadError_ = "读不到兵潮文件 " + FilePath();
    engine::DevLog::Error(loadError_ + ": " + why);
    Say(loadError_);
    return false;
  }
  // Parsed into a local list first: when Parse fails halfway, its partial result never reaches
  // `data`.
  std::vector<EditEnemyData> read;
  if (!wavefile::Parse(*text, read, why)) {
    loadError_ = "兵潮文件有误，未载入（" + why + "）";
    engine::DevLog::Error(FilePath() + ": " + why);
    Say(loadError_);
    return false;
  }
  data = std::move(read);
  loaded_ = true;
  loadError_.clear();
  Say("敌人 " + std::to_string(data.size()) + " 个，按 S 保存");
  return true;
}

void EditSoilderManager::HidePool() { engine::RowPool::HideRows(poolGo); }

EditSoilderItem* EditSoilderManager::GetAItem() {
  Bind();
  engine::GameObject* row = engine::RowPool::TakeRow(poolGo, item, itemContainer, true);
  if (!row) return nullptr;
  auto* r = row->GetComponent<EditSoilderItem>();
  return r ? r : row->AddComponent<EditSoilderItem>();
}

// Refills the rows from `data`, so field texts that were not saved before switching enemies are
// gone. An id that matches no enemy leaves all rows hidden.
void EditSoilderManager::ShowOneEnemy(const std::string& id) {
  currentId = id;
  // The rows of the previous enemy are hidden before rows are taken from the same pool.
  HidePool();
  poolData.clear();
  for (const EditEnemyData& enemy : data) {
    if (enemy.id != currentId) continue;
    for (const EditSoilderGroupData& group : enemy.datas) {
      EditSoilderItem* row = GetAItem();
      if (!row) break;
      row->Refresh(group);
      poolData.push_back(row);
    }
    Say(enemy.id + " " + enemy.Name);
    return;
  }
}

bool EditSoilderManager::SaveChange() {
  // All rows are checked before the first one gathers. With a bad number in the third row, rows
  // one and two must not have taken their new values already.
  for (EditSoilderItem* row : poolData) {
    std::string why;
    if (!row->CanGather(why)) {
      Util::TitlePop(why);
      return false;
    }
  }
  for (EditSoilderItem* row : poolData) row->Gather();
  for (EditEnemyData& enemy : data) {
    if (enemy.id != currentId) continue;
    // The groups are rebuilt from the rows in poolData order, which is the order ShowOneEnemy took
    // them from this enemy.
    enemy.datas.clear();
    for (EditSoilderItem* row : poolData) enemy.datas.push_back(row->data);
    // Only the first enemy with the id is updated, the same one ShowOneEnemy displays.
    break;
  }
  return true;
}

void EditSoilderManager::Write() { WriteIn(wavefile::Write(data)); }

void EditSoilderManager::WriteIn(const std::string& str) {
  // WriteWhole has already logged the reason, so the user gets just a short tip.
  if (!devtext::WriteWhole(FilePath(), str)) {
    Util::TitlePop("兵潮文件写入失败");
    return;
  }
  engine::DevLog::Log("ok");
}

void EditSoilderManager::SaveByKey() {
  // After a failed read `data` is empty, and writing it would replace the file's waves with
  // nothing.
  if (!loaded_) {
    Util::TitlePop("兵潮文件未载入，未保存");
    return;
  }
  if (SaveChange()) Write();
}
