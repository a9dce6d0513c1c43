#pragma once
// The developer tools' components and their developer scenes: "waves" (the soldier-wave
// editor) and "tribes" (the tribe editor), opened by `kiva --dev-scene NAME`.
namespace engine {
class GameObject;
}

namespace devscenes {

// The cheat list's and the two editors' components under their class names.
void RegisterDevComponents();
// Registers the developer scenes "waves" and "tribes".
void RegisterDevScenes();
// Builds a screen-only developer scene: a camera and the template's objects; the template's root.
engine::GameObject* BuildScreenScene(const char* templatePath);

}  // namespace devscenes
