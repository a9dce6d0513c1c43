// The lists of renderers and hit shapes after many of them are destroyed at once: the order
// they draw and are hit in is kept exactly, and a walk over a list meanwhile sees every member
// once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/JoinOrderList.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Member {
  int id;
  std::size_t slot = JoinOrderList<Member>::npos;
};

std::vector<int> ids(const std::vector<Member*>& list) {
  std::vector<int> out;
  for (const Member* m : list) out.push_back(m->id);
  return out;
}

TEST(JoinOrderListTest, LeavingKeepsTheOrderAndPlacesStayRightAfterClosingUp) {
  std::vector<Member> members;
  for (int i = 0; i < 10; ++i) members.push_back({i});
  JoinOrderList<Member> list;
  for (Member& m : members) list.Add(&m, m.slot);
  list.Add(&members[3], members[3].slot);  // already in: stays where it is
  EXPECT_EQ(list.Size(), 10u);

  // Every other one leaves; more than half gone closes the list up at the next join.
  for (int i : {0, 2, 4, 6, 8, 9}) list.Remove(members[i].slot);
  EXPECT_EQ(members[4].slot, JoinOrderList<Member>::npos);
  EXPECT_EQ(ids(list.Items()), (std::vector<int>{1, 3, 5, 7}));
  // Their places moved in closing up: leaving from the new place takes out the right one.
  list.Remove(members[5].slot);
  list.Add(&members[0], members[0].slot);
  list.Remove(members[5].slot);  // twice: nothing more happens
  EXPECT_EQ(ids(list.Items()), (std::vector<int>{1, 3, 7, 0}));
  EXPECT_EQ(list.Size(), 4u);
  for (std::size_t i = 0; i < list.Items().size(); ++i) EXPECT_EQ(list.Items()[i]->slot, i);
}

TEST(JoinOrderListTest, AWalkOverTheListWhileMembersLeaveSeesEachRemainingOneOnce) {
  std::vector<Member> members;
  for (int i = 0; i < 8; ++i) members.push_back({i});
  JoinOrderList<Member> list;
  for (Member& m : members) list.Add(&m, m.slot);
  std::vector<int> seen;
  const auto& raw = list.Raw();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (!raw[i]) continue;
    seen.push_back(raw[i]->id);
    // Each member visited sends away itself and the one after it.
    list.Remove(raw[i]->slot);
    if (i + 1 < raw.size() && raw[i + 1]) list.Remove(raw[i + 1]->slot);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 4, 6}));
  EXPECT_TRUE(list.Items().empty());
}

class RegistryOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::width = 540;
    Screen::height = 960;
    GameObject* c = GameObject::Create("Main Camera");
    c->localPosition = {0, 0, -100};
    cam = c->AddComponent<Camera>();
    cam->orthographicSize = 5;
  }
  void TearDown() override { World::Reset(); }

  static std::vector<std::string> drawn(const Camera& camera) {
    std::vector<std::string> out;
    for (const Renderer* r : Renderer::DrawOrder(camera)) out.push_back(r->gameObject()->name);
    return out;
  }
  static std::vector<std::string> hits(Vec2 p) {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : Physics2D::RaycastAll(p)) out.push_back(h.gameObject()->name);
    return out;
  }
  // A sprite with a box on it, at the origin: every one ties on depth and sorting order.
  static GameObject* thing(const std::string& name, GameObject* parent = nullptr, float z = 0) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = {0, 0, z};
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<BoxCollider2D>();
    return o;
  }

  Camera* cam = nullptr;
};

TEST_F(RegistryOrderTest, DestroyingManyAtOnceKeepsDrawAndHitOrderOfTheRest) {
  GameObject* list = GameObject::Create("list");
  std::vector<GameObject*> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(thing("r" + std::to_string(i), list));
  thing("far", nullptr, 3);
  // Most rows go in one frame, front to back.
  for (int i : {0, 1, 2, 4, 5, 7, 8, 10}) World::Destroy(rows[i]);
  World::Frame(1.0f / 60);
  // Ties: older drawn first and hit last.
  EXPECT_EQ(drawn(*cam), (std::vector<std::string>{"far", "r3", "r6", "r9", "r11"}));
  EXPECT_EQ(hits({0, 0}), (std::vector<std::string>{"r11", "r9", "r6", "r3", "far"}));
  EXPECT_EQ(Renderer::All().size(), 5u);
  EXPECT_EQ(Collider2D::All().size(), 5u);

  // New ones made after the destroy come after the old ones, also when made in the frame that
  // destroys others.
  World::Destroy(rows[6]);
  thing("new1", list);
  World::Frame(1.0f / 60);
  thing("new2");
  EXPECT_EQ(drawn(*cam), (std::vector<std::string>{"far", "r3", "r9", "r11", "new1", "new2"}));
  EXPECT_EQ(hits({0, 0}), (std::vector<std::string>{"new2", "new1", "r11", "r9", "r3", "far"}));
  const auto& all = Renderer::All();
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1]->creationOrder(), all[i]->creationOrder());
}

TEST_F(RegistryOrderTest, ADestroyedOneIsNeitherDrawnNorHitBeforeItIsFreed) {
  GameObject* a = thing("a");
  thing("b");
  World::Destroy(a);
  // Still in this frame: it is gone for drawing and hits only when destroyed now.
  EXPECT_EQ(drawn(*cam), (std::vector<std::string>{"a", "b"}));
  World::DestroyImmediate(thing("c"));
  EXPECT_EQ(drawn(*cam), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(hits({0, 0}), (std::vector<std::string>{"b", "a"}));
  World::Frame(1.0f / 60);
  EXPECT_EQ(drawn(*cam), (std::vector<std::string>{"b"}));
  EXPECT_EQ(hits({0, 0}), (std::vector<std::string>{"b"}));
}

TEST_F(RegistryOrderTest, EmptyingTheWorldAndFillingItAgainLeavesNoStalePlace) {
  for (int round = 0; round < 3; ++round) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 50; ++i) made.push_back(thing("x" + std::to_string(round) + "_" + std::to_string(i)));
    for (GameObject* o : made) World::Destroy(o);
    GameObject* keep = thing("keep" + std::to_string(round));
    World::Frame(1.0f / 60);
    EXPECT_EQ(hits({0, 0}).front(), keep->name);
  }
  EXPECT_EQ(drawn(*cam), (std::vector<std::string>{"keep0", "keep1", "keep2"}));
  EXPECT_EQ(Collider2D::All().size(), 3u);
}

}  // namespace
