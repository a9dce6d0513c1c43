#pragma once
// One row of a cost list: an icon and a text.
//
// Template settings ({"type": "IconAndText", "icon": "icon", "txt": "txt"}).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class IconAndText : public engine::Behaviour {
 public:
  engine::Image* icon = nullptr;
  engine::Text* txt = nullptr;
  std::string id;
  bool firsetIn = true;  // until the first Init
  engine::Color origin;  // the text's colour found at the first Init

  // Sets the icon, the text and the id. A row reused from its pool first gets the text colour
  // it had at its first Init back, so an earlier red does not stay.
  void Init(const std::string& pic, const std::string& content, const std::string& _id);
  void SetColor(engine::Color c);
  // Pure red: an amount the totem cannot cover.
  void Red();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string iconName_ = "icon", txtName_ = "txt";
  bool bound_ = false;
};
