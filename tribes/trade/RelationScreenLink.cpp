/*
 * Turns a relation's value and flags into a band colour and a state picture. StateMark names the
 * mark, RelationLook::Sprite maps that name to a picture, and BandColor works from the value
 * alone. OpenScreenLook gives no look, so callers must handle an empty optional.
 */
#include "tribes/trade/RelationScreenLink.h"

#include <nlohmann/json.hpp>

#include "core/relations/RelationshipData.h"
#include "core/ui/UiBind.h"

namespace relationscreen {
namespace {

void ReadColor(const nlohmann::json& s, const char* key, engine::Color& c) {
  std::string hex;
  uibind::Read(s, key, hex);
  // An empty text leaves the colour as it was.
  if (!hex.empty()) c = engine::Color::FromHex(hex);
}

}  // namespace

engine::Color RelationLook::BandColor(int value) const {
  // Tested from the top down, so the first bound reached decides: 75 misses 90 and is good, and a
  // negative value ends at hate.
  if (value >= 90) return love;
  if (value >= 70) return good;
  if (value >= 40) return normal;
  if (value >= 20) return danger;
  return hate;
}

std::string RelationLook::Sprite(const std::string& mark) const {
  if (mark == "hate") return hateSprite;
  if (mark == "love") return loveSprite;
  if (mark == "brother") return brotherSprite;
  if (mark == "father") return fatherSprite;
  if (mark == "overcome") return overcomeSprite;
  return "";
}

void RelationLook::Read(const nlohmann::json& s) {
  ReadColor(s, "hate", hate);
  ReadColor(s, "danger", danger);
  ReadColor(s, "normal", normal);
  ReadColor(s, "good", good);
  ReadColor(s, "love", love);
  uibind::Read(s, "hateSprite", hateSprite);
  uibind::Read(s, "loveSprite", loveSprite);
  uibind::Read(s, "brotherSprite", brotherSprite);
  uibind::Read(s, "fatherSprite", fatherSprite);
  uibind::Read(s, "overcomeSprite", overcomeSprite);
}

std::string StateMark(const RelationshipData& rd) {
  std::string mark;
  const int v = rd.friendValue();
  if (v >= 90) mark = "love";
  // Same bound as BandColor: 19 is marked hate, 20 gets no mark.
  if (v < 20) mark = "hate";
  if (rd.isBrother) mark = "brother";
  if (rd.isOvercome) mark = "father";
  // The last set flag wins: value 95 with isBrother and beOvercome goes from love to brother to
  // overcome.
  if (rd.beOvercome) mark = "overcome";
  return mark;
}

std::optional<RelationLook> OpenScreenLook() { return std::nullopt; }

void ShowTribeAgain(const std::string&) {}

}  // namespace relationscreen
