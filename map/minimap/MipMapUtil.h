#pragma once
// The tribes' colour table (the resource "Mipmap/mipmapUtil"): one pair per tribe id, shared by
// the minimap's icons and the totems' area outlines.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

struct SpriteColorPair {
  // The pair's sprite; its name is a tribe id.
  std::string sp;
  engine::Color color = engine::Color::White();
};

class MipMapUtil : public engine::Behaviour {
 public:
  static constexpr const char* kResource = "Mipmap/mipmapUtil";

  std::vector<SpriteColorPair> ColorPair;

  // The colour of the first pair whose sprite is named `str`; white when there is none.
  engine::Color GetColor(const std::string& str) const;
  void Configure(const nlohmann::json& settings) override;
};
