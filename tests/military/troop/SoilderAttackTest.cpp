// The troop attacks as the views play them after the record has settled the fight: when each
// troop type shows the number, refreshes the victim, plays its sound and turns idle; a killed
// troop's view staying until the hit; no hit lost when the attacker's view is cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "map/fbx/FbxEffects.h"
#include "map/view/Bullet.h"
#include "tests/military/troop/AttackWorld.h"

namespace {

using attackworld::TroopProbe;
using Attacks = attackworld::AttackWorld;

// What one attack showed: when the number came (and its text), when the victim was refreshed,
// how often the hit's sound played by then, when the attacker turned idle.
struct Seen {
  double number = -1;
  std::string text;
  double refresh = -1;
  int soundAtHit = 0;
  double idle = -1;
  int skillLists = 0;
};

TEST_F(Attacks, EachTroopTypeShowsItsHitAndTurnsIdleAtItsOwnTime) {
  const Dot me(2, 2), near(2, 3), far(2, 5);
  const engine::Vec3 arrow{0, 0.9f, -1}, shell{0, 1.1f, -1};
  const double lunge = LungeTime(me, near);
  const double arrowFlight = FlightTime(me, far, arrow), shellFlight = FlightTime(me, far, shell);
  struct Row {
    HeroType type;
    Dot victim;
    const char* sound;
    double hitFrom, hitTo;  // when the number comes (s after the attack starts)
    double idle;            // when the view turns idle
    bool skills;            // shows the fired-skill lists
  };
  const double slack = 2 * kFrame;
  const Row rows[] = {
      {HeroType::infantry, near, "damage", lunge + 1.0, lunge + 1.0, lunge + 1.0 + lunge, true},
      {HeroType::cavalryman, near, "damage", lunge + 0.1, lunge + 0.1, lunge + 0.1 + lunge, true},
      {HeroType::mauler, near, "damage", lunge + 1.0, lunge + 1.0, lunge + 1.0 + lunge, true},
      {HeroType::assassin, near, "skill", 2.0, 2.0, 3.0, false},
      // A projectile lands within 0.5 of its target, a little before its full flight time.
      {HeroType::bowman, far, "damage", 1.5 + 0.8 * arrowFlight, 1.5 + arrowFlight, 1.5, false},
      {HeroType::artillery, far, "boom", 2.0 + 0.8 * shellFlight, 2.0 + shellFlight, 2.0, false},
      {HeroType::crossbowman, far, "damage", 0.8 * arrowFlight, arrowFlight, 0.0, false},
      {HeroType::master, far, "magic_boom", 1.4, 1.4, 1.4, false},
  };
  int mid = 1000;
  StartScene();
  for (const Row& r : rows) {
    SCOPED_TRACE(HeroTypeName(r.type));
    auto [view, target] = Fight(mid += 2, r.type, me, r.victim);
    ClearSounds();
    const DamagePackage p(7, 0, {Skill("猛击")}, {Skill("铁壁")});
    const std::size_t mine = view.Now(), theirs = target.Now();
    const double t0 = engine::World::Clock();
    view.Attacker()->DoAttack(me, r.victim, p);
    Seen seen;
    while (engine::World::Clock() - t0 < 6) {
      if (seen.number < 0 && !Numbers().empty()) {
        seen.number = engine::World::Clock() - t0;
        seen.text = Numbers()[0];
        seen.soundAtHit = Played(r.sound);
        EXPECT_EQ(target.Count("Idle", theirs), 1) << "the victim is refreshed (re-bound) with the number";
      }
      seen.skillLists = std::max(seen.skillLists, static_cast<int>(Live<SkillFbx>().size()));
      Step();
    }
    // A re-bind plays Idle on the victim: that is its refresh.
    if (target.FirstAt("Idle", theirs) >= 0) seen.refresh = target.FirstAt("Idle", theirs) - t0;
    seen.idle = view.FirstAt("Idle", mine) < 0 ? -1 : view.FirstAt("Idle", mine) - t0;

    EXPECT_GE(seen.number, r.hitFrom - slack);
    EXPECT_LE(seen.number, r.hitTo + slack);
    EXPECT_EQ(seen.text, "-7") << "the record's damage, never recomputed";
    EXPECT_NEAR(seen.refresh, seen.number, kFrame);
    EXPECT_EQ(target.Count("Idle", theirs), 1);
    EXPECT_EQ(seen.soundAtHit, 1) << r.sound;
    EXPECT_EQ(Played(r.sound), 1);
    EXPECT_NEAR(seen.idle, r.idle, slack);
    EXPECT_EQ(seen.skillLists > 0, r.skills) << "only the lunges show the fired skills";
    EXPECT_EQ(view.Attacker()->PendingHits(), 0u);
    EXPECT_EQ(view.Go()->position(), me.WorldPosition()) << "back on its tile";
    Remove({&view, &target});
  }
}

TEST_F(Attacks, RangedAndMagicAttacksFaceTheTargetAndTheirSoundsComeInOrder) {
  const Dot me(4, 4), left(6, 2);  // world x of left < mine: faces left
  StartScene();
  const struct {
    HeroType type;
    std::vector<std::string> sounds;  // every clip, in order, by the end
  } rows[] = {
      {HeroType::artillery, {"bullet_go", "boom"}},
      {HeroType::master, {"magic_go", "magic_boom"}},
      {HeroType::bowman, {"damage"}},
  };
  int mid = 2000;
  for (const auto& r : rows) {
    SCOPED_TRACE(HeroTypeName(r.type));
    auto attacker = Troop(++mid, r.type, "Player", me, 20);
    TroopProbe& view = Spawn(attacker);
    Step();
    ClearSounds();
    const std::size_t from = view.Now();
    view.Attacker()->DoAttack(me, left, DamagePackage(3, 0, {}, {}));
    EXPECT_EQ(view.Dir(), -1);
    EXPECT_EQ(view.Since(from), std::vector<std::string>{"Attack"});
    Step(6 * 60);
    std::vector<std::string> heard;
    for (const auto& c : dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio()).calls)
      if (c.what == "play") heard.push_back(c.clip.substr(6));
    EXPECT_EQ(heard, r.sounds);
    EXPECT_EQ(view.Since(from), (std::vector<std::string>{"Attack", "Idle"}));
    Remove({&view});
  }
}

TEST_F(Attacks, TheLightningShowsBetweenChargeAndStrikeAndTheBlastStaysTwoSeconds) {
  const Dot me(3, 3), target(3, 6);
  StartScene();
  auto attacker = Troop(3001, HeroType::master, "Player", me, 20);
  TroopProbe& probe = Spawn(attacker);
  MapSoilderBase* view = probe.view;
  Step();
  auto* master = dynamic_cast<AttackMaster*>(probe.Attacker());
  ASSERT_NE(master, nullptr);
  const double t0 = engine::World::Clock();
  master->DoAttack(me, target, DamagePackage(2, 0, {}, {}));
  auto lit = [&] {
    engine::GameObject* line = view->gameObject()->Find("lightFbx");
    return line && line->activeInHierarchy();
  };
  auto blasts = [] {
    int n = 0;
    for (engine::GameObject* go : engine::World::Roots()) n += !go->destroyed() && go->name == "magicBoom";
    return n;
  };
  auto runTo = [&](double s) {
    while (engine::World::Clock() - t0 < s) Step();
  };
  runTo(0.9);
  EXPECT_FALSE(lit());
  runTo(1.1);
  EXPECT_TRUE(lit());
  auto* bolt = view->gameObject()->Find("lightFbx")->GetComponent<engine::LightningBolt>();
  EXPECT_EQ(bolt->end, target.WorldPosition());
  EXPECT_GT(bolt->start.y, view->gameObject()->position().y) << "from the caster's hand, above its feet";
  runTo(1.45);
  EXPECT_FALSE(lit());
  EXPECT_EQ(blasts(), 1);
  runTo(3.3);
  EXPECT_EQ(blasts(), 1);
  runTo(3.5);
  EXPECT_EQ(blasts(), 0);
}

TEST_F(Attacks, AKilledTroopKeepsItsViewUntilTheArrowLandsThenLeavesTheMap) {
  const Dot me(2, 2), them(2, 5);
  StartScene();
  auto bowman = Troop(4001, HeroType::bowman, "Player", me, 20);
  auto victim = Troop(4002, HeroType::infantry, "Party1", them, 1);
  TroopProbe& view = Spawn(bowman);
  TroopProbe& target = Spawn(victim);
  Step();
  // The record settles the fight at once: the troop of one dies and leaves the game state.
  const DamagePackage p = bowman->DoAttack(me, victim.get());
  EXPECT_EQ(p.damge, 1);
  EXPECT_TRUE(victim->IsDead());
  EXPECT_EQ(GameManager::GetItemData(victim->Mid), nullptr);
  view.Attacker()->DoAttack(me, them, p);
  const double t0 = engine::World::Clock();
  while (Numbers().empty() && engine::World::Clock() - t0 < 5) {
    EXPECT_TRUE(target.Go()->activeSelf()) << "stands while the arrow flies";
    Step();
  }
  ASSERT_EQ(Numbers(), std::vector<std::string>{"-1"});
  EXPECT_GT(engine::World::Clock() - t0, 1.5);
  EXPECT_FALSE(target.Go()->activeSelf()) << "leaves with the hit";
  EXPECT_EQ(MapManager::GetItem(victim->Mid), nullptr);
}

TEST_F(Attacks, AViewClearedInTheMiddleOfItsAttackShowsTheHitAtOnceAndOnlyOnce) {
  const Dot me(2, 2), near(2, 3), far(2, 5);
  StartScene();
  const struct {
    HeroType type;
    Dot victim;
    double clearAt;  // s after the attack starts: in the wait, in the flight, in the charge
  } rows[] = {
      {HeroType::infantry, near, 1.2},
      {HeroType::bowman, far, 1.7},
      {HeroType::master, far, 0.5},
      {HeroType::assassin, near, 0.5},
  };
  int mid = 5000;
  for (const auto& r : rows) {
    SCOPED_TRACE(HeroTypeName(r.type));
    auto [view, target] = Fight(mid += 2, r.type, me, r.victim);
    const std::size_t theirs = target.Now();
    const double t0 = engine::World::Clock();
    view.Attacker()->DoAttack(me, r.victim, DamagePackage(4, 0, {}, {}));
    while (engine::World::Clock() - t0 < r.clearAt) Step();
    ASSERT_TRUE(Numbers().empty());
    view.view->Clear();
    EXPECT_EQ(Numbers(), std::vector<std::string>{"-4"});
    EXPECT_EQ(target.Count("Idle", theirs), 1);
    Step(6 * 60);
    EXPECT_EQ(target.Count("Idle", theirs), 1) << "the hit came once";
    EXPECT_EQ(view.Attacker()->PendingHits(), 0u);
    // The pooled view comes back for another troop with nothing of the old attack left.
    view.Go()->SetActive(true);
    Step(60);
    EXPECT_EQ(target.Count("Idle", theirs), 1);
    EXPECT_TRUE(view.Go()->GetComponentsInChildren<Bullet>(true).empty());
    Remove({&view, &target});
  }
}

TEST_F(Attacks, AnAttackFromTheTileItStandsOnStartsOnTheNextFrame) {
  const Dot me(2, 2), near(2, 3);
  StartScene();
  auto attacker = Troop(6001, HeroType::infantry, "Player", me, 20);
  TroopProbe& view = Spawn(attacker);
  Step();
  const engine::Vec3 start = view.Go()->position();
  const std::size_t from = view.Now();
  view.Attacker()->DoAttack(me, near, DamagePackage(1, 0, {}, {}));
  EXPECT_EQ(view.Since(from), std::vector<std::string>{"Moving"});
  Step();
  const engine::Vec3 moved = view.Go()->position() - start;
  EXPECT_NEAR(moved.Length(), SoilderAttacker::kMoveSpeed, 1e-4) << "0.05 toward the victim in the first frame";
  EXPECT_EQ(view.Dir(), 1) << "the victim lies to the right";
}

TEST_F(Attacks, ARebindInTheMiddleOfTheWalkToTheAttackStillHits) {
  const Dot from(2, 2), stand(2, 4), them(2, 5);
  StartScene();
  auto troop = Troop(7001, HeroType::infantry, "Player", from, 20);
  auto enemy = Troop(7002, HeroType::infantry, "Party1", them, 20);
  TroopProbe& view = Spawn(troop);
  TroopProbe& target = Spawn(enemy);
  Step();
  const std::size_t theirs = target.Now();
  view.view->ManualDoAttack(stand, them, enemy.get());
  const int lost = 20 - enemy->CurrentHp();
  EXPECT_GT(lost, 0) << "settled before the walk";
  EXPECT_EQ(troop->TilePosition, stand);
  Step(10);
  ASSERT_NE(view.Go()->position(), stand.WorldPosition()) << "still walking";
  // The round re-binds every troop's view: the walk ends on the record's tile and the attack goes on.
  view.view->OnSpwan(troop);
  const double t0 = engine::World::Clock();
  while (Numbers().empty() && engine::World::Clock() - t0 < 4) Step();
  EXPECT_EQ(Numbers(), std::vector<std::string>{"-" + std::to_string(lost)});
  EXPECT_EQ(target.Count("Idle", theirs), 1);
}

}  // namespace
