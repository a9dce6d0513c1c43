/*
 * Holds two small key-driven picture tests whose settings are read in Configure and used from
 * Start on. One puts a random name from its list on its sprite renderer; the other shows a bolt
 * and hides it again through a delayed call.
 */
#include "editor/testscenes/TestSprites.h"

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiJson.h"

void TestRandomTree::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  if (auto it = s.find("imgs"); it != s.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_string()) imgs.push_back(v.get<std::string>());
}

void TestRandomTree::Start() { Pick(); }

void TestRandomTree::Update() {
  if (engine::Input::GetKeyDown("p")) Pick();
}

void TestRandomTree::Pick() {
  // With no names there is no index to draw, so the sprite keeps the picture it has.
  if (imgs.empty()) return;
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  sprite->sprite = imgs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(imgs.size())))];
}

void TestUseLight::Configure(const nlohmann::json& s) {
  engine::Behaviour::Configure(s);
  fbxName_ = engine::uijson::ReadString(s, "fbx", fbxName_);
  targetName_ = engine::uijson::ReadString(s, "target", targetName_);
}

void TestUseLight::Start() {
  if (!fbx)
    if (engine::GameObject* o = gameObject()->Root()->Find(fbxName_)) fbx = o->GetComponent<engine::LightningBolt>();
  if (!target) target = gameObject()->Root()->Find(targetName_);
  if (fbx) fbx->gameObject()->SetActive(false);
}

void TestUseLight::Update() {
  if (engine::Input::GetKeyDown("q")) Go();
}

void TestUseLight::Go() {
  if (!fbx || !target) return;
  fbx->gameObject()->SetActive(true);
  // The ends are taken at the key press; Update does not refresh them.
  fbx->SetEnds(gameObject()->position(), target->position());
  // Drops the hide still waiting from an earlier press. Without this, a second Q after 2 s would
  // lose its bolt 1 s later.
  CancelInvokes();
  Invoke([this] { Hide(); }, 3);
}

void TestUseLight::Hide() {
  if (fbx) fbx->gameObject()->SetActive(false);
}
