#include "economy/building/BuildingPerformanceBase.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/World.h"

void BuildingPerformanceBase::HandleActorPool() {
  for (auto it = _menPool.rbegin(); it != _menPool.rend(); ++it)
    if (engine::GameObject* go = it->get()) engine::World::Destroy(go);
  _menPool.clear();
}

// Figures are scene objects of their own: they go with the view that made them.
void BuildingPerformanceBase::OnDisable() { HandleActorPool(); }
void BuildingPerformanceBase::OnDestroy() { HandleActorPool(); }

engine::GameObject* BuildingPerformanceBase::Part(const std::string& name) const {
  return uibind::Object(gameObject(), name);
}

void ReadPoints(const nlohmann::json& s, const char* key, std::vector<engine::Vec3>& out) {
  auto it = s.find(key);
  if (it == s.end() || !it->is_array()) return;
  std::vector<engine::Vec3> points;
  for (const auto& p : *it) {
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return;
    // Without a depth a figure stands just in front of what it works at.
    engine::Vec3 v{p[0].get<float>(), p[1].get<float>(), -0.05f};
    if (p.size() > 2 && p[2].is_number()) v.z = p[2].get<float>();
    points.push_back(v);
  }
  out = std::move(points);
}

engine::Vec3 PointInWorld(const engine::GameObject& owner, engine::Vec3 offset) {
  const engine::Vec3 scale = owner.lossyScale();
  const engine::Vec3 at = owner.position();
  return {at.x + offset.x * scale.x, at.y + offset.y * scale.y, at.z + offset.z};
}
