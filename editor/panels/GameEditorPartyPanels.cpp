/*
 * Drives three linked editor panels over the scenario data that GameMapEditor::Instance holds;
 * that hub and its Data must exist before the party or hero panel opens. A click on a tribe in the
 * party panel opens the hero panel for it, and a click on a hero there fills the detail controls.
 * The owner button leads on to the picker, whose answer returns through a callback. Rows of held
 * tribes and heroes carry shared pointers to the scenario's own objects, so edits reach them
 * directly, and an addition rebuilds both lists from the data.
 */
#include "editor/panels/GameEditorPartyPanels.h"

#include <set>
#include <vector>

#include "core/relations/PartyData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/state/DramaData.h"
#include "core/state/HeroData.h"
#include "editor/GameMapEditor.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using editorwidgets::Part;

// The click listeners of `b` replaced by `call`.
void OnClick(engine::Button* b, std::function<void()> call) {
  if (!b) return;
  // The panels register their handlers again on every opening or selection; without this removal
  // one click would run all the earlier handlers too.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(call));
}

}  // namespace

// ---- Party panel.

DramaData& GameEditorPartyPanel::Data() const { return *GameMapEditor::Instance->Data; }

void GameEditorPartyPanel::Bind() {
  engine::GameObject* root = gameObject();
  // A part that is already set is kept, so Bind can run before each use and looks up just what is
  // still null.
  if (!ConfigContaner) ConfigContaner = Part<GameEditorContainer>(root, "ConfigContaner");
  if (!NowContaner) NowContaner = Part<GameEditorContainer>(root, "NowContaner");
  if (!closeBtn) closeBtn = Part<engine::Button>(root, "closeBtn");
}

void GameEditorPartyPanel::Open() {
  Bind();
  Instance = this;
  RefreshNow();
  RefreshAll();
  OnClick(closeBtn, [this] { gameObject()->SetActive(false); });
}

bool GameEditorPartyPanel::ContainParty(const std::string& hid) const {
  for (const auto& p : Data().Parties.View())
    if (p && p->PartyId == hid) return true;
  return false;
}

void GameEditorPartyPanel::RefreshNow() {
  auto& parties = Data().Parties.EnsureCreated();
  std::vector<EditorListPackage> rows;
  for (const auto& party : parties.View()) {
    if (!party) continue;
    EditorListPackage p;
    p.path = std::string(Const::enemyTexture) + party->PartyId;
    p.content = party->Name();
    p.data = party;
    // Captures nothing: the hub and its hero panel are looked up at the time of the click, and the
    // click does nothing if either is gone.
    p.Call = [](const std::any& data) {
      auto* party = std::any_cast<std::shared_ptr<PartyData>>(&data);
      GameMapEditor* hub = GameMapEditor::Instance;
      if (!party || !hub || !hub->HerosPanel) return;
      editorwidgets::Show(hub->HerosPanel, true);
      hub->HerosPanel->Open((*party)->PartyId);
    };
    rows.push_back(std::move(p));
  }
  if (NowContaner) NowContaner->Refresh(rows);
}

// Makes a ready PartyData for each table row the scenario lacks; a click adds that very object.
// With table rows A, B and C and a scenario holding B, the list offers A and C.
void GameEditorPartyPanel::RefreshAll() {
  std::vector<EditorListPackage> rows;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::PartyConfig>()) {
    if (ContainParty(row->PartyId)) continue;
    auto party = std::make_shared<PartyData>(row->PartyId);
    EditorListPackage p;
    p.path = std::string(Const::enemyTexture) + row->PartyId;
    p.content = party->Name();
    p.data = party;
    p.Call = [this](const std::any& data) {
      auto* party = std::any_cast<std::shared_ptr<PartyData>>(&data);
      if (!party) return;
      // The addition must come before the two refreshes: RefreshAll asks ContainParty, which reads
      // the scenario's list, and so drops the row just added.
      Data().Parties.EnsureCreated().Add(*party);
      RefreshNow();
      RefreshAll();
    };
    rows.push_back(std::move(p));
  }
  if (ConfigContaner) ConfigContaner->Refresh(rows);
}

void GameEditorPartyPanel::OnDestroy() {
  // A panel destroyed after another one has opened must not clear the pointer to that newer panel.
  if (Instance == this) Instance = nullptr;
}

// ---- Hero panel.

DramaData& GameEditorHeroPanel::Data() const { return *GameMapEditor::Instance->Data; }

void GameEditorHeroPanel::Bind() {
  engine::GameObject* root = gameObject();
  if (!ConfigContaner) ConfigContaner = Part<GameEditorContainer>(root, "ConfigContaner");
  if (!NowContaner) NowContaner = Part<GameEditorContainer>(root, "NowContaner");
  if (!SelectPartyBtn) SelectPartyBtn = Part<engine::Button>(root, "SelectPartyBtn");
  if (!DeleteHeroBtn) DeleteHeroBtn = Part<engine::Button>(root, "DeleteHeroBtn");
  if (!CloseBtn) CloseBtn = Part<engine::Button>(root, "CloseBtn");
  if (!deletePartyBtn) deletePartyBtn = Part<engine::Button>(root, "deletePartyBtn");
  if (!LvIpf) LvIpf = Part<engine::InputField>(root, "LvIpf");
}

void GameEditorHeroPanel::Open(const std::string& partyId) {
  Bind();
  // Must be set before RefreshNow, which lists just the heroes whose LocalParty equals it.
  CurrentParty = partyId;
  RefreshNow();
  RefreshAll();
  // The id is captured by value, so the button removes the tribe this opening was for, whatever
  // CurrentParty holds later.
  OnClick(deletePartyBtn, [this, partyId] {
    auto& parties = Data().Parties.EnsureCreated();
    const auto& items = parties.View();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] && items[i]->PartyId == partyId) {
        // Intended: the tribe's heroes and totems keep its id.
        parties.RemoveAt(i);
        // Leaves the loop at once, since the removal has changed the list that items refers to and
        // shifted the later indices.
        break;
      }
    gameObject()->SetActive(false);
  });
  OnClick(CloseBtn, [this] { gameObject()->SetActive(false); });
}

// Searches the heroes of the whole scenario, not just those of the current tribe.
bool GameEditorHeroPanel::ContainHero(const std::string& hid) const {
  for (const auto& h : Data().heros.View())
    if (h && h->HeroId == hid) return true;
  return false;
}

std::string GameEditorHeroPanel::NewOnlyId(const DramaData& data, const std::string& heroId) {
  int count = 0;
  std::set<std::string> held;
  for (const auto& h : data.heros.View()) {
    if (!h) continue;
    // Ids of all rows are collected, not just those of heroId, because different rows can form the
    // same text: "h1" with 0 and "h" with 10 both give "h10".
    held.insert(h->OnlyId);
    if (h->HeroId == heroId) ++count;
  }
  // After a deletion the count may name an id some hero still holds: the next free one is taken.
  for (int n = count;; ++n) {
    // With h0, h1 and h2 held and h0 then deleted, count is 2; "h2" is still held, so the result
    // is "h3". The loop ends because the set of held ids is finite.
    std::string id = heroId + std::to_string(n);
    if (!held.count(id)) return id;
  }
}

void GameEditorHeroPanel::RefreshNow() {
  auto& heroes = Data().heros.EnsureCreated();
  std::vector<EditorListPackage> rows;
  for (const auto& hero : heroes.View()) {
    if (!hero || hero->LocalParty != CurrentParty) continue;
    EditorListPackage p;
    p.path = std::string(Const::heroTexture) + hero->HeroId;
    p.content = hero->HeroName();
    p.data = hero;
    p.Call = [this](const std::any& data) {
      // The selection has to change before ShowDetail, which works on CurrentHero alone.
      if (auto* h = std::any_cast<std::shared_ptr<HeroData>>(&data)) CurrentHero = *h;
      ShowDetail();
    };
    rows.push_back(std::move(p));
  }
  if (NowContaner) NowContaner->Refresh(rows);
}

void GameEditorHeroPanel::RefreshAll() {
  std::vector<EditorListPackage> rows;
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::HeroConfig>()) {
    // A row marked OnlyOne disappears as soon as any tribe owns that hero; other rows stay on
    // offer and can be added repeatedly.
    if (row->OnlyOne && ContainHero(row->HeroId)) continue;
    // The id is worked out when the list is built, not on the click. The RefreshAll that follows
    // each addition therefore matters: it replaces the used object with a new one under the next
    // free id.
    auto hero = std::make_shared<HeroData>(*row, NewOnlyId(Data(), row->HeroId));
    EditorListPackage p;
    p.path = std::string(Const::heroTexture) + row->HeroId;
    p.content = hero->HeroName();
    p.data = hero;
    p.Call = [this](const std::any& data) {
      auto* h = std::any_cast<std::shared_ptr<HeroData>>(&data);
      if (!h) return;
      (*h)->LocalParty = CurrentParty;
      // The owner is already stamped at this point, so the RefreshNow below lets the new hero
      // through its tribe filter.
      Data().heros.EnsureCreated().Add(*h);
      RefreshNow();
      RefreshAll();
    };
    rows.push_back(std::move(p));
  }
  if (ConfigContaner) ConfigContaner->Refresh(rows);
}

// Ties the level field and both hero buttons to CurrentHero. It runs again after each selection or
// change of owner, so every listener is replaced rather than added to.
void GameEditorHeroPanel::ShowDetail() {
  if (!CurrentHero) return;
  Bind();
  if (LvIpf) {
    LvIpf->onValueChanged.RemoveAllListeners();
    // Set without notifying, so that showing a level does not count as typing one.
    LvIpf->SetTextWithoutNotify(std::to_string(CurrentHero->Lv));
    // Holds its own pointer to the hero, so typing goes to the hero shown here. Text that ParseInt
    // rejects, such as an emptied field, leaves Lv at its last valid value.
    LvIpf->onValueChanged.AddListener([hero = CurrentHero](const std::string& t) { editorwidgets::ParseInt(t, hero->Lv); });
  }
  if (SelectPartyBtn)
    if (auto* label = SelectPartyBtn->gameObject()->GetComponentInChildren<engine::Text>(true))
      label->text = CurrentHero->HeroName() + "party:" + std::string(CurrentHero->LocalParty);
  OnClick(SelectPartyBtn, [this] {
    if (!GameMapEditor::Instance) return;
    // The hero is captured when the picker opens, so the answer goes to that hero even if the
    // selection changes in the meantime.
    GameMapEditor::Instance->OpenPartySelectPanel([this, hero = CurrentHero](const std::any& picked) {
      // Matches only when the picker's data is exactly a std::string; with another type the owner
      // stays as it was.
      if (const auto* pid = std::any_cast<std::string>(&picked)) hero->LocalParty = *pid;
      ShowDetail();
    });
  });
  OnClick(DeleteHeroBtn, [this] {
    auto& heroes = Data().heros.EnsureCreated();
    heroes.Remove(CurrentHero);
    RefreshNow();
    if (!heroes.empty()) {
      // The selection moves on to the first hero of the scenario's list, so the detail controls
      // stop pointing at the deleted one.
      CurrentHero = heroes.View().front();
      ShowDetail();
    }
  });
}

// ---- Tribe picker.

void GameEditroPartySelectPanel::Bind() {
  if (!Container) Container = Part<GameEditorContainer>(gameObject(), "Container");
  // Without a child named "Container", the first list view found below the panel serves instead.
  if (!Container) Container = gameObject()->GetComponentInChildren<GameEditorContainer>(true);
}

void GameEditroPartySelectPanel::Open(std::function<void(const std::any&)> call) {
  Bind();
  std::vector<EditorListPackage> rows;
  // One handler serves every row: it passes on the row's data, then closes the picker. It owns a
  // copy of call, since it outlives Open.
  const auto pick = [this, call](const std::any& data) {
    if (call) call(data);
    gameObject()->SetActive(false);
  };
  EditorListPackage wild;
  wild.path = Const::enemyTexture;
  wild.content = "空";
  // Stored as a std::string because the hero panel casts the answer to that exact type; a
  // character pointer would fail the cast.
  wild.data = std::string(Const::WildTotemParyt);
  wild.Call = pick;
  // Added ahead of the scenario check, so the picker offers this choice even when there are no
  // tribes to list.
  rows.push_back(std::move(wild));
  if (GameMapEditor::Instance && GameMapEditor::Instance->Data)
    for (const auto& party : GameMapEditor::Instance->Data->Parties.View()) {
      if (!party) continue;
      EditorListPackage p;
      p.path = std::string(Const::enemyTexture) + party->PartyId;
      p.content = party->Name();
      p.data = std::string(party->PartyId);
      p.Call = pick;
      rows.push_back(std::move(p));
    }
  if (Container) Container->Refresh(rows);
}
