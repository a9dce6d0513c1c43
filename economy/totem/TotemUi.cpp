/*
 * Shows a totem's name, level and holder's picture on its map overlay. Refresh stores the record
 * in `data` before calling Idle, which reads the holding party from there.
 */
#include "economy/totem/TotemUi.h"

#include "core/rules/Const.h"
#include "core/services/ResourcesLoader.h"
#include "economy/totem/TotemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TotemUi::BindOwnParts() {
  partyImg = PartComponent<engine::Image>("partyImg");
  totemNameTxt = PartComponent<engine::Text>("totemNameTxt");
  totemLv = PartComponent<engine::Text>("totemLv");
  picGo = Part("picGo");
}

void TotemUi::Refresh(const std::shared_ptr<MapBuildingData>& md) {
  Bind();
  data = md;
  auto totem = std::dynamic_pointer_cast<TotemData>(md);
  // Another kind of record is still kept in `data`, but the texts and picture stay as they were.
  if (!totem) return;
  if (totemNameTxt) totemNameTxt->text = totem->TotemName;
  if (totemLv) totemLv->text = "Lv " + std::to_string(totem->Lv);
  Idle();
}

void TotemUi::Idle() {
  if (!data) return;
  const std::string party = data->PartyId();
  if (party == Const::WildTotemParyt) {
    // A wild totem has no tribe picture, so the group is hidden as well and Idle ends before the
    // sprite lookup.
    HideAll();
    SetShown(picGo, false);
    return;
  }
  SetShown(picGo, true);
  if (partyImg) partyImg->sprite = ResourcesLoader::GetPartySprite(party);
}
