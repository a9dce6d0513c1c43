#pragma once
// A small goods icon with its count, as the overlays of trees and stones show what waits.
//
// Template settings ({"type": "UiGoodsIcon", "img": "img", "resultNumberTxt": "resultNumberTxt"}):
// the names of the picture and the count text below the widget.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UiGoodsIcon : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Text* resultNumberTxt = nullptr;

  // The picture of the resource `path` and the text `count`.
  void Init(const std::string& path, const std::string& count);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string imgName_ = "img", txtName_ = "resultNumberTxt";
  bool bound_ = false;
};
