/*
 * Turns a sprite component into a draw command. Configure fills the fields from template settings,
 * Command works out the placement from the object's pose and the camera, and Draw appends the
 * command unless it lies off screen. Whether a picture exists is asked again for commands that are
 * not quads, so the answers sit in a per-path cache that Resources can clear.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/DevLog.h"
#include "engine/Resources.h"
#include "engine/render/JsonSettings.h"
#include "engine/render/Pose.h"

namespace engine {
namespace {

std::unordered_map<std::string, bool>& pictureCache() {
  static std::unordered_map<std::string, bool> cache;
  static bool registered = false;
  // Registers the clearer on first use only; the clearer calls this function again and by then
  // skips the block.
  if (!registered) {
    registered = true;
    Resources::AddCacheClearer([] { pictureCache().clear(); });
  }
  return cache;
}

std::string fileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool PictureExists(const std::string& path) {
  if (path.empty()) return false;
  auto& cache = pictureCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // Absence is remembered too, so a picture added later counts as missing until the cache is
  // cleared.
  const bool found = Resources::Exists(path, {".svg", ".png", ".jpg"});
  cache.emplace(path, found);
  return found;
}

bool ParsePlaceholder(const std::string& name, Placeholder& out) {
  if (name == "box") out = Placeholder::Box;
  else if (name == "block") out = Placeholder::Block;
  else if (name == "token") out = Placeholder::Token;
  else if (name == "disc") out = Placeholder::Disc;
  else return false;
  return true;
}

bool SpriteRenderer::missingArt() const { return !quad && !PictureExists(sprite); }

DrawSprite SpriteRenderer::Command(const Camera& camera) const {
  const Pose pose = Pose::Of(*gameObject());
  // The size stays positive for a negative scale; the sign of x becomes a mirror flip further
  // down.
  const Vec2 drawn{size.x * std::fabs(pose.scale.x), size.y * std::fabs(pose.scale.y)};
  // From the pivot to the picture's centre, in the object's own frame.
  Vec2 toCentre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
  // A mirrored picture has a mirrored pivot: with pivot.x 0 and width 2 the centre lies 1 to the
  // right, with flipX 1 to the left.
  if (flipX) toCentre.x = -toCentre.x;
  const Vec2 centre = pose.ToWorld(toCentre);

  DrawSprite cmd;
  cmd.sprite = quad ? std::string() : sprite;
  cmd.rect = ProjectBox(camera, centre, drawn);
  cmd.tint = color;
  // The object's mirror, flipX and a negative x scale each flip the picture once, so two of them
  // cancel out.
  cmd.mirror = pose.mirror != flipX;
  if (pose.scale.x < 0) cmd.mirror = !cmd.mirror;
  cmd.rotation = pose.rotation;
  cmd.placeholder = placeholder;
  cmd.label = !label.empty() ? label : (!sprite.empty() ? fileName(sprite) : gameObject()->name);
  cmd.placeholderColor = placeholderColor;
  cmd.footprint = footprint;
  cmd.missing = missingArt();
  return cmd;
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& out) const {
  DrawSprite cmd = Command(camera);
  Rect bounds = cmd.rect;
  if (cmd.rotation != 0) {
    // A turned picture stays within the circle around its rectangle.
    const float r = std::sqrt(bounds.w * bounds.w + bounds.h * bounds.h) / 2;
    // With w 6 and h 8 the radius is 5, which gives a 10 by 10 square about the same centre.
    bounds = {bounds.x + bounds.w / 2 - r, bounds.y + bounds.h / 2 - r, 2 * r, 2 * r};
  }
  if (!Overlaps(bounds, camera.pixelRect())) return;
  out.commands.emplace_back(std::move(cmd));
}

void SpriteRenderer::Configure(const nlohmann::json& s) {
  Renderer::Configure(s);
  sprite = settings::String(s, "sprite", sprite);
  color = settings::GetColor(s, "color", color);
  size = settings::GetVec2(s, "size", size);
  pivot = settings::GetVec2(s, "pivot", pivot);
  flipX = settings::Bool(s, "flipX", flipX);
  quad = settings::Bool(s, "quad", quad);
  // An unknown name is logged and leaves the current kind, because ParsePlaceholder writes its
  // result only on a match.
  if (auto it = s.find("placeholder"); it != s.end() && it->is_string() &&
                                       !ParsePlaceholder(it->get<std::string>(), placeholder))
    DevLog::Error("placeholder kind unknown: " + it->get<std::string>());
  label = settings::String(s, "label", label);
  placeholderColor = settings::GetColor(s, "placeholderColor", placeholderColor);
  footprint = settings::Int(s, "footprint", footprint);
}

}  // namespace engine
