#include "map/MapBuildingClickUI.h"

#include <nlohmann/json.hpp>

#include "core/state/MapItemData.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "map/MapManager.h"

void MapBuildingClickUI::Configure(const nlohmann::json& s) {
  const char* keys[5] = {"canvas", "title", "btn", "btnContainer", "anim"};
  for (int i = 0; i < 5; ++i) uibind::Read(s, keys[i], names_[i]);
}

void MapBuildingClickUI::Awake() { Bind(); }

void MapBuildingClickUI::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  canvas = uibind::Object(root, names_[0]);
  if (!canvas) canvas = root;
  title = uibind::Component<engine::Text>(root, names_[1]);
  btn = uibind::Object(root, names_[2]);
  btnContainer = uibind::Object(root, names_[3]);
  if (engine::GameObject* a = uibind::Object(root, names_[4])) anim = a->GetComponent<engine::TweenAnimation>();
  if (btn) btn->SetActive(false);
}

void MapBuildingClickUI::Init() {
  Bind();
  if (canvas) {
    auto* c = canvas->GetComponent<engine::Canvas>();
    if (!c) c = canvas->AddComponent<engine::Canvas>();
    c->mode = engine::Canvas::Mode::World;
  }
  btns.clear();
}

void MapBuildingClickUI::Open() {
  isHide = false;
  if (canvas) canvas->SetActive(true);
  if (anim) anim->Restart();
  if (title) title->gameObject()->SetActive(true);
}

engine::GameObject* MapBuildingClickUI::NewButton() {
  if (!btn) return nullptr;
  engine::GameObject* b = engine::Templates::Clone(btn, btnContainer ? btnContainer : btn->parent());
  if (!b) return nullptr;
  b->SetActive(true);
  btns.push_back(b);
  return b;
}

void MapBuildingClickUI::Show(const std::shared_ptr<MapItemData>& md, std::function<void(Dot)> callback,
                              std::function<void()> cancelAction) {
  Bind();
  Hide();
  OnClose = std::move(cancelAction);
  Open();
  Dot tile = md ? md->TilePosition : Dot();
  if (title) title->text = (md ? md->Name() : std::string()) + "(" + tile.ToString() + ")";
  engine::GameObject* b = NewButton();
  auto* button = b ? b->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.AddListener([callback = std::move(callback), tile] {
    if (!callback) return;
    if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
    callback(tile);
  });
}

void MapBuildingClickUI::Show(Dot position, const MapOperations& calls, std::function<void()> cancelAc,
                              const std::string& titleStr) {
  Bind();
  Hide();
  Open();
  OnClose = std::move(cancelAc);
  if (title) title->text = titleStr;
  for (const auto& [name, action] : calls) {
    engine::GameObject* b = NewButton();
    if (!b) break;
    if (auto* label = b->GetComponentInChildren<engine::Text>(true)) label->text = name;
    auto* button = b->GetComponent<engine::Button>();
    if (!button) continue;
    button->onClick.AddListener([action, position] {
      if (action) action(position);
      if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
    });
  }
  engine::Vec3 at = position.WorldPosition();
  gameObject()->SetPosition({at.x, at.y, -10});
}

void MapBuildingClickUI::Hide() {
  Bind();
  if (OnClose) {
    auto call = std::move(OnClose);
    OnClose = nullptr;
    call();
  }
  isHide = true;
  if (anim) anim->Rewind();
  if (canvas) canvas->SetActive(false);
  // Hidden now, gone at the end of the frame: the button being pressed may be one of them.
  for (const engine::ObjectRef& r : btns) {
    if (engine::GameObject* b = r.get()) {
      b->SetActive(false);
      engine::World::Destroy(b);
    }
  }
  btns.clear();
  if (title) {
    title->text.clear();
    title->gameObject()->SetActive(false);
  }
}
