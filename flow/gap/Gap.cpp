#include "flow/gap/Gap.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/ui/UIManager.h"
#include "engine/DevLog.h"
#include "engine/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/FlowUi.h"

namespace {

const char* const kFields[4] = {"loadingText", "progressBar", "anim", "barGo"};

// The engine reports this much progress while the switch is held back.
constexpr float kReady = 0.9f;

}  // namespace

void Gap::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 4; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void Gap::Awake() { Bind(); }

void Gap::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  loadingText = flowui::Component<engine::Text>(root, names_[0]);
  progressBar = flowui::Component<engine::Image>(root, names_[1]);
  anim = flowui::Component<engine::TweenAnimation>(root, names_[2]);
  barGo = flowui::Object(root, names_[3]);
}

void Gap::Init(const std::string& sceneName, std::function<void()> beforeLoad) {
  Bind();
  sceneStr = sceneName;
  if (!engine::World::HasScene(sceneName)) {
    GiveUp("no scene named " + sceneName, "游戏场景还未准备好，暂时无法进入。");
    return;
  }
  SoundManager::EfmMult(EfmType::gapover);
  beforeLoad_ = std::move(beforeLoad);
  if (anim && anim->tween()) {
    anim->onComplete = [this] { OnIntroDone(); };
  } else {
    // No intro to wait for: go on in the next frame, as after a very short intro.
    Invoke([this] { OnIntroDone(); }, 0);
  }
}

void Gap::OnIntroDone() {
  if (introDone_) return;
  introDone_ = true;
  flowui::Show(barGo.get(), true);
  if (beforeLoad_) {
    // The action builds or reads the game about to be played; one that fails must not let a
    // half-made game into the new scene.
    try {
      beforeLoad_();
    } catch (const std::exception& e) {
      GiveUp(std::string("the action before loading ") + sceneStr + " failed: " + e.what(),
             "游戏数据准备失败，暂时无法进入。");
      return;
    }
  }
  StartRoutine(AsyncLoading());
}

engine::Routine Gap::AsyncLoading() {
  a = engine::World::LoadSceneAsync(sceneStr);
  a->allowSceneActivation = false;
  for (;;) {
    if (a->isDone) co_return;
    const float progress = a->progress;
    curProgressValue = static_cast<int>(progress * 100);
    flowui::SetText(loadingText, std::to_string(curProgressValue) + "%");
    if (progressBar) progressBar->fillAmount = progress;
    if (progress >= kReady) {
      if (progressBar) progressBar->fillAmount = 1;
      flowui::SetText(loadingText, "100%");
      flowui::SetText(loadingText, "请稍等");
      a->allowSceneActivation = true;
    }
    co_await engine::NextFrame{};
  }
}

void Gap::GiveUp(const std::string& why, const std::string& message) {
  engine::DevLog::Error("loading screen: " + why);
  UIManager::ShowSystemPop(message);
  engine::World::Destroy(gameObject());
}

void Gap::Install() {
  Util::GapInitHook = [](engine::GameObject* screen, const std::string& sceneName, std::function<void()> beforeLoad) {
    if (auto* gap = screen ? screen->GetComponent<Gap>() : nullptr) {
      gap->Init(sceneName, std::move(beforeLoad));
      return;
    }
    // A loading screen template without its component: change scenes without the screen.
    engine::DevLog::Error("the template PanelPrefabs/Gap carries no Gap: switching to " + sceneName + " at once");
    if (screen) engine::World::Destroy(screen);
    if (beforeLoad) beforeLoad();
    engine::World::LoadScene(sceneName);
  };
}
