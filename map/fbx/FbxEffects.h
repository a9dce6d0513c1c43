#pragma once
// The components on the floating-effect templates under "FBX/": the pop-up with a picture and
// a text, the list of treasure skills that fired on a troop, and the explosion. Each effect
// removes itself after a fixed time.
//
// Template settings:
//   {"type": "Building2dFbxUi", "img": "img", "txt": "txt"}
//   {"type": "SkillFbx", "Item": "item", "container": "container"}   the row template (a
//       SkillFbxItem, kept hidden) and the object rows are made under; the list's vertical
//       layout sits on the container
//   {"type": "SkillFbxItem", "outline": "outline", "outline2": "outline2", "img": "img", "txt": "txt"}
//   {"type": "BoomFbx"}
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/state/SkillData.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
class LayoutGroup;
}  // namespace engine

// Sets the picture of `img` to `path`, or leaves it empty when no such picture is shipped.
void SetFbxPicture(engine::Image* img, const std::string& path);

class Building2dFbxUi : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 2.0f;
  engine::Image* img = nullptr;
  engine::Text* txt = nullptr;

  // The picture at iconPath and the text; the pop-up goes 2 s later.
  void Show(const std::string& iconPath, const std::string& content);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  std::string imgName_ = "img", txtName_ = "txt";
  bool bound_ = false;
  void Bind();
};

class SkillFbxItem : public engine::Behaviour {
 public:
  engine::Image* outline = nullptr;
  engine::Image* outline2 = nullptr;
  engine::Image* img = nullptr;
  engine::Text* txt = nullptr;

  // Shows the row: frames in the colour of when the skill fired, its name and icon.
  void Init(const SkillData& d);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  std::string outlineName_ = "outline", outline2Name_ = "outline2", imgName_ = "img", txtName_ = "txt";
  bool bound_ = false;
  void Bind();
};

class SkillFbx : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 1.5f;
  SkillFbxItem* Item = nullptr;
  engine::GameObject* container = nullptr;
  engine::LayoutGroup* uiSizer = nullptr;
  // The rows made, in list order.
  std::vector<SkillFbxItem*> rows;

  // One row per skill, in list order; the layout is laid once and switched off; the list goes
  // 1.5 s later.
  void Init(const std::vector<SkillData>& sd);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override { Bind(); }

 private:
  std::string itemName_ = "item", containerName_ = "container";
  bool bound_ = false;
  void Bind();
};

class BoomFbx : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 1.0f;
  void Awake() override;
};
