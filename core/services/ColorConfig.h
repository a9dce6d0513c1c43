#pragma once
// The palette of the troop types and seasons, a component on the template "FBX/color".
//
// Template settings ({"type": "ColorConfig", ...}): every field below by its name, colours as
// "#rrggbb" or "#rrggbbaa", pictures as resource paths.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

class ColorConfig : public engine::Behaviour {
 public:
  // One colour per troop type.
  engine::Color A, ADef, AHourse, ADead, B, BHard, BFire, BMagic;
  // Season shades.
  engine::Color springDeep, spring, springMid, summerDeep, summer, summerMid, autumnDeep, autumn,
      autumnMid, winterDeep, winter, winterMid;
  // One picture per troop type.
  std::string As, ADefs, AHourses, ADeads, Bs, BHards, BFires, BMagics;

  // The colour of a troop type ("infantry", ...) or a season shade ("springDeep", ...); black
  // for any other id.
  engine::Color Get(const std::string& id) const;
  // The picture of a troop type; none ("") for any other id.
  std::string GetImg(const std::string& id) const;

  void Configure(const nlohmann::json& settings) override;

  // The palette as the template sets it, read without making an object; none when the
  // template is missing or carries no palette.
  static bool LoadPalette(ColorConfig& out);
};
