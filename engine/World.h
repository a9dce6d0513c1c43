#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A scene load in progress. Progress climbs over frames; the switch happens in the first frame
// where `allowSceneActivation` is on once loading has reached 0.9.
struct AsyncOperation {
  std::string scene;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  std::function<void()> completed;
};

// The world: every object, the frame loop and the scenes.
// Frame order: input, scene loads, fixed steps (60 Hz), starts, updates, routines and delayed
// calls, late updates, destroys, render.
class World {
 public:
  // Runs one frame of `dt` seconds (headless uses 1/60).
  static void Frame(float dt);
  // Destroys everything and clears scenes, routines, timers and the clock (tests, shutdown).
  static void Reset();

  // Removes an object and its children at the end of this frame (or after `delay` seconds).
  static void Destroy(GameObject* obj, float delay = 0);
  // Removes it now (use sparingly: not while its own code runs).
  static void DestroyImmediate(GameObject* obj);
  // Marks a root object to survive scene changes.
  static void DontDestroyOnLoad(GameObject* obj);

  static GameObject* FindById(ObjectId id);
  // First root object named `name` of any scene (or a path "root/child").
  static GameObject* Find(std::string_view nameOrPath);
  static std::vector<GameObject*> Roots();

  // Scenes are made by registered bootstrap functions.
  static void RegisterScene(std::string name, std::function<void()> bootstrap);
  static bool HasScene(const std::string& name);
  static const std::string& ActiveScene();
  // Switches at the start of the next frame.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  // A call after `seconds` of game time; when `owner` is given it is dropped with it.
  static void After(float seconds, std::function<void()> call, Behaviour* owner = nullptr);
  // Something the backend does at the end of every frame (drawing).
  static void SetRenderHook(std::function<void()> hook);
  // Something done at the start of every frame before the updates (input is wired here).
  static void SetInputHook(std::function<void()> hook);

  // Seconds of game time as a double, for exact waits.
  static double Clock();
  static double RealClock();
  static std::size_t ObjectCount();
  static std::size_t RoutineCount();

  // While suspended, new components wait for their Awake until ResumeAwake (templates build a
  // whole tree first so that Awake can find every child).
  static void SuspendAwake();
  static void ResumeAwake();

 private:
  friend class GameObject;
  friend class Behaviour;
  friend struct NextFrame;
  friend struct WaitSeconds;
  friend struct WaitRealSeconds;
  static std::vector<GameObject*>& rootsRef();
  static void registerObject(std::unique_ptr<GameObject> obj);
  static void registerBehaviour(Behaviour* b);
  static void activate(GameObject* obj, bool on);
  static void wake(Behaviour* b);
  static RoutineId startRoutine(Behaviour* owner, Routine routine);
  static void stopRoutine(RoutineId id);
  static void stopRoutines(Behaviour* owner);
  static void cancelTimers(Behaviour* owner);
  static void destroyNow(GameObject* obj);
};

}  // namespace engine
