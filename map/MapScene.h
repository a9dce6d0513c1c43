#pragma once
// The map scene's set-up: the components the map adds to the engine, the hooks through which
// the game state reaches the map's views, and the objects of the scene itself.
namespace engine {
class GameObject;
}

namespace mapscene {

// Registers the map's components under their class names and installs the state's view
// hooks and the path search's movement rules. Once at start-up; again does no harm.
void RegisterMapComponents();

// Makes the scene's objects: the camera with its mover, the object pool with the view
// templates, the background, the tap input and the controller (in that order, so that the
// camera has started when the controller's start order moves it). Returns the controller's object.
engine::GameObject* BuildMapScene();

}  // namespace mapscene
