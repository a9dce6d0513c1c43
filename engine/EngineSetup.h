#pragma once
#include "engine/render/DrawList.h"

// The engine's own parts that the host wires together at start-up.
namespace engine {

// UI controls (engine/ui).
void RegisterUiComponents();
void ProcessUiInput();           // once a frame, after Input::BeginFrame
void CollectUiDraw(DrawList& out);

// World rendering, cameras, physics, tweens, audio (engine/render and friends).
void RegisterWorldComponents();
void CollectWorldDraw(DrawList& out);

}  // namespace engine
