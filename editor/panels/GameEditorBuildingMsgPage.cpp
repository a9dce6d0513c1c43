/*
 * Shows the selected map record in input fields and writes edits back into it. Refresh hides every
 * field, stores the record and then uses casts to decide which Show methods run; each of those
 * reveals its own fields and gives them a callback that changes the record. Most callbacks hold
 * the record they were made for, while the tribe pick looks at Data when it arrives. Showing is
 * not purely reading: barracks slots are marked built and an unnamed totem gets a name. The map id
 * and the tribe and warehouse panels go through GameMapEditor::Instance, which may be null.
 */
#include "editor/panels/GameEditorBuildingMsgPage.h"

#include <any>

#include "core/goods/WareHouseData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/PartyConfig.h"
#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "economy/house/HouseData.h"
#include "economy/totem/TotemData.h"
#include "editor/EditorPointer.h"
#include "editor/GameMapEditor.h"
#include "editor/panels/GameEditorWidgets.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/barracks/SoilderHouseData.h"

namespace {

using editorwidgets::Part;

template <class T>
void Show(T* part, bool on) {
  // A part that was not found is passed over, so a layout may leave out fields.
  if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

// Writes a typed whole number into `field` of the record `owner` keeps alive; other text
// changes nothing.
std::function<void(const std::string&)> IntoInt(std::shared_ptr<void> owner, int& field) {
  // The closure keeps only a reference to the number, so field must lie inside the object owner
  // holds. Sharing that object keeps the reference valid even after another record is selected.
  return [owner = std::move(owner), &field](const std::string& t) { editorwidgets::ParseInt(t, field); };
}

// The troop types a slot offers, in this order (Null is not offered).
constexpr HeroType kOffered[] = {HeroType::infantry, HeroType::artillery,  HeroType::assassin,    HeroType::bowman,
                                 HeroType::cavalryman, HeroType::crossbowman, HeroType::master, HeroType::mauler};

}  // namespace

void GameEditorSoilderDot::Bind() {
  engine::GameObject* root = gameObject();
  if (!img) img = Part<engine::Image>(root, "img");
  if (!drop) drop = Part<engine::Dropdown>(root, "drop");
  if (!ipf) ipf = Part<GameEditorInput>(root, "ipf");
  if (!LvIpf) LvIpf = Part<GameEditorInput>(root, "LvIpf");
}

void GameEditorSoilderDot::Refresh(std::shared_ptr<SoilderHouseDotData> slot) {
  if (!slot) return;
  SoilderHouseDotData& dot = *slot;
  Bind();
  // The slot's hero by its instance id; the picture is named by the hero's table id.
  std::string heroId;
  if (GameMapEditor::Instance && GameMapEditor::Instance->Data && !dot.HeroOnlyId.empty())
    for (const auto& h : GameMapEditor::Instance->Data->heros.View())
      if (h && h->OnlyId == dot.HeroOnlyId) {
        heroId = h->HeroId;
        break;
      }
  if (img) img->sprite = heroId.empty() ? std::string() : std::string(Const::heroTexture) + heroId;
  if (drop) {
    // The old listener goes before the options are rebuilt and the new one comes after them, so
    // the rebuilding cannot write a type into the earlier slot or this one.
    drop->onValueChanged.RemoveAllListeners();
    drop->ClearOptions();
    for (HeroType t : kOffered) drop->AddOption({HeroTypeName(t), Util::GetHeroTypeImg(HeroTypeName(t))});
    // The caption names the slot's type, Null included; the chosen option stays where it is.
    drop->SetCaptionText(HeroTypeName(dot.Type));
    // The type is read back from the option's text, not from its index, so kOffered can be
    // reordered without touching this handler. The listener shares the slot and so keeps it alive.
    drop->onValueChanged.AddListener([this, slot](int index) {
      const auto& options = drop->options();
      if (index < 0 || index >= static_cast<int>(options.size())) return;
      if (auto type = HeroTypeFromName(options[static_cast<std::size_t>(index)].text)) slot->Type = *type;
    });
  }
  // Intended: showing a slot marks it built.
  if (!dot.IsBuilt) dot.IsBuilt = true;
  if (ipf) ipf->Refresh("soilder", IntoInt(slot, dot.CurrentSoilderCount), std::to_string(dot.CurrentSoilderCount));
  if (LvIpf) LvIpf->Refresh("lv", IntoInt(slot, dot.Lv), std::to_string(dot.Lv));
}

void GameEditorBuildingMsgPage::Bind() {
  engine::GameObject* root = gameObject();
  if (!BuildingName) BuildingName = Part<engine::Text>(root, "BuildingName");
  if (!Lv) Lv = Part<GameEditorInput>(root, "Lv");
  if (!People) People = Part<GameEditorInput>(root, "People");
  if (!Mid) Mid = Part<GameEditorInput>(root, "Mid");
  if (!totemName1) totemName1 = Part<GameEditorInput>(root, "totemName1");
  if (!Dot1) Dot1 = Part<GameEditorSoilderDot>(root, "Dot1");
  if (!Dot2) Dot2 = Part<GameEditorSoilderDot>(root, "Dot2");
  if (!Dot3) Dot3 = Part<GameEditorSoilderDot>(root, "Dot3");
  if (!partyBtn) partyBtn = Part<GameEditorButton>(root, "partyBtn");
  if (!warehouseBtn) warehouseBtn = Part<GameEditorButton>(root, "warehouseBtn");
}

void GameEditorBuildingMsgPage::HideAll() {
  // Show skips null parts, so the parts must be bound before they can be hidden.
  Bind();
  Show(partyBtn, false);
  Show(Lv, false);
  Show(People, false);
  Show(Dot1, false);
  Show(Dot2, false);
  Show(Dot3, false);
  Show(Mid, false);
  Show(totemName1, false);
  Show(warehouseBtn, false);
}

void GameEditorBuildingMsgPage::Refresh(std::shared_ptr<MapItemData> d) {
  HideAll();
  Data = std::move(d);
  if (!Data) return;
  if (BuildingName) BuildingName->text = Data->Name();
  // The casts are tested one by one, not as alternatives, so a record gets the fields of every
  // class it matches. HideAll has already removed those of the record shown before.
  if (dynamic_cast<MapBuildingData*>(Data.get())) ShowLvAndMid();
  if (dynamic_cast<HouseData*>(Data.get())) ShowHouse();
  if (dynamic_cast<SoilderHouseData*>(Data.get())) ShowSoilder();
  if (dynamic_cast<WareHouseData*>(Data.get())) ShowWarehouse();
  if (dynamic_cast<TotemData*>(Data.get())) ShowTotem();
}

void GameEditorBuildingMsgPage::ShowLvAndMid() {
  auto* b = dynamic_cast<MapBuildingData*>(Data.get());
  if (!b) return;
  if (Lv) {
    Show(Lv, true);
    Lv->Refresh("lv", IntoInt(Data, b->Lv), std::to_string(b->Lv));
  }
  if (Mid) {
    Show(Mid, true);
    // Intended: the side records keep the old id as their main id. An id another record
    // holds is refused.
    Mid->Refresh("mid", [record = Data](const std::string& t) {
      int v = 0;
      // The record's own id leaves here, ahead of the HoldsMid test, so typing it again is never
      // reported as taken.
      if (!editorwidgets::ParseInt(t, v) || v == record->Mid) return;
      GameMapEditor* hub = GameMapEditor::Instance;
      if (hub && hub->Index.HoldsMid(v)) {
        hub->Status("map id " + std::to_string(v) + " is held by another record; kept " + std::to_string(record->Mid));
        editorinput::ConsoleError("map id " + std::to_string(v) + " is held by another record");
        return;
      }
      // The index is told while record->Mid still has the old id. For a record with id 12 and a
      // typed 30 this calls ChangeMid(12, 30), and only then does Mid become 30. Without a hub
      // only the record changes.
      if (hub) hub->Index.ChangeMid(record->Mid, v);
      record->Mid = v;
    }, std::to_string(b->Mid));
  }
}

void GameEditorBuildingMsgPage::ShowHouse() {
  auto* h = dynamic_cast<HouseData*>(Data.get());
  if (!h || !People) return;
  Show(People, true);
  People->Refresh("人口", IntoInt(Data, h->currentPopulation), std::to_string(h->currentPopulation));
}

void GameEditorBuildingMsgPage::ShowSoilder() {
  auto* s = dynamic_cast<SoilderHouseData*>(Data.get());
  if (!s) return;
  if (Dot1) {
    Show(Dot1, true);
    // Dot1() is called for its effect on the record, its result unused, and the dot1 member is
    // read only afterwards. A slot that is still null is ignored by the dot's Refresh. The other
    // two slots follow the same order.
    s->Dot1();
    Dot1->Refresh(s->dot1);
  }
  if (s->MaxDotCount() > 1) {
    if (Dot2) {
      Show(Dot2, true);
      s->Dot2();
      Dot2->Refresh(s->dot2);
    }
    if (Dot3) {
      Show(Dot3, true);
      s->Dot3();
      Dot3->Refresh(s->dot3);
    }
  }
}

void GameEditorBuildingMsgPage::ShowWarehouse() {
  // A shared cast, not a raw one, so the button's callback owns the warehouse and can pass that
  // ownership on to the bag panel.
  auto w = std::dynamic_pointer_cast<WareHouseData>(Data);
  if (!w || !warehouseBtn) return;
  Show(warehouseBtn, true);
  warehouseBtn->Refresh("物资", [w] {
    if (GameMapEditor::Instance) GameMapEditor::Instance->OpenBagSelectPanel(w);
  }, "");
}

void GameEditorBuildingMsgPage::ShowTotem() {
  auto* t = dynamic_cast<TotemData*>(Data.get());
  if (!t) return;
  if (partyBtn) {
    Show(partyBtn, true);
    partyBtn->Refresh("属", [this] {
      if (!GameMapEditor::Instance) return;
      // Intended: the pick goes to the record shown when the pick is made.
      GameMapEditor::Instance->OpenPartySelectPanel([this](const std::any& picked) {
        // The pointer form of any_cast gives null for anything but a std::string, so a pick of
        // another type is dropped without an exception.
        const std::string* pid = std::any_cast<std::string>(&picked);
        if (pid && Data) Data->SetPartyId(*pid);
      });
      ShowTotem();
    }, GetTotemName(t->PartyId()));
  }
  if (totemName1) {
    // Intended: showing an unnamed totem names it.
    if (t->TotemName.empty()) t->TotemName = "未命名";
    Show(totemName1, true);
    // Unlike the tribe pick, this callback stays with the totem it was made for. An empty text is
    // stored as typed, and the next showing replaces it with the default name.
    totemName1->Refresh("totemName", [record = Data](const std::string& text) {
      if (auto* totem = dynamic_cast<TotemData*>(record.get())) totem->TotemName = text;
    }, t->TotemName);
  }
}

std::string GameEditorBuildingMsgPage::GetTotemName(const std::string& pid) {
  for (const auto& row : KivaConfigReader::ConfigReader::Get<KivaConfigReader::PartyConfig>())
    if (row->PartyId == pid) return row->Name;
  return "???" + pid;
}
