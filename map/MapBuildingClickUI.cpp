/*
 * Runs one menu at a time over a map tile, from filling it to tearing it down. Each showing binds
 * the parts, ends the previous showing, stores the new cancel action, sets the title and clones
 * its buttons from the hidden template. The menu is then measured through the main camera and
 * shifted to fit the screen. A press travels through the listener on its button, which calls the
 * stored action and asks MapManager to hide the menu.
 */
#include "map/MapBuildingClickUI.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/state/MapItemData.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/UiBind.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "map/MapManager.h"
#include "map/view/MapNameLabel.h"

void MapBuildingClickUI::Configure(const nlohmann::json& s) {
  // A key's place in this list is the index Bind uses, so this list, the defaults of names_ and
  // the lookups in Bind must keep the same order.
  const char* keys[5] = {"canvas", "title", "btn", "btnContainer", "anim"};
  for (int i = 0; i < 5; ++i) uibind::Read(s, keys[i], names_[i]);
}

void MapBuildingClickUI::Awake() { Bind(); }

// Show, Init and Hide call this too, so they work before Awake has run. The flag is set before the
// lookups: a part that was not found is not searched for again, and names configured after the
// first call have no effect.
void MapBuildingClickUI::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  canvas = uibind::Object(root, names_[0]);
  // Without a canvas part the menu's own object takes its place, and hiding the menu then switches
  // off that whole object.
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
  // This only forgets the references; destroying the buttons is done in Hide.
  btns.clear();
}

void MapBuildingClickUI::Open() {
  isHide = false;
  if (canvas) canvas->SetActive(true);
  if (anim) anim->Restart();
  if (title) title->gameObject()->SetActive(true);
}

// Adds the clone to btns, which is how Hide finds it again. Returns null when there is no template
// or the clone fails, so callers must check.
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
  // The old showing must end before the new action is stored, or Hide would run the new cancel
  // action at once. Hide also clears the selected name, so the selection below has to follow it.
  Hide();
  OnClose = std::move(cancelAction);
  Open();
  // The building the menu is open over is the selected one: its name shows on the map.
  MapNameLabel::Select(md ? md->Mid : 0);
  Dot tile = md ? md->TilePosition : Dot();
  if (title) title->text = (md ? md->Name() : std::string()) + "(" + tile.ToString() + ")";
  engine::GameObject* b = NewButton();
  auto* button = b ? b->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // The tile is copied into the listener, so the press does not depend on the record. The menu is
  // hidden before the callback runs; without a callback the press does nothing and the menu stays
  // open.
  button->onClick.AddListener([callback = std::move(callback), tile] {
    if (!callback) return;
    if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
    callback(tile);
  });
  KeepOnScreen();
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
    // Here the action runs first, while the menu is still open, and the hide follows even when the
    // action is empty.
    button->onClick.AddListener([action = action, position] {
      if (action) action(position);
      if (MapManager::Instance) MapManager::Instance->HideBuildingClickUi();
    });
  }
  engine::Vec3 at = position.WorldPosition();
  // The menu is placed before the fit check, which measures it from where it stands.
  gameObject()->SetPosition({at.x, at.y, -10});
  KeepOnScreen();
}

std::optional<engine::Rect> MapBuildingClickUI::ScreenRect() const {
  const engine::Camera* cam = engine::Camera::main();
  if (!canvas || !cam) return std::nullopt;
  const auto* rt = canvas->GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rt ? rt->sizeDelta : engine::Vec2{0, 0};
  const engine::Vec2 pivot = rt ? rt->pivot : engine::Vec2{0.5f, 0.5f};
  // The size the menu opens to: the end of its opening scale, else its scale now.
  engine::Vec3 scale = canvas->lossyScale();
  // While the opening animation plays, the current scale is too small to measure by. With a world
  // scale of 0.005, a local scale of 0.5 and a target of 1, the factor is 2 and the result 0.01.
  // An axis whose local scale is 0 keeps its world scale, which avoids a division by zero.
  if (anim && anim->kind == engine::TweenAnimation::Kind::Scale && anim->hasTo && !anim->relative) {
    const engine::Vec3 now = canvas->localScale;
    if (now.x != 0) scale.x *= anim->to.x / now.x;
    if (now.y != 0) scale.y *= anim->to.y / now.y;
  }
  const engine::Vec3 c = canvas->position();
  const float w = size.x * scale.x, h = size.y * scale.y;
  // The pivot splits the size around the position: a width of 2 with pivot 0.5 reaches from c.x -
  // 1 to c.x + 1. The two projected corners are sorted below, so the rectangle has no negative
  // size.
  const engine::Vec3 lo = cam->WorldToScreenPoint({c.x - pivot.x * w, c.y - pivot.y * h, c.z});
  const engine::Vec3 hi = cam->WorldToScreenPoint({c.x + (1 - pivot.x) * w, c.y + (1 - pivot.y) * h, c.z});
  return engine::Rect{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

void MapBuildingClickUI::KeepOnScreen() {
  const engine::Camera* cam = engine::Camera::main();
  const std::optional<engine::Rect> r = ScreenRect();
  if (!cam || !r) return;
  const float screenW = static_cast<float>(engine::Screen::width);
  const float screenH = static_cast<float>(engine::Screen::height);
  // How far the menu must move, per axis, to lie inside the screen a margin from its edges;
  // a menu larger than the screen keeps its left or top edge in.
  auto axis = [](float lo, float len, float room, bool keepHigh) {
    const float m = kScreenMargin;
    // With room 800 and margin 8, a menu of length 200 starting at -20 moves by 28, and one
    // starting at 700 moves by -108. A length of 790 exceeds the 784 available, so only one edge
    // can be kept in.
    if (len > room - 2 * m) return keepHigh ? room - m - (lo + len) : m - lo;
    if (lo < m) return m - lo;
    if (lo + len > room - m) return room - m - (lo + len);
    return 0.0f;
  };
  const float dx = axis(r->x, r->w, screenW, false);
  const float dy = axis(r->y, r->h, screenH, true);
  if (dx == 0 && dy == 0) return;
  // The screen offset in world units, at the menu's depth.
  const engine::Vec3 at = gameObject()->position();
  const engine::Vec3 p = cam->WorldToScreenPoint(at);
  const engine::Vec3 moved = cam->ScreenToWorldPoint({p.x + dx, p.y + dy, p.z});
  gameObject()->SetPosition({moved.x, moved.y, at.z});
}

void MapBuildingClickUI::Hide() {
  Bind();
  if (OnClose) {
    // The action is taken out of OnClose before it is called, so an action that hides the menu
    // again finds none left and cannot run twice.
    auto call = std::move(OnClose);
    OnClose = nullptr;
    call();
  }
  isHide = true;
  MapNameLabel::Select(0);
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
