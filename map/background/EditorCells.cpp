/*
 * Draws editor cells by turning a cell record into a picture path on a renderer that is found, or
 * else added, at first use.
 */
#include "map/background/EditorCells.h"

#include "core/ui/UiBind.h"
#include "engine/render/SpriteRenderer.h"
#include "map/background/Road.h"

namespace {

// Adding a renderer when the search finds none lets callers use the result without a null test.
engine::SpriteRenderer* Renderer(engine::Behaviour& cell, engine::SpriteRenderer*& render) {
  if (!render) render = cell.gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!render) render = cell.gameObject()->AddComponent<engine::SpriteRenderer>();
  return render;
}

}  // namespace

void StaticMono::Configure(const nlohmann::json& s) { uibind::Read(s, "picRootName", picRootName); }

void StaticMono::Init(const RoadData& d) {
  // With the default root, style 3 gives "Art/lake3".
  Renderer(*this, render)->sprite = picRootName + std::to_string(d.style);
  xy = std::to_string(d.x) + ":" + std::to_string(d.y);
}

void Ground::Configure(const nlohmann::json& s) {
  uibind::Read(s, "sand", sand);
  uibind::Read(s, "grass", grass);
  uibind::Read(s, "stone", stone);
}

void Ground::Init(const GroundData& d, bool /*editor*/) {
  data = d;
  // Type 4 leaves pic null, so the record is stored but the old picture stays.
  const std::string* pic = d.type == 1 ? &sand : d.type == 2 ? &grass : d.type == 3 ? &stone : nullptr;
  if (pic) Renderer(*this, render)->sprite = *pic;
}
