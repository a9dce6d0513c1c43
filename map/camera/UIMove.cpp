/*
 * Raises its object's local y at each update: at speed 5 a 0.02-second frame adds 0.1.
 */
#include "map/camera/UIMove.h"

#include <nlohmann/json.hpp>

#include "engine/Time.h"

void UIMove::Configure(const nlohmann::json& s) {
  if (auto it = s.find("speed"); it != s.end() && it->is_number()) speed = it->get<float>();
}

void UIMove::Update() { gameObject()->localPosition.y += speed * engine::Time::unscaledDeltaTime; }
