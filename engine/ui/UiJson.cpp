/*
 * Reads UI settings from JSON without failing on a missing key or a value of another type: the
 * caller then gets its fallback back, or false with its outputs untouched. Text and Toggle pass
 * their current values as fallbacks, so a template changes just the settings it names.
 */
#include "engine/ui/UiJson.h"

#include <utility>

namespace engine::uijson {

Vec2 ReadVec2(const nlohmann::json& s, const char* key, Vec2 fallback) {
  auto it = s.find(key);
  if (it == s.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() ||
      !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Checks the type alone, so an array too short for ReadColor still counts as a colour here.
bool HasColor(const nlohmann::json& s, const char* key) {
  auto it = s.find(key);
  return it != s.end() && (it->is_string() || it->is_array());
}

Color ReadColor(const nlohmann::json& s, const char* key, Color fallback) {
  auto it = s.find(key);
  if (it == s.end()) return fallback;
  if (it->is_string()) return Color::FromHex(it->get<std::string>());
  if (it->is_array() && it->size() >= 3) {
    // Elements that are not numbers keep the fallback's channel, but alpha starts at 1: [1, null,
    // 0] over a fallback green of 0.5 gives 1, 0.5, 0, 1.
    Color c = fallback;
    float* parts[] = {&c.r, &c.g, &c.b, &c.a};
    c.a = 1;
    for (size_t i = 0; i < it->size() && i < 4; ++i)
      if ((*it)[i].is_number()) *parts[i] = (*it)[i].get<float>();
    return c;
  }
  return fallback;
}

bool ReadPlace(const nlohmann::json& s, const char* key, Vec2& out) {
  auto it = s.find(key);
  if (it == s.end() || !it->is_string()) return false;
  static const std::pair<const char*, Vec2> places[] = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  const std::string name = it->get<std::string>();
  for (const auto& [n, v] : places)
    if (name == n) {
      out = v;
      return true;
    }
  return false;
}

bool ReadEdges(const nlohmann::json& s, const char* key, float& l, float& r, float& t, float& b) {
  auto it = s.find(key);
  if (it == s.end()) return false;
  if (it->is_number()) {
    l = r = t = b = it->get<float>();
    return true;
  }
  if (!it->is_array() || it->size() != 4) return false;
  float* parts[] = {&l, &r, &t, &b};
  // A null in the array leaves that edge as the caller had it, and the result is still true.
  for (size_t i = 0; i < 4; ++i)
    if ((*it)[i].is_number()) *parts[i] = (*it)[i].get<float>();
  return true;
}

// Cuts at a quarter and three quarters, so the fractions 0, 0.5 and 1 of ReadPlace fall clearly
// into left, center and right.
HAlign HAlignOf(Vec2 p) { return p.x < 0.25f ? HAlign::Left : (p.x > 0.75f ? HAlign::Right : HAlign::Center); }
VAlign VAlignOf(Vec2 p) { return p.y > 0.75f ? VAlign::Top : (p.y < 0.25f ? VAlign::Bottom : VAlign::Middle); }

float ReadFloat(const nlohmann::json& s, const char* key, float fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_number() ? it->get<float>() : fallback;
}

int ReadInt(const nlohmann::json& s, const char* key, int fallback) {
  auto it = s.find(key);
  // A fraction is cut off toward zero: 2.7 reads as 2.
  return it != s.end() && it->is_number() ? it->get<int>() : fallback;
}

bool ReadBool(const nlohmann::json& s, const char* key, bool fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string ReadString(const nlohmann::json& s, const char* key, const std::string& fallback) {
  auto it = s.find(key);
  return it != s.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace engine::uijson
