#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

// Readers of template settings shared by the UI components (included by their .cpp files only).
namespace engine::uijson {

// [x, y]; anything else keeps `fallback`.
Vec2 ReadVec2(const nlohmann::json& s, const char* key, Vec2 fallback);
// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
Color ReadColor(const nlohmann::json& s, const char* key, Color fallback);
bool HasColor(const nlohmann::json& s, const char* key);
// A place in a box by name: "top-left", "top", "top-right", "left", "center", "right",
// "bottom-left", "bottom", "bottom-right"; as fractions (x 0 left, y 1 top).
bool ReadPlace(const nlohmann::json& s, const char* key, Vec2& out);
// Four edges [left, right, top, bottom], or one number for all.
bool ReadEdges(const nlohmann::json& s, const char* key, float& l, float& r, float& t, float& b);
HAlign HAlignOf(Vec2 place);
VAlign VAlignOf(Vec2 place);
// Typed reads that keep `fallback` when the key is missing or of another type.
float ReadFloat(const nlohmann::json& s, const char* key, float fallback);
int ReadInt(const nlohmann::json& s, const char* key, int fallback);
bool ReadBool(const nlohmann::json& s, const char* key, bool fallback);
std::string ReadString(const nlohmann::json& s, const char* key, const std::string& fallback);

}  // namespace engine::uijson
