#include "economy/field/BuildingPlant.h"

#include <nlohmann/json.hpp>

#include "core/services/DevelopHelper.h"
#include "core/state/MapBuildingData.h"
#include "engine/render/SpriteRenderer.h"

void BuildingPlant::Configure(const nlohmann::json& s) {
  auto it = s.find("states");
  if (it == s.end() || !it->is_array()) return;
  states.clear();
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    PlantState st;
    if (auto t = entry.find("time"); t != entry.end() && t->is_number_integer()) st.time = t->get<int>();
    if (auto p = entry.find("pic"); p != entry.end() && p->is_string()) st.pic = p->get<std::string>();
    states.push_back(std::move(st));
  }
}

std::string BuildingPlant::PictureFor(BuildingState state, int time) const {
  if (states.empty()) return {};
  if (state != BuildingState::Working) return states.back().pic;
  std::string chosen;
  for (const PlantState& st : states) {
    if (st.time >= time) chosen = st.pic;
  }
  return chosen;
}

void BuildingPlant::Refresh(BuildingState state, int time) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  // A template without entries is a data fault (the data test catches it); the crop keeps
  // the picture it was made with rather than failing.
  if (states.empty()) {
    DevelopHelper::LogError("作物没有生长阶段: " + gameObject()->name);
    return;
  }
  const std::string pic = PictureFor(state, time);
  renderer->sprite = pic;
  // No picture means nothing drawn, not the stand-in block of a missing picture.
  renderer->SetEnabled(!pic.empty());
}
