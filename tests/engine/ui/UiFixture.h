#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A world with the UI's input routing wired as the host wires it, and helpers that place
// objects at absolute screen rectangles.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    engine::RegisterUiComponents();
    engine::World::SetInputHook([] {
      engine::Input::BeginFrame(engine::Time::unscaledDeltaTime);
      engine::ProcessUiInput();
    });
  }
  void TearDown() override { reset(); }

  static void reset() {
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::World::Frame(1.0f / 60);
  }

  static engine::GameObject* ScreenCanvas(const std::string& name, int sortOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return go;
  }

  // An object whose lower-left corner sits at (x, y) of its parent, w by h.
  static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {r.w, r.h};
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
  }

  static engine::GameObject* ImageBox(const std::string& name, engine::GameObject* parent, engine::Rect r,
                                      engine::Color c = engine::Color::White()) {
    auto* go = Box(name, parent, r);
    go->AddComponent<engine::Image>()->color = c;
    return go;
  }

  // Instantiates a template written in the test.
  static engine::GameObject* FromJson(const char* text, engine::GameObject* parent = nullptr) {
    auto tree = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    return engine::Templates::Instantiate(tree, parent);
  }

  static void Tap(engine::Vec2 p, int finger = 0) {
    engine::Input::PointerDown(finger, p);
    Step();
    engine::Input::PointerUp(finger, p);
    Step();
  }
};
