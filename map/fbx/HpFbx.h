#pragma once
// The number that floats up from a hit: "-" and the damage with a red outline (or "+" and a
// heal with a green one), rising `speed` world units a second until it removes itself after
// `killTime` seconds.
//
// Template settings:
//   {"type": "HpFbx", "txt": "txt", "speed": 1, "killTime": 1}
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {
class Text;
}

class HpFbx : public engine::Behaviour {
 public:
  engine::Text* txt = nullptr;
  float speed = 1;
  float killTime = 1;

  void Init(int num, bool isDamage);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void Update() override;

 private:
  std::string txtName_ = "txt";
  bool bound_ = false;
  void Bind();
};
