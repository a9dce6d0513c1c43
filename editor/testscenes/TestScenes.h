#pragma once
// The developer test scenes: one per test component (`kiva --dev-scene testMove`, ...), each a
// camera and the component's template "ForEditor/Tests/<name>".
#include <string>
#include <vector>

namespace testscenes {

// The test components under their class names; once at start-up.
void RegisterTestComponents();
// Registers one developer scene per test component.
void RegisterTestScenes();
// The names of those scenes.
std::vector<std::string> SceneNames();
// Builds the scene `name` (the registered scene does this).
void BuildTestScene(const std::string& name);

}  // namespace testscenes
