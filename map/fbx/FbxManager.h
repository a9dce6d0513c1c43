#pragma once
// The map scene's floating effects: the pop-ups when a building is accepted, upgraded or
// destroyed and when goods are collected, the list of treasure skills that fired on a troop,
// the damage number and the explosions. Every effect is a new instance of its template under
// "FBX/" and removes itself; a missing template shows nothing. Effects never change the game.
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"
#include "core/state/SkillData.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FbxManager : public engine::Behaviour {
 public:
  // Set when the service's scene object wakes, cleared when it goes.
  static inline FbxManager* Instance = nullptr;
  // Seconds between two goods pop-ups of one collection.
  static constexpr float kGoodsInterval = 0.3f;

  void Awake() override;
  void OnDestroy() override;

  // Building accepted, upgrade accepted, building destroyed: the building's icon (by its
  // template id) with "验收成功", "升级成功" or "已摧毁".
  void ClickToFilishBuilding(const std::string& id, engine::Vec3 pos);
  void ClickToFilishUping(const std::string& id, engine::Vec3 pos);
  void ClickToFilishCrash(const std::string& id, engine::Vec3 pos);
  // One pop-up with any picture and text.
  void ClickToFilishWork(const std::string& iconPath, const std::string& content, engine::Vec3 pos);
  // One goods pop-up per reward, in list order, 0.3 s apart; the first at once.
  void ClickToGetAssets(const std::vector<SingleReward>& d, engine::Vec3 pos);
  // The skills that fired on a troop; none given shows nothing.
  void ShowSkill(const std::vector<SkillData>* sd, engine::Vec3 pos);
  void ShowSkill(const std::vector<SkillData>& sd, engine::Vec3 pos) { ShowSkill(&sd, pos); }
  // A damage number rising from pos.
  void ShowDamage(int num, engine::Vec3 pos);
  // One explosion exactly at each position.
  void ShowBoom(const std::vector<engine::Vec3>& pos);

  // The calls above through the service when the map scene has one; without it nothing shows.
  static void FilishBuilding(const std::string& id, engine::Vec3 pos);
  static void FilishUping(const std::string& id, engine::Vec3 pos);
  static void FilishCrash(const std::string& id, engine::Vec3 pos);
  static void GetAssets(const std::vector<SingleReward>& d, engine::Vec3 pos);
  static void Skill(const std::vector<SkillData>& sd, engine::Vec3 pos);
  static void Damage(int num, engine::Vec3 pos);
  static void Boom(const std::vector<engine::Vec3>& pos);

 private:
  // A new instance of "FBX/" + name in front of the map at pos; none when the template is missing.
  engine::GameObject* Make(const char* name, engine::Vec3 pos);
  engine::Routine LoopShowPop(std::vector<SingleReward> queue, engine::Vec3 pos);
};
