#pragma once
// The loading screen, the component of "PanelPrefabs/Gap": every change between the start and
// the map scene goes through it. Its intro plays by itself; when the intro ends it runs the
// caller's before-load action and loads the scene in the background, showing the progress in
// percent, and lets the new scene take over once loading has reached the engine's ready point
// (the switch removes the screen with the old scene).
//
// Template settings ({"type": "Gap", ...}): names of the parts, each defaulting to the field's
// name: "loadingText", "progressBar" (a filled image), "anim" (the object carrying the intro
// animation; "." the screen itself), "barGo" (bar and text, hidden until the intro ends).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
struct AsyncOperation;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

class Gap : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AsyncOperation> a;
  engine::Text* loadingText = nullptr;
  engine::Image* progressBar = nullptr;
  engine::TweenAnimation* anim = nullptr;
  engine::ObjectRef barGo;
  std::string sceneStr;
  int curProgressValue = 0;

  // Starts the change to `sceneName`; `beforeLoad` (may be empty) runs when the intro ends. A
  // scene that does not exist is refused at once with a pop-up and the screen goes, before
  // anything has run.
  void Init(const std::string& sceneName, std::function<void()> beforeLoad);
  // The loading routine, one step per frame.
  engine::Routine AsyncLoading();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

  // Makes Util::LoadGap start this screen.
  static void Install();

 private:
  void Bind();
  void OnIntroDone();
  void GiveUp(const std::string& why, const std::string& message);
  std::function<void()> beforeLoad_;
  bool introDone_ = false;
  bool bound_ = false;
  std::string names_[4] = {"loadingText", "progressBar", "anim", "barGo"};
};
