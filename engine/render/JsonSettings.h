#pragma once
// Readers of template settings shared by the world components. Only .cpp files include this
// (it pulls in the full JSON header). Every reader leaves the fallback when the value is absent
// or of the wrong shape, so a bad template never stops a scene.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine::settings {

inline float Float(const nlohmann::json& s, const char* key, float fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_number() ? it->get<float>() : fallback;
}

inline int Int(const nlohmann::json& s, const char* key, int fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_number() ? it->get<int>() : fallback;
}

inline bool Bool(const nlohmann::json& s, const char* key, bool fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

inline std::string String(const nlohmann::json& s, const char* key, const std::string& fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// [x, y] (missing parts keep the fallback's).
inline Vec2 ToVec2(const nlohmann::json& j, Vec2 fallback) {
  if (!j.is_array()) return fallback;
  if (j.size() > 0 && j[0].is_number()) fallback.x = j[0].get<float>();
  if (j.size() > 1 && j[1].is_number()) fallback.y = j[1].get<float>();
  return fallback;
}

// [x, y, z], or one number for all three (a uniform scale).
inline Vec3 ToVec3(const nlohmann::json& j, Vec3 fallback) {
  if (j.is_number()) {
    const float v = j.get<float>();
    return {v, v, v};
  }
  if (!j.is_array()) return fallback;
  if (j.size() > 0 && j[0].is_number()) fallback.x = j[0].get<float>();
  if (j.size() > 1 && j[1].is_number()) fallback.y = j[1].get<float>();
  if (j.size() > 2 && j[2].is_number()) fallback.z = j[2].get<float>();
  return fallback;
}

// "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
inline Color ToColor(const nlohmann::json& j, Color fallback) {
  if (j.is_string()) return Color::FromHex(j.get<std::string>());
  if (!j.is_array()) return fallback;
  float* parts[4] = {&fallback.r, &fallback.g, &fallback.b, &fallback.a};
  for (size_t i = 0; i < 4 && i < j.size(); ++i)
    if (j[i].is_number()) *parts[i] = j[i].get<float>();
  return fallback;
}

inline Vec2 GetVec2(const nlohmann::json& s, const char* key, Vec2 fallback) {
  auto it = s.find(key);
  return it != s.end() ? ToVec2(*it, fallback) : fallback;
}

inline Vec3 GetVec3(const nlohmann::json& s, const char* key, Vec3 fallback) {
  auto it = s.find(key);
  return it != s.end() ? ToVec3(*it, fallback) : fallback;
}

inline Color GetColor(const nlohmann::json& s, const char* key, Color fallback) {
  auto it = s.find(key);
  return it != s.end() ? ToColor(*it, fallback) : fallback;
}

// A list of points [[x, y], [x, y, z], ...].
inline std::vector<Vec3> GetPoints(const nlohmann::json& s, const char* key) {
  std::vector<Vec3> out;
  auto it = s.find(key);
  if (it == s.end() || !it->is_array()) return out;
  for (const auto& p : *it)
    if (p.is_array()) out.push_back(ToVec3(p, {}));
  return out;
}

}  // namespace engine::settings
