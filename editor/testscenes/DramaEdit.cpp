/*
 * Fills the picker rows of the scenario-edit page. Each Init turns its record into a text and a
 * picture path and hands them with the click handler to the shared Fill.
 */
#include "editor/testscenes/DramaEdit.h"

#include <string>

#include "core/goods/GoodsData.h"
#include "core/goods/SingleReward.h"
#include "core/relations/PartyData.h"
#include "core/services/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DramaEditRowBase::Awake() {
  engine::GameObject* root = gameObject();
  if (!img) img = root->FindComponent<engine::Image>("img");
  if (!txt) txt = root->FindComponent<engine::Text>("txt");
  if (!btn) btn = root->FindComponent<engine::Button>("btn");
  if (!btn) btn = root->GetComponent<engine::Button>();
}

void DramaEditRowBase::Fill(const std::string& text, const std::string& picture, std::function<void()> call,
                            bool keepWithoutCall) {
  // Finds the parts first, so a row can be filled before its own Awake has run.
  Awake();
  if (txt) txt->text = text;
  if (img) img->sprite = picture;
  // By default an empty call still clears the old listeners, so a reused row does not run its
  // former action.
  if (!btn || (keepWithoutCall && !call)) return;
  btn->onClick.RemoveAllListeners();
  if (call) btn->onClick.AddListener(std::move(call));
}

void DramaEditSelectBookAndSkillItem::Init(const SingleReward& e, std::function<void()> call) {
  // The text is the bare id, where the other two rows show a name.
  Fill(e.id, Util::GetSingleRewardTexture(e.id, e.specialMono), std::move(call));
}

void DramaEditSelectEnemyItem::Init(const PartyData& e, std::function<void()> call) {
  Fill(e.Name(), "Art/enemyPic/" + std::string(e.PartyId), std::move(call));
}

void DramaEditSelectGoodsItem::Init(const GoodsData& e, std::function<void()> call) {
  Fill(e.Name(), "Art/goods/" + e.GoodsId, std::move(call));
}
