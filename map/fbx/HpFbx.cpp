/*
 * Init writes the signed number and starts the countdown to removal, while Update moves the object
 * up in local space each frame.
 */
#include "map/fbx/HpFbx.h"

#include <nlohmann/json.hpp>

#include "core/ui/UiBind.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

void HpFbx::Configure(const nlohmann::json& s) {
  uibind::Read(s, "txt", txtName_);
  uibind::Read(s, "speed", speed);
  uibind::Read(s, "killTime", killTime);
}

void HpFbx::Awake() { Bind(); }

void HpFbx::Bind() {
  // The flag is set before the lookup, so a text that wasn't found is not searched for again.
  if (bound_) return;
  bound_ = true;
  txt = uibind::Component<engine::Text>(gameObject(), txtName_);
}

void HpFbx::Init(int num, bool isDamage) {
  // Makes txt available even if Init runs before Awake.
  Bind();
  if (txt) {
    txt->text = (isDamage ? "-" : "+") + std::to_string(num);
    txt->outline = true;
    txt->outlineColor = isDamage ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
  }
  engine::World::Destroy(gameObject(), killTime);
}

void HpFbx::Update() {
  engine::GameObject* go = gameObject();
  go->localPosition.y += speed * engine::Time::deltaTime;
}
