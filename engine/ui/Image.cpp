/*
 * Turns an image's settings into one DrawSprite command: DrawUi takes the tinted colour from
 * Graphic, fits the picture into the node's rectangle and adds the fill and a fallback label.
 * Picture sizes come from a replaceable source shared by all images, whose default caches what it
 * reads.
 */
#include "engine/ui/Image.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/render/PictureSize.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiJson.h"

namespace engine {
namespace {

std::optional<Vec2> fileSize(const std::string& sprite) {
  static std::map<std::string, std::optional<Vec2>> cache;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Resources::AddCacheClearer([] { cache.clear(); });
  }
  // Unknown sizes are cached as well, so a picture that cannot be read is not looked up again
  // until the cache is cleared.
  if (auto it = cache.find(sprite); it != cache.end()) return it->second;
  // The header of the picture's file (SVG or PNG); nothing is drawn for it.
  const std::optional<Vec2> size = PictureSize(sprite);
  cache[sprite] = size;
  return size;
}

Image::SizeSource& sizeSource() {
  static Image::SizeSource source = fileSize;
  return source;
}

// "Art/ui/btn" gives "btn"; an empty path falls back to the object's name.
std::string labelOf(const std::string& sprite, const GameObject* go) {
  if (sprite.empty()) return go ? go->name : std::string();
  const size_t slash = sprite.rfind('/');
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

FillMethod fillByName(const std::string& name) {
  if (name == "horizontal") return FillMethod::Horizontal;
  if (name == "vertical") return FillMethod::Vertical;
  if (name == "radial") return FillMethod::Radial360;
  return FillMethod::None;
}

}  // namespace

// An empty function restores the default source.
void Image::SetSpriteSizeSource(SizeSource source) { sizeSource() = source ? std::move(source) : fileSize; }

std::optional<Vec2> Image::SpriteSize(const std::string& s) {
  if (s.empty()) return std::nullopt;
  return sizeSource()(s);
}

// A 200x100 picture has aspect 2. In a 100x100 rectangle it keeps the full width, gets height 50
// and sits 25 above the lower edge. An unknown size or an empty rectangle returns the rectangle
// unchanged, which also avoids dividing by zero.
Rect Image::PictureRect(const Rect& r) const {
  if (!preserveAspect) return r;
  const auto size = SpriteSize(sprite);
  if (!size || size->x <= 0 || size->y <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float aspect = size->x / size->y;
  if (r.w / r.h > aspect) {
    const float w = r.h * aspect;
    return {r.x + (r.w - w) / 2, r.y, w, r.h};
  }
  const float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

void Image::DrawUi(const UiNode& node, DrawList& out) const {
  const Color c = DrawnColor(node);
  if (c.a <= 0) return;
  DrawSprite d;
  d.sprite = sprite;
  d.rect = PictureRect(node.rect);
  d.tint = c;
  d.mirror = gameObject()->mirror;
  d.rotation = gameObject()->rotation;
  d.fill = fillMethod;
  d.fillAmount = Clamp01(fillAmount);
  d.fillOrigin = fillOrigin;
  d.fillClockwise = fillClockwise;
  d.placeholder = Placeholder::Box;
  d.label = labelOf(sprite, gameObject());
  // An empty path means a plain quad, so it does not count as missing.
  d.missing = !sprite.empty() && !PictureExists(sprite);
  out.commands.push_back(std::move(d));
}

void Image::Configure(const nlohmann::json& s) {
  Graphic::Configure(s);
  sprite = uijson::ReadString(s, "sprite", sprite);
  // Read only when the key is there, because fillByName turns an unknown or empty name into None
  // and would wipe the current method.
  if (s.contains("fill")) fillMethod = fillByName(uijson::ReadString(s, "fill", ""));
  fillAmount = uijson::ReadFloat(s, "fillAmount", fillAmount);
  fillOrigin = uijson::ReadInt(s, "fillOrigin", fillOrigin);
  fillClockwise = uijson::ReadBool(s, "clockwise", fillClockwise);
  preserveAspect = uijson::ReadBool(s, "preserveAspect", preserveAspect);
}

}  // namespace engine
