#pragma once
// A small map for the attack tests: combat rows for the eight troop types, the attack sounds,
// the projectile and blast templates, and a probe in place of a troop view that remembers the
// animation states, facings, refreshes and attack orders it was given.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/services/SoundManager.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/Text.h"
#include "map/fbx/HpFbx.h"
#include "military/troop/SoilderAttacks.h"
#include "support/SilentWav.h"
#include "tests/map/MapFixture.h"

namespace attackworld {


inline const char* StateName(SoilderState s) {
  switch (s) {
    case SoilderState::Idle: return "Idle";
    case SoilderState::Moving: return "Moving";
    case SoilderState::Uncontrol: return "Uncontrol";
    case SoilderState::Finished: return "Finished";
    case SoilderState::Attack: return "Attack";
  }
  return "?";
}

// A troop view reduced to what the attacks use: it remembers the animation states it was asked
// for (with the game time) and its refreshes; a refresh re-binds a living troop and clears the
// view of one that has left the game state.
class ProbeTroopView : public MapItem, public ISoilderAttackView {
 public:
  struct Mark {
    std::string state;
    double at;
  };
  std::vector<Mark> states;
  std::vector<int> facings;
  std::vector<double> refreshes;
  std::vector<std::string> orders;

  void OnClick() override {}
  void PlayAnimation(SoilderState s) override { states.push_back({StateName(s), engine::World::Clock()}); }
  void FaceDirection(int dir) override { facings.push_back(dir); }
  void RefreshOnDamage() override {
    refreshes.push_back(engine::World::Clock());
    auto troop = std::dynamic_pointer_cast<SoilderItemData>(data);
    if (troop && !troop->IsDead() && GameManager::GetItemData(troop->Mid)) {
      OnSpwan(data);
    } else {
      Clear();
    }
  }
  void ManualDoAttack(Dot commanderPos, Dot attackDot, IHealth* h) override {
    auto* record = dynamic_cast<MapItemData*>(h);
    orders.push_back(commanderPos.ToString() + "->" + attackDot.ToString() + " " +
                     (record ? std::to_string(record->Mid) : std::string("?")));
  }
  // The first time the state was asked for, or -1.
  double FirstAt(const std::string& state) const {
    for (const Mark& m : states)
      if (m.state == state) return m.at;
    return -1;
  }
};

inline const char* kAttackerConfig =
    "id\tprefab\trange\tfilter\tattack\tdefence\tcrash\n"
    "Id\tPrefabId\tAttackRange\tFilterRange\tAttackValue\tDefenceValue\tCrashValue\n"
    "1\tinfantry\t1\t0\t100\t100\t60\n"
    "2\tmauler\t1\t0\t80\t160\t50\n"
    "3\tcavalryman\t1\t0\t120\t80\t40\n"
    "4\tassassin\t1\t0\t150\t50\t20\n"
    "5\tbowman\t4\t1\t90\t60\t10\n"
    "6\tcrossbowman\t4\t1\t90\t70\t10\n"
    "7\tartillery\t5\t2\t110\t40\t200\n"
    "8\tmaster\t3\t0\t130\t40\t30\n";

class AttackWorld : public maptest::MapTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    MapTest::SetUp();
    Write("Configs/AttackerConfig.txt", kAttackerConfig);
    for (const char* clip : {"damage", "skill", "boom", "bullet_go", "magic_go", "magic_boom", "Click"})
      Write(std::string("Audio/") + clip + ".wav", kivatest::SilentWav(0.05f));
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  }

  // A troop filed in the running game state.
  static std::shared_ptr<SoilderItemData> Troop(int mid, HeroType type, const std::string& party, Dot tile, int soldiers) {
    auto t = std::make_shared<SoilderItemData>(HeroTypeName(type), mid, tile, soldiers, "nullHero", type, party, 0,
                                               SoilderMissionType::Attack);
    GameManager::SetBuilding(t, true);
    return t;
  }
  // The records and views of a finished case leave, so that the next one has the tiles.
  static void Remove(std::initializer_list<ProbeTroopView*> views) {
    for (ProbeTroopView* v : views) {
      if (v->data && GameManager::GetItemData(v->data->Mid)) GameManager::CrashMovement(v->data->Mid);
      v->Clear();
    }
  }
  // The view of the record replaced by a probe carrying the attack of `type`.
  static ProbeTroopView* Probe(const std::shared_ptr<MapItemData>& record, HeroType type) {
    if (MapItem* old = MapManager::GetItem(record->Mid)) old->Clear();
    engine::GameObject* go = engine::GameObject::Create("probe");
    auto* view = go->AddComponent<ProbeTroopView>();
    AddSoilderAttacker(*go, type);
    view->OnSpwan(record);
    MapManager::ItemByMid[record->Mid] = view;
    return view;
  }
  static SoilderAttacker* AttackerOf(ProbeTroopView* v) { return v->GetComponent<SoilderAttacker>(); }

  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (engine::GameObject* go : engine::World::Roots())
      if (!go->destroyed())
        if (T* t = go->GetComponent<T>()) out.push_back(t);
    return out;
  }
  static std::vector<std::string> Numbers() {
    std::vector<std::string> out;
    for (HpFbx* n : Live<HpFbx>()) out.push_back(n->txt ? n->txt->text : "<no text>");
    return out;
  }
  static int Played(const std::string& clip) {
    int n = 0;
    for (const auto& c : dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio()).calls)
      n += c.what == "play" && c.clip == "Audio/" + clip;
    return n;
  }
  static void ClearSounds() { dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio()).calls.clear(); }
  static SkillData Skill(const std::string& name) {
    SkillData s;
    s.SkillName = name;
    s.TriggerTime = 2;
    return s;
  }
  // Frames for a lunge between two tiles at 0.05 a frame, the arrival frame included.
  static double LungeTime(Dot a, Dot b) {
    return (std::ceil((b.WorldPosition() - a.WorldPosition()).Length() / SoilderAttacker::kMoveSpeed) + 1) * kFrame;
  }
  // A projectile's straight flight time from the view on `from` (the template's offset) to `to`.
  static double FlightTime(Dot from, Dot to, engine::Vec3 offset) {
    return (to.WorldPosition() - (from.WorldPosition() + offset)).Length() / 10;
  }
};

}  // namespace attackworld
