/*
 * Each show method places a fresh template instance and hands it to the component that fills it
 * in. If the template lacks that component, the manager schedules the destruction itself, so a
 * bare instance doesn't stay on the map. The building and goods pop-ups all funnel into
 * ClickToFilishWork, the goods ones from a routine that spaces them out. The static calls at the
 * end forward to Instance and do nothing while it is null.
 */
#include "map/fbx/FbxManager.h"

#include "core/rules/Const.h"
#include "core/services/DevelopHelper.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "map/fbx/FbxEffects.h"
#include "map/fbx/HpFbx.h"

namespace {

constexpr const char* kPopUp = "buildingFbx";
constexpr const char* kSkills = "skillFbx";
constexpr const char* kDamage = "hpFbx";
constexpr const char* kBoom = "boom";

}  // namespace

void FbxManager::Awake() { Instance = this; }

void FbxManager::OnDestroy() {
  // If another manager has woken since, Instance already points to that one and must survive this
  // one's end.
  if (Instance == this) Instance = nullptr;
}

// The result is null when the template can't be instantiated, so callers check it before use. The
// depth is shifted by 5: a pos with z 0 gives an instance at z -5.
engine::GameObject* FbxManager::Make(const char* name, engine::Vec3 pos) {
  engine::GameObject* go = engine::Templates::Instantiate(std::string(Const::FbxGo) + name);
  if (!go) return nullptr;
  // In front of the map, upright.
  go->SetPosition({pos.x, pos.y, pos.z - 5});
  go->rotation = 0;
  return go;
}

void FbxManager::ClickToFilishWork(const std::string& iconPath, const std::string& content, engine::Vec3 pos) {
  engine::GameObject* go = Make(kPopUp, pos);
  if (!go) return;
  if (auto* ui = go->GetComponent<Building2dFbxUi>()) {
    ui->Show(iconPath, content);
  } else {
    engine::World::Destroy(go, Building2dFbxUi::kLifetime);
  }
}

void FbxManager::ClickToFilishBuilding(const std::string& id, engine::Vec3 pos) {
  ClickToFilishWork(std::string(Const::buildingIconPath) + id, "验收成功", pos);
}

void FbxManager::ClickToFilishUping(const std::string& id, engine::Vec3 pos) {
  ClickToFilishWork(std::string(Const::buildingIconPath) + id, "升级成功", pos);
}

void FbxManager::ClickToFilishCrash(const std::string& id, engine::Vec3 pos) {
  ClickToFilishWork(std::string(Const::buildingIconPath) + id, "已摧毁", pos);
}

void FbxManager::ClickToGetAssets(const std::vector<SingleReward>& d, engine::Vec3 pos) {
  if (d.empty()) return;
  // Each collection has its own queue: two in a row run side by side.
  StartRoutine(LoopShowPop(d, pos));
}

// The queue is taken by value because the routine outlives the call that started it; a reference
// to the caller's list could dangle after the first wait. Three rewards show at about 0, 0.3 and
// 0.6 s.
engine::Routine FbxManager::LoopShowPop(std::vector<SingleReward> queue, engine::Vec3 pos) {
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const SingleReward& r = queue[i];
    ClickToFilishWork(std::string(Const::goodsTexture) + r.id, "+" + std::to_string(r.count), pos);
    co_await engine::WaitSeconds{kGoodsInterval};
  }
}

void FbxManager::ShowSkill(const std::vector<SkillData>* sd, engine::Vec3 pos) {
  // Only a null list stops here; an empty one still makes an instance and passes Init no skills.
  if (!sd) {
    DevelopHelper::Log("no skills to show");
    return;
  }
  engine::GameObject* go = Make(kSkills, pos);
  if (!go) return;
  go->SetActive(true);
  if (auto* list = go->GetComponent<SkillFbx>()) {
    list->Init(*sd);
  } else {
    engine::World::Destroy(go, SkillFbx::kLifetime);
  }
}

void FbxManager::ShowDamage(int num, engine::Vec3 pos) {
  engine::GameObject* go = Make(kDamage, pos);
  if (!go) return;
  if (auto* number = go->GetComponent<HpFbx>()) {
    // The number goes in without a sign, since HpFbx puts the "-" in front: 25 shows as "-25".
    number->Init(num, true);
  } else {
    engine::World::Destroy(go, 1.0f);
  }
}

void FbxManager::ShowBoom(const std::vector<engine::Vec3>& pos) {
  for (const engine::Vec3& p : pos) {
    engine::GameObject* go = engine::Templates::Instantiate(std::string(Const::FbxGo) + kBoom);
    // Every position uses the same template, so one failure ends the loop instead of trying the
    // rest.
    if (!go) return;
    go->SetPosition(p);
    go->rotation = 0;
    go->SetActive(true);
    // A template without its component still goes after the explosion's time.
    if (!go->GetComponent<BoomFbx>()) engine::World::Destroy(go, BoomFbx::kLifetime);
  }
}

void FbxManager::FilishBuilding(const std::string& id, engine::Vec3 pos) {
  if (Instance) Instance->ClickToFilishBuilding(id, pos);
}
void FbxManager::FilishUping(const std::string& id, engine::Vec3 pos) {
  if (Instance) Instance->ClickToFilishUping(id, pos);
}
void FbxManager::FilishCrash(const std::string& id, engine::Vec3 pos) {
  if (Instance) Instance->ClickToFilishCrash(id, pos);
}
void FbxManager::GetAssets(const std::vector<SingleReward>& d, engine::Vec3 pos) {
  if (Instance) Instance->ClickToGetAssets(d, pos);
}
void FbxManager::Skill(const std::vector<SkillData>& sd, engine::Vec3 pos) {
  if (Instance) Instance->ShowSkill(sd, pos);
}
void FbxManager::Damage(int num, engine::Vec3 pos) {
  if (Instance) Instance->ShowDamage(num, pos);
}
void FbxManager::Boom(const std::vector<engine::Vec3>& pos) {
  if (Instance) Instance->ShowBoom(pos);
}
