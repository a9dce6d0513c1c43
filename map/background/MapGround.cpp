#include "map/background/MapGround.h"

#include <cmath>

#include "core/services/Util.h"
#include "engine/Camera.h"
#include "engine/render/SpriteRenderer.h"

std::string MapGround::SeasonPicture() {
  switch (Util::GetWeather()) {
    case 2: return "Art/ground/summer";
    case 3: return "Art/ground/autumn";
    case 4: return "Art/ground/winter";
    default: return "Art/ground/spring";
  }
}

void MapGround::LateUpdate() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Rect view = cam->WorldRect();
  const std::string picture = SeasonPicture();
  if (picture == picture_ && view.x == lastView_.x && view.y == lastView_.y && view.w == lastView_.w &&
      view.h == lastView_.h)
    return;
  Relay();
}

void MapGround::Relay() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Rect view = cam->WorldRect();
  lastView_ = view;
  picture_ = SeasonPicture();
  // A tile's centre is (2u, v) with u = Y - X and v = X + Y of the same parity; one tile more on
  // every side covers the diamonds cut by the view's edges.
  const int u0 = static_cast<int>(std::floor(view.x / 2)) - 1, u1 = static_cast<int>(std::ceil((view.x + view.w) / 2)) + 1;
  const int v0 = static_cast<int>(std::floor(view.y)) - 1;
  int v1 = static_cast<int>(std::ceil(view.y + view.h)) + 1;
  std::size_t next = 0;
  // Without the picture the camera's own green is the field: no stand-ins all over the map.
  const bool pictured = engine::PictureExists(picture_);
  // A view beyond any zoom the map allows (or not a number) lays nothing rather than too much.
  const double cells = (static_cast<double>(u1) - u0 + 1) * (static_cast<double>(v1) - v0 + 1);
  if (!pictured || !(cells <= kMostCells)) v1 = v0 - 1;
  for (int v = v0; v <= v1; ++v) {
    for (int u = u0; u <= u1; ++u) {
      if (((u + v) & 1) != 0) continue;
      engine::GameObject* go = nullptr;
      if (next < tiles_.size()) go = tiles_[next].get();
      if (!go) {
        go = engine::GameObject::Create("groundTile", gameObject());
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        // A hair larger than the diamond so that neighbouring tiles leave no seam when scaled.
        sprite->size = {4.04f, 2.02f};
        if (next < tiles_.size())
          tiles_[next] = go;
        else
          tiles_.push_back(go);
      }
      ++next;
      go->SetActive(true);
      go->SetPosition({2.0f * static_cast<float>(u), static_cast<float>(v), kGroundZ});
      if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->sprite = picture_;
    }
  }
  shown_ = static_cast<int>(next);
  for (std::size_t i = next; i < tiles_.size(); ++i)
    if (engine::GameObject* go = tiles_[i].get()) go->SetActive(false);
}
