#pragma once
// What the unreached diplomacy dialogs take from the relation screen: the colours and marks of
// the relation bands, and showing a tribe again in the open screen's detail after an act.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

class RelationshipData;

namespace relationscreen {

// The five band colours and the five state pictures.
struct RelationLook {
  engine::Color hate, danger, normal, good, love;
  std::string hateSprite, loveSprite, brotherSprite, fatherSprite, overcomeSprite;

  // 90 and above love, 70 good, 40 normal, 20 danger, below hate.
  engine::Color BandColor(int value) const;
  // The picture of a state mark; "" for any other name.
  std::string Sprite(const std::string& mark) const;
  // The keys "hate", "danger", "normal", "good", "love" (colours) and "hateSprite",
  // "loveSprite", "brotherSprite", "fatherSprite", "overcomeSprite" (pictures) of template
  // settings; a missing key keeps its value.
  void Read(const nlohmann::json& s);
};

// The mark of a relation: "love" or "hate" by the band, then each set flag in turn replaces it:
// allied "brother", conqueror "father", vassal "overcome"; "" for none.
std::string StateMark(const RelationshipData& rd);

// The look of the open relation screen; none when no relation screen is open.
std::optional<RelationLook> OpenScreenLook();

// Shows the tribe, looked up again by its id, in the open relation screen's detail; nothing
// when no relation screen is open.
void ShowTribeAgain(const std::string& tribeId);

}  // namespace relationscreen
