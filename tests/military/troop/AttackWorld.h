#pragma once
// A small map for the attack tests: combat rows for the eight troop types, the attack sounds,
// and troop views of the real classes whose animation states are remembered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/relations/RelationshipData.h"
#include "core/services/SoundManager.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "map/fbx/HpFbx.h"
#include "map/view/HeroAnimator.h"
#include "military/troop/MapSoilderBase.h"
#include "military/troop/SoilderAttacks.h"
#include "support/SilentWav.h"
#include "tests/map/MapFixture.h"

namespace attackworld {


// A troop view of the real class of its type, made in code (the troop templates are assets)
// with one animation controller, whose every state is remembered with the game time.
struct TroopProbe {
  struct Mark {
    std::string state;
    double at;
  };
  MapSoilderBase* view = nullptr;
  std::vector<Mark> states;

  SoilderAttacker* Attacker() const { return view->Attacker; }
  engine::GameObject* Go() const { return view->gameObject(); }
  // The side the view faces: -1 left, +1 right.
  int Dir() const { return view->ItemAnimator ? view->ItemAnimator->Dir() : 0; }
  // A place in the state list, to read what came after it.
  std::size_t Now() const { return states.size(); }
  // The states entered since `from`, in order.
  std::vector<std::string> Since(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < states.size(); ++i) out.push_back(states[i].state);
    return out;
  }
  // When the state was first entered since `from`, or -1.
  double FirstAt(const std::string& state, std::size_t from) const {
    for (std::size_t i = from; i < states.size(); ++i)
      if (states[i].state == state) return states[i].at;
    return -1;
  }
  // How often the state was entered since `from`.
  int Count(const std::string& state, std::size_t from) const {
    int n = 0;
    for (std::size_t i = from; i < states.size(); ++i) n += states[i].state == state;
    return n;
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

  // A fresh game: the player's totem owns x 0..5 (so x 6 and up is wild land), Party1 is the
  // player's ally, Party2 is not.
  void NewGame() {
    GameManager::pdata = NewState("drama001");
    GameManager::pdata->Parties.Add(std::make_shared<PartyData>("Party2"));
    auto ally = std::make_shared<RelationshipData>("Party1", "Player");
    ally->isBrother = true;
    GameManager::pdata->_relations.EnsureCreated().Add(ally);
    AddTotem(1, "Player", Dot(1, 1), 0, 5, 0, 9);
  }
  static std::vector<std::string> Sorted(std::vector<Dot> tiles) {
    std::vector<std::string> out;
    for (const Dot& d : tiles) out.push_back(d.ToString());
    std::sort(out.begin(), out.end());
    return out;
  }
  // A troop filed in the running game state.
  static std::shared_ptr<SoilderItemData> Troop(int mid, HeroType type, const std::string& party, Dot tile, int soldiers) {
    auto t = std::make_shared<SoilderItemData>(HeroTypeName(type), mid, tile, soldiers, "nullHero", type, party, 0,
                                               SoilderMissionType::Attack);
    GameManager::SetBuilding(t, true);
    return t;
  }
  // The records and views of a finished case leave, so that the next one has the tiles.
  static void Remove(std::initializer_list<TroopProbe*> probes) {
    for (TroopProbe* p : probes) {
      if (p->view->data && GameManager::GetItemData(p->view->data->Mid)) GameManager::CrashMovement(p->view->data->Mid);
      if (p->Go()->activeSelf()) p->view->Clear();
    }
  }
  // A troop of the player's of `type` on `from` and an infantry of Party1 on `to`, 20 soldiers
  // each, both with their views, a frame after they were made.
  struct Duel {
    TroopProbe& attacker;
    TroopProbe& victim;
  };
  Duel Fight(int mid, HeroType type, Dot from, Dot to) {
    TroopProbe& a = Spawn(Troop(mid, type, "Player", from, 20));
    TroopProbe& v = Spawn(Troop(mid + 1, HeroType::infantry, "Party1", to, 20));
    Step();
    return {a, v};
  }
  // The view of the troop, bound and registered as the map start makes it.
  TroopProbe& Spawn(const std::shared_ptr<SoilderItemData>& record) {
    if (MapItem* old = MapManager::GetItem(record->Mid)) old->Clear();
    TroopProbe& probe = probes_.emplace_back();
    engine::GameObject* go = engine::GameObject::Create("troop");
    engine::GameObject* figure = engine::GameObject::Create("figure", go);
    auto* controller = figure->AddComponent<engine::Animator>();
    controller->AddListener([&probe](const std::string& s) { probe.states.push_back({s, engine::World::Clock()}); });
    go->AddComponent<HeroAnimator>()->animators.push_back(controller);
    probe.view = AddView(*go, record->SoilderType);
    probe.view->OnSpwan(record);
    MapManager::ItemByMid[record->Mid] = probe.view;
    return probe;
  }
  static MapSoilderBase* AddView(engine::GameObject& go, HeroType type) {
    switch (type) {
      case HeroType::infantry: return go.AddComponent<Infantry>();
      case HeroType::mauler: return go.AddComponent<Mauler>();
      case HeroType::cavalryman: return go.AddComponent<Cavalryman>();
      case HeroType::assassin: return go.AddComponent<Assassin>();
      case HeroType::bowman: return go.AddComponent<BowMan>();
      case HeroType::crossbowman: return go.AddComponent<CrossBowman>();
      case HeroType::artillery: return go.AddComponent<Artillery>();
      default: return go.AddComponent<SoilderMaster>();
    }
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
  std::deque<TroopProbe> probes_;

  // A projectile's straight flight time from the view on `from` (the template's offset) to `to`.
  static double FlightTime(Dot from, Dot to, engine::Vec3 offset) {
    return (to.WorldPosition() - (from.WorldPosition() + offset)).Length() / 10;
  }
};

}  // namespace attackworld
