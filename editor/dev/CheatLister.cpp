/*
 * Turns a Tab press into a cheat box and a click in the box into a grant. CheatCode::OpenBox
 * creates the screen and calls CheatLister::Open, which clones the hidden button template once per
 * entry. A click runs the lister's member of that entry, which calls its namesake in cheatgrants
 * and hands the outcome to Finish for the tip and the possible removal of the box.
 */
#include "editor/dev/CheatLister.h"

#include "core/services/Util.h"
#include "core/ui/UIManager.h"
#include "editor/dev/CheatGrants.h"
#include "engine/DevLog.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void CheatCode::Update() {
  if (engine::Input::GetKeyDown("tab")) OpenBox();
}

CheatLister* CheatCode::OpenBox() {
  engine::GameObject* box = UIManager::CreateScreen(cheatBox);
  if (!box) {
    engine::DevLog::Error("the cheat box template " + cheatBox + " is missing");
    return nullptr;
  }
  box->SetActive(true);
  auto* lister = box->GetComponent<CheatLister>();
  if (!lister) {
    engine::DevLog::Error("the cheat box template " + cheatBox + " carries no CheatLister");
    return nullptr;
  }
  lister->Open();
  return lister;
}

// Fills only the pointers that are still null, so references set beforehand stay and repeated
// calls change nothing. Open calls it again and so does not rely on Awake having run.
void CheatLister::Bind() {
  if (!item) item = gameObject()->Find("item");
  if (!container) container = gameObject()->Find("container");
  // Without a "container" object the buttons become siblings of the template.
  if (!container && item) container = item->parent();
}

// The calls capture this lister, so they may run only while it exists.
std::vector<CheatLister::CheatItemData> CheatLister::Entries() {
  return {
      {"添加目前区域升级图腾所需要的资源", [this] { AddAssetThisTotemNeed(); }},
      {"添加所有将领", [this] { AddAllHeroToPdata(); }},
      {"添加goods", [this] { AddAllAssetThisTotemNeed(); }},
      {"升级图腾max、", [this] { UpTotemToMaxNow(); }},
  };
}

void CheatLister::Open() {
  Bind();
  if (!item || !container) {
    engine::DevLog::Error("the cheat box has no button template or no container");
    return;
  }
  // The button template stays hidden inside the box; copies of it are the buttons.
  item->SetActive(false);
  for (CheatItemData& entry : Entries()) {
    engine::GameObject* copy = engine::Templates::Clone(item, container);
    // A failed copy costs only its own entry; the rest are still built.
    if (!copy) continue;
    if (auto* btn = copy->GetComponent<engine::Button>()) {
      // Listeners that came with the template are dropped first, so a click runs this entry's
      // cheat alone.
      btn->onClick.RemoveAllListeners();
      // The call is copied into the listener, because the list from Entries ends with the loop.
      btn->onClick.AddListener(entry.call);
    }
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->text = entry.txt;
    copy->SetActive(true);
  }
}

void CheatLister::Finish(bool granted, const std::string& tip, bool removeBox) {
  // The tip lives in the caller's local outcome, not in the box, so it can still be shown after
  // the box is told to go.
  if (granted && removeBox) engine::World::Destroy(gameObject());
  Util::TitlePop(tip);
}

void CheatLister::AddAssetThisTotemNeed() {
  // The namespace prefix is needed: inside this member the bare name finds the member itself.
  const CheatOutcome o = cheatgrants::AddAssetThisTotemNeed();
  Finish(o.granted, o.tip, true);
}

void CheatLister::AddAllHeroToPdata() {
  const CheatOutcome o = cheatgrants::AddAllHeroToPdata();
  Finish(o.granted, o.tip, true);
}

void CheatLister::AddAllAssetThisTotemNeed() {
  const CheatOutcome o = cheatgrants::AddAllAssetThisTotemNeed();
  Finish(o.granted, o.tip, true);
}

void CheatLister::UpTotemToMaxNow() {
  const CheatOutcome o = cheatgrants::UpTotemToMaxNow();
  Finish(o.granted, o.tip, false);
}

namespace cheats {

// Creates only the object that listens for Tab; no box exists until OpenBox runs.
engine::GameObject* AddCheatCode() {
  engine::GameObject* go = engine::GameObject::Create("CheatCode");
  go->AddComponent<CheatCode>();
  return go;
}

}  // namespace cheats
