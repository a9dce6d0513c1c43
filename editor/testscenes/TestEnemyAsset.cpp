/*
 * Simulates asset growth by day. Configure reads the per-day amounts and the party id, Awake finds
 * the labels and prepares the party record, and each press of the next button runs NextDay.
 * NextDay adds the amounts to the totals and then calls Show, which also sets the amounts to zero,
 * so the adding has to come first.
 */
#include "editor/testscenes/TestEnemyAsset.h"

#include "core/relations/PartyData.h"
#include "core/services/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

void TestEnemyAsset::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  using engine::uijson::ReadInt;
  peopleInt = ReadInt(s, "peopleInt", peopleInt);
  soilderInt = ReadInt(s, "soilderInt", soilderInt);
  coinInt = ReadInt(s, "coinInt", coinInt);
  foodInt = ReadInt(s, "foodInt", foodInt);
  meatInt = ReadInt(s, "meatInt", meatInt);
  ironInt = ReadInt(s, "ironInt", ironInt);
  partyId_ = engine::uijson::ReadString(s, "party", partyId_);
}

void TestEnemyAsset::Awake() {
  engine::GameObject* root = gameObject();
  auto text = [root](const char* name) { return root->FindComponent<engine::Text>(name); };
  addDayTxt = text("addDayTxt");
  people = text("people");
  soilder = text("soilder");
  coin = text("coin");
  food = text("food");
  meat = text("meat");
  iron = text("iron");
  peopleAC = text("peopleAC");
  soilderAC = text("soilderAC");
  coinAC = text("coinAC");
  foodAC = text("foodAC");
  meatAC = text("meatAC");
  ironAC = text("ironAC");
  nameTxt = text("nameTxt");
  img = root->FindComponent<engine::Image>("img");
  nextBtn = root->FindComponent<engine::Button>("nextBtn");
  btnItem = root->FindComponent<engine::Button>("btnItem");
  btnContainer = root->Find("btnContainer");
  // A record assigned beforehand is kept; otherwise one is made at level 1 from the configured id.
  // With neither, Show leaves the name and picture alone.
  if (!currentEnemy && !partyId_.empty()) {
    currentEnemy = std::make_shared<PartyData>();
    currentEnemy->PartyId = partyId_;
    currentEnemy->Lv = 1;
  }
  if (nextBtn) {
    nextBtn->onClick.RemoveAllListeners();
    nextBtn->onClick.AddListener([this] { NextDay(); });
  }
}

void TestEnemyAsset::NextDay() {
  ++addDay;
  // With coinInt 50 the first press brings coinTotal to 50. Show then zeroes coinInt, so the
  // second press adds 0 and the total stays at 50, while addDay goes on counting.
  peopleTotal += peopleInt;
  soilderTotal += soilderInt;
  coinTotal += coinInt;
  foodTotal += foodInt;
  meatTotal += meatInt;
  ironTotal += ironInt;
  Show();
}

void TestEnemyAsset::Show() {
  if (addDayTxt) addDayTxt->text = std::to_string(addDay) + "(" + Util::GetTimeStr(addDay) + ")";
  if (currentEnemy) {
    if (nameTxt) nameTxt->text = currentEnemy->Name() + ":" + std::to_string(currentEnemy->Lv);
    if (img) img->sprite = "Art/enemyPic/" + std::string(currentEnemy->PartyId);
  }
  // This changes state as well as text: a Show made before the first NextDay would clear the
  // amounts, and the totals would never grow from them.
  ShowAc();
  ShowTotal();
}

void TestEnemyAsset::ShowAc() {
  // Intended: the amounts count on the first day only.
  peopleInt = soilderInt = coinInt = foodInt = meatInt = ironInt = 0;
  // The amounts are already zero at this point, so these labels read 0 after any Show, the first
  // included.
  if (peopleAC) peopleAC->text = "人口AC::" + std::to_string(peopleInt);
  if (soilderAC) soilderAC->text = "士兵AC::" + std::to_string(soilderInt);
  if (ironAC) ironAC->text = "材料AC::" + std::to_string(ironInt);
}

void TestEnemyAsset::ShowTotal() {
  // Writes the label, the exact total and, in brackets, the text Util::GetNumStr makes of it. A
  // label absent from the scene is skipped, so the panel works with only some of them.
  auto line = [](engine::Text* t, const char* label, int total) {
    if (t) t->text = std::string(label) + std::to_string(total) + "(" + Util::GetNumStr(total) + ")";
  };
  line(people, "人口:", peopleTotal);
  line(soilder, "士兵:", soilderTotal);
  line(coin, "金币:", coinTotal);
  line(food, "食物:", foodTotal);
  line(meat, "肉:", meatTotal);
  line(iron, "材料:", ironTotal);
}
