// The pool of map views: objects reused per template name, cleared before reuse.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/services/ObjectPool.h"
#include "core/services/ObjectPoolBase.h"
#include "tests/core/ui/UiFrameFixture.h"

using engine::GameObject;

namespace {

// A pooled view that remembers its clears and carries state a reuse must not keep.
class ProbeView : public ObjectPoolBase {
 public:
  int clears = 0;
  int boundMid = 0;
  // The base Clear still runs, so this override adds to the pool's own clearing and does not
  // replace it.
  void Clear() override {
    ++clears;
    boundMid = 0;
    ObjectPoolBase::Clear();
  }
};

class ObjectPoolTest : public UiFrameFixture {
 protected:
  void SetUp() override {
    UiFrameFixture::SetUp();
    // The type name must be known before a template that mentions ProbeView is instantiated.
    engine::ComponentRegistry::Register<ProbeView>("ProbeView");
    Write("views/house.json", R"({"name": "house", "components": [{"type": "ProbeView"}]})");
    Write("views/tree.json", R"({"name": "tree", "components": [{"type": "ProbeView"}]})");
    GameObject* host = GameObject::Create("pool");
    pool = host->AddComponent<ObjectPool>();
    // The list holds resource paths, while requests use the short name: "views/house" is asked for
    // as "house".
    pool->objects = {"views/house", "views/tree"};
    pool->cornerPosition = {-100, -100, 5};
    // The component was added before its list and corner were set, so Init is called by hand once
    // they are in place.
    pool->Init();
  }
  static ProbeView* View(GameObject* go) { return go->GetComponent<ProbeView>(); }
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, TheScenePoolIsTheOneThatWokeLast) {
  EXPECT_EQ(ObjectPool::Instance, pool);
  engine::World::Destroy(pool->gameObject());
  // Gives the destruction a frame to take effect before Instance is checked.
  Step();
  EXPECT_EQ(ObjectPool::Instance, nullptr);
}

TEST_F(ObjectPoolTest, TwoRequestsWhileTheFirstIsActiveGiveTwoObjectsAndAClearedOneComesBack) {
  GameObject* a = pool->GetObj("house");
  GameObject* b = pool->GetObj("house");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), pool->gameObject()) << "made under the pool";
  EXPECT_EQ(a->position(), (engine::Vec3{-100, -100, 5}));
  EXPECT_EQ(View(a)->ItemName, "house");
  // Of the two houses only a becomes inactive, so the third request has one candidate and returns
  // it.
  pool->UnSpawnGo(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->GetObj("house"), a);
  // The list under a name holds the active and the idle objects together, so its size shows how
  // many were made.
  EXPECT_EQ(pool->pool["house"].size(), 2u) << "nothing new was made";
}

TEST_F(ObjectPoolTest, TheViewIsClearedBeforeItIsReused) {
  GameObject* a = pool->GetObj("house");
  View(a)->boundMid = 42;
  // Plain deactivation leaves clears at 0 and boundMid at 42. The single clear seen afterwards
  // therefore comes from GetObj itself.
  a->SetActive(false);  // hidden without Clear (a scene part switched off)
  EXPECT_EQ(pool->GetObj("house"), a);
  EXPECT_EQ(View(a)->clears, 1);
  EXPECT_EQ(View(a)->boundMid, 0) << "the earlier binding is gone";
  EXPECT_TRUE(a->activeSelf()) << "active again after its Clear";
}

TEST_F(ObjectPoolTest, GetObjsGivesDistinctObjectsInactiveUnlessAskedOtherwise) {
  // Objects handed out inactive still look idle, so GetObjs cannot rely on the active state alone
  // to keep the three houses of one call distinct.
  auto byName = pool->GetObjs(std::map<std::string, int>{{"house", 3}, {"tree", 2}});
  ASSERT_EQ(byName["house"].size(), 3u);
  ASSERT_EQ(byName["tree"].size(), 2u);
  EXPECT_NE(byName["house"][0], byName["house"][1]);
  EXPECT_NE(byName["house"][1], byName["house"][2]);
  for (const auto& [name, list] : byName)
    for (GameObject* go : list) EXPECT_FALSE(go->activeSelf()) << name;

  // Four are wanted and three are idle: those three come back in pool order, and one new object
  // brings the pool to 4.
  const auto again = pool->GetObjs("house", 4, true);
  ASSERT_EQ(again.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(again[i], byName["house"][i]) << "the idle ones first, in pool order";
  for (GameObject* go : again) EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(pool->pool["house"].size(), 4u);
}

TEST_F(ObjectPoolTest, UnSpawnAListClearsEveryView) {
  const auto list = pool->GetObjs("tree", 3, true);
  // The three trees are new and a new object is not cleared when handed out, so the count of 1
  // comes from this call.
  pool->UnSpawnGo(list);
  for (GameObject* go : list) {
    EXPECT_EQ(View(go)->clears, 1);
    EXPECT_FALSE(go->activeSelf());
  }
}

TEST_F(ObjectPoolTest, ANameNoTemplateCarriesIsReportedOnceAndMakesNothing) {
  // A single request answers an unknown name with null, a list request with an empty list and no
  // null entries.
  EXPECT_EQ(pool->GetObj("castle"), nullptr);
  EXPECT_EQ(pool->GetObj("castle"), nullptr);
  EXPECT_TRUE(pool->GetObjs("castle", 2, true).empty());
  int reports = 0;
  // Adds 1 for each exact match, so three failed requests must leave a single message.
  for (const auto& [level, message] : log) reports += message == "CANT LOAD:castle";
  EXPECT_EQ(reports, 1);
  // The failed name gets an entry as well, so finding a name in originObj does not prove that its
  // template exists.
  EXPECT_TRUE(pool->originObj.contains("castle"));
}

TEST_F(ObjectPoolTest, InitForgetsEveryObjectAndTemplate) {
  GameObject* a = pool->GetObj("house");
  // Left idle, a would be the object returned next if Init still remembered it.
  a->SetActive(false);
  pool->Init();
  EXPECT_TRUE(pool->pool.empty());
  EXPECT_TRUE(pool->originObj.empty());
  EXPECT_NE(pool->GetObj("house"), a);
}

TEST_F(ObjectPoolTest, TheTemplateSetsTheListAndTheCorner) {
  // List and corner come from the JSON here and the test never calls Init, so the pool must be
  // ready once Instantiate returns. Waking later than the fixture's pool, it also takes over
  // Instance.
  GameObject* go = engine::Templates::Instantiate(
      std::make_shared<const nlohmann::json>(nlohmann::json::parse(
          R"({"name": "pool2", "components": [{"type": "ObjectPool", "objects": ["views/tree"], "cornerPosition": [1, 2, 3]}]})")),
      nullptr);
  auto* p = go->GetComponent<ObjectPool>();
  EXPECT_EQ(p->objects, (std::vector<std::string>{"views/tree"}));
  EXPECT_EQ(p->cornerPosition, (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(ObjectPool::Instance, p);
  EXPECT_EQ(p->GetObj("tree")->position(), (engine::Vec3{1, 2, 3}));
}

}  // namespace
