/*
 * Fills short-lived effects and schedules their removal. Building2dFbxUi and SkillFbx find their
 * parts by configured names at first use, fill them and then ask for their own destruction after
 * kLifetime. SkillFbx clones one row for each fired skill and leaves the content to SkillFbxItem.
 * BoomFbx has nothing to fill and starts its countdown on waking.
 */
#include "map/fbx/FbxEffects.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

void SetFbxPicture(engine::Image* img, const std::string& path) {
  if (!img) return;
  // A missing picture would be drawn as a labelled box: the pop-up rather shows none.
  const bool shipped = !path.empty() && engine::Resources::Exists(path, {".svg", ".png"});
  // An empty path or a file found neither as .svg nor as .png clears the sprite and turns the
  // image off; a later valid path turns it on again.
  img->sprite = shipped ? path : std::string();
  img->SetEnabled(shipped);
}

// ---- Pop-up

void Building2dFbxUi::Configure(const nlohmann::json& s) {
  uibind::Read(s, "img", imgName_);
  uibind::Read(s, "txt", txtName_);
}

void Building2dFbxUi::Bind() {
  // The names are looked up once, so Configure must come before the first Show. A part that was
  // not found stays null, and Show skips it.
  if (bound_) return;
  bound_ = true;
  img = uibind::Component<engine::Image>(gameObject(), imgName_);
  txt = uibind::Component<engine::Text>(gameObject(), txtName_);
}

void Building2dFbxUi::Show(const std::string& iconPath, const std::string& content) {
  Bind();
  SetFbxPicture(img, iconPath);
  if (txt) txt->text = content;
  engine::World::Destroy(gameObject(), kLifetime);
}

// ---- Fired-skill rows

void SkillFbxItem::Configure(const nlohmann::json& s) {
  uibind::Read(s, "outline", outlineName_);
  uibind::Read(s, "outline2", outline2Name_);
  uibind::Read(s, "img", imgName_);
  uibind::Read(s, "txt", txtName_);
}

void SkillFbxItem::Bind() {
  if (bound_) return;
  bound_ = true;
  outline = uibind::Component<engine::Image>(gameObject(), outlineName_);
  outline2 = uibind::Component<engine::Image>(gameObject(), outline2Name_);
  img = uibind::Component<engine::Image>(gameObject(), imgName_);
  txt = uibind::Component<engine::Text>(gameObject(), txtName_);
}

void SkillFbxItem::Init(const SkillData& d) {
  Bind();
  // The row is a clone of the sample Item, and would stay hidden if that sample is inactive.
  gameObject()->SetActive(true);
  // The frame tells when the skill fired: on being hit, on attacking, at the round's start.
  std::optional<engine::Color> frame;
  // 3 gives black, 2 green and 1 red. Any other value leaves the frame colours of the template.
  switch (d.TriggerTime) {
    case 3: frame = engine::Color{0, 0, 0, 1}; break;
    case 2: frame = engine::Color{0, 1, 0, 1}; break;
    case 1: frame = engine::Color{1, 0, 0, 1}; break;
    default: break;
  }
  if (frame) {
    if (outline) outline->color = *frame;
    if (outline2) outline2->color = *frame;
  }
  // The name is set whatever the trigger time, and a missing part is skipped without affecting the
  // others.
  if (txt) txt->text = std::string(d.SkillName);
  SetFbxPicture(img, std::string(d.picPath));
}

void SkillFbx::Configure(const nlohmann::json& s) {
  uibind::Read(s, "Item", itemName_);
  uibind::Read(s, "container", containerName_);
}

void SkillFbx::Bind() {
  if (bound_) return;
  bound_ = true;
  Item = uibind::Component<SkillFbxItem>(gameObject(), itemName_);
  container = uibind::Object(gameObject(), containerName_);
  // Optional: without a container uiSizer is not assigned here.
  if (container) uiSizer = container->GetComponent<engine::LayoutGroup>();
}

void SkillFbx::Init(const std::vector<SkillData>& sd) {
  Bind();
  // If the sample row or the container is missing no rows appear, but the object is still removed
  // after its lifetime.
  if (Item && container) {
    for (const SkillData& d : sd) {
      engine::GameObject* row = engine::Templates::Clone(Item->gameObject(), container);
      auto* item = row ? row->GetComponent<SkillFbxItem>() : nullptr;
      // A clone without the row component is left out of rows, and the remaining skills are still
      // shown.
      if (!item) continue;
      item->Init(d);
      rows.push_back(item);
    }
  }
  // The rows are stacked by the container's vertical layout; they do not change after this,
  // so the layout stays as it is laid now.
  engine::World::Destroy(gameObject(), kLifetime);
}

// ---- Explosion

void BoomFbx::Awake() { engine::World::Destroy(gameObject(), kLifetime); }
