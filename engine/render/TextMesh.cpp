/*
 * Turns world text into a draw command. Command sizes and places a box from the object's pose, the
 * font size and the camera, and Draw drops empty or off-screen text before appending it.
 */
#include "engine/render/TextMesh.h"

#include "engine/Camera.h"
#include "engine/render/JsonSettings.h"
#include "engine/render/Pose.h"

namespace engine {
namespace {

// Characters in UTF-8 text (continuation bytes not counted).
int characters(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

DrawText TextMesh::Command(const Camera& camera) const {
  const Pose pose = Pose::Of(*gameObject());
  const float scale = pose.scale.y < 0 ? -pose.scale.y : pose.scale.y;
  const float h = fontSize * scale * 1.4f;
  // Without a width the box is wide enough for one line; every character counts as a square.
  const float w = width > 0 ? width * scale : static_cast<float>(characters(text) + 1) * fontSize * scale;
  // With x 10 and w 4 the left edge is 8 when centred, 10 for left alignment and 6 for right.
  float left = pose.position.x - w / 2;
  if (align == HAlign::Left) left = pose.position.x;
  if (align == HAlign::Right) left = pose.position.x - w;
  const Rect r = ProjectBox(camera, {left + w / 2, pose.position.y}, {w, h});
  const float upp = camera.unitsPerPoint();
  DrawText cmd;
  cmd.text = text;
  cmd.rect = r;
  // World units become points here; without a positive unitsPerPoint the division is skipped.
  cmd.fontSize = upp > 0 ? fontSize * scale / upp : fontSize;
  cmd.color = color;
  cmd.outline = outline;
  cmd.outlineColor = outlineColor;
  cmd.halign = align;
  cmd.valign = VAlign::Middle;
  // Only an explicit width wraps; the estimated box is meant for a single line.
  cmd.wrap = width > 0;
  return cmd;
}

void TextMesh::Draw(const Camera& camera, DrawList& out) const {
  if (text.empty()) return;
  DrawText cmd = Command(camera);
  if (!Overlaps(cmd.rect, camera.pixelRect())) return;
  out.commands.emplace_back(std::move(cmd));
}

void TextMesh::Configure(const nlohmann::json& s) {
  Renderer::Configure(s);
  text = settings::String(s, "text", text);
  color = settings::GetColor(s, "color", color);
  fontSize = settings::Float(s, "fontSize", fontSize);
  outline = settings::Bool(s, "outline", outline);
  outlineColor = settings::GetColor(s, "outlineColor", outlineColor);
  width = settings::Float(s, "width", width);
  // The alignment starts from center on each call, while the other settings pass their current
  // value as the default.
  const std::string a = settings::String(s, "align", "center");
  align = a == "left" ? HAlign::Left : a == "right" ? HAlign::Right : HAlign::Center;
}

}  // namespace engine
