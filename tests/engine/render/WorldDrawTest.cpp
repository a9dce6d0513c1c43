#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Camera.h"
#include "engine/EngineSetup.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// One map camera at the origin showing 10 world units of height: 96 screen points per unit.
class WorldDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::width = 540;
    Screen::height = 960;
    root = std::filesystem::temp_directory_path() / ("kiva-draw-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Art");
    // Three bytes are no real picture, but the missing-art test only needs the file to be there
    // for Art/house to count as found.
    std::ofstream(root / "Art" / "house.png") << "png";
    Resources::SetRoot(root);
    GameObject* c = GameObject::Create("Main Camera");
    c->localPosition = {0, 0, -100};
    cam = c->AddComponent<Camera>();
    // This is half the visible height: 960 / (2 * 5) = 96 points per unit. The width shown is 540
    // / 96 = 5.625 units, so about 2.8 to each side of the centre.
    cam->orthographicSize = 5;
  }
  void TearDown() override {
    World::Reset();
    std::filesystem::remove_all(root);
  }

  SpriteRenderer* sprite(const std::string& name, Vec3 pos, int order = 0) {
    GameObject* o = GameObject::Create(name);
    o->localPosition = pos;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sortingOrder = order;
    return r;
  }

  // Keeps the sprite commands in list order and skips clips, backgrounds, lines and text. For a
  // renderer with no sprite path the label is the object's name, which is how tests recognise
  // their sprites.
  static std::vector<std::string> spriteLabels(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands)
      if (auto* s = std::get_if<DrawSprite>(&c)) out.push_back(s->label);
    return out;
  }

  DrawList collect() {
    DrawList list;
    CollectWorldDraw(list);
    return list;
  }

  std::filesystem::path root;
  Camera* cam = nullptr;
};

// The camera stands at z -100, so a larger z is farther away and drawn earlier. Sorting order only
// decides between equal depths: middleOnTop is made before middleEarly, yet its order of 2 puts it
// later, while near beats it with order 0.
TEST_F(WorldDrawTest, PainterOrderIsFarFirstThenSortingOrderThenCreation) {
  sprite("near", {0, 0, -1});
  sprite("far", {0, 0, 5});
  sprite("middleLate", {0, 0, 3});
  sprite("middleOnTop", {0, 0, 3}, 2);
  sprite("middleEarly", {0, 0, 3});
  // Creation order among equal z and order: "middleLate" was made before "middleEarly".
  EXPECT_EQ(spriteLabels(collect()),
            (std::vector<std::string>{"far", "middleLate", "middleEarly", "middleOnTop", "near"}));
}

TEST_F(WorldDrawTest, DepthOfAChildCountsFromItsParent) {
  GameObject* building = GameObject::Create("building");
  // The building has no renderer, so it adds no command and matters only through its z: 4 + -5 =
  // -1 for the roof.
  building->localPosition = {0, 0, 4};
  GameObject* roof = GameObject::Create("roof", building);
  roof->localPosition = {0, 0, -5};  // world z -1: in front of the tree
  roof->AddComponent<SpriteRenderer>();
  sprite("tree", {0, 0, 0});
  EXPECT_EQ(spriteLabels(collect()), (std::vector<std::string>{"tree", "roof"}));
}

// Three separate reasons to be left out: the object is inactive, the renderer alone is disabled,
// or the sprite is out of view. At x 40 the last one lies 40 * 96 = 3840 points right of the
// centre, where the screen ends after 270.
TEST_F(WorldDrawTest, HiddenObjectsDisabledRenderersAndFarAwayOnesAreNotDrawn) {
  sprite("shown", {0, 0, 0});
  sprite("hidden", {0, 0, 0})->gameObject()->SetActive(false);
  sprite("disabled", {0, 0, 0})->SetEnabled(false);
  sprite("offscreen", {40, 0, 0});
  EXPECT_EQ(spriteLabels(collect()), (std::vector<std::string>{"shown"}));
}

TEST_F(WorldDrawTest, EachCameraDrawsItsLayersInsideItsOwnClip) {
  GameObject* m = GameObject::Create("MipCamera");
  m->localPosition = {0, 0, -100};
  auto* mini = m->AddComponent<Camera>();
  mini->isMain = false;
  mini->depth = 1;
  mini->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  mini->orthographicSize = 20;
  // The mask has one bit per layer. The main camera gets the complement, so with both sprites at
  // the origin the layer alone decides which camera draws which, and neither is drawn twice.
  mini->cullingMask = 1u << 8;
  cam->cullingMask = ~(1u << 8);
  mini->background = Color::FromHex("#112233");
  sprite("house", {0, 0, 0});
  sprite("icon", {0, 0, 0})->gameObject()->layer = 8;

  const DrawList list = collect();
  // The indexes below need all eight commands, so a wrong count ends the test here. std::get
  // throws on a command of another type, so those reads check the sequence too.
  ASSERT_EQ(list.commands.size(), 8u);
  // Main camera: clip, background, its sprite, end of clip; then the minimap's.
  EXPECT_EQ(std::get<PushClip>(list.commands[0]).rect, (Rect{0, 0, 540, 960}));
  EXPECT_EQ(std::get<DrawRect>(list.commands[1]).rect, (Rect{0, 0, 540, 960}));
  EXPECT_EQ(std::get<DrawSprite>(list.commands[2]).label, "house");
  EXPECT_TRUE(std::holds_alternative<PopClip>(list.commands[3]));
  EXPECT_EQ(std::get<PushClip>(list.commands[4]).rect, (Rect{270, 480, 270, 480}));
  EXPECT_EQ(std::get<DrawRect>(list.commands[5]).color, mini->background);
  const auto& icon = std::get<DrawSprite>(list.commands[6]);
  EXPECT_EQ(icon.label, "icon");
  // One world unit is 480 / 40 = 12 points on the minimap, centred in its viewport.
  EXPECT_NEAR(icon.rect.w, 12, 1e-3f);
  // The viewport starts at 270 and is 270 wide, so its centre is 270 + 135 = 405.
  EXPECT_NEAR(icon.rect.x + icon.rect.w / 2, 405, 1e-3f);
  EXPECT_TRUE(std::holds_alternative<PopClip>(list.commands[7]));
}

TEST_F(WorldDrawTest, SpriteRectFollowsSizePivotScaleAndPosition) {
  struct Case {
    const char* what;
    Vec3 pos;
    Vec2 size;
    Vec2 pivot;
    Vec3 scale;
    Rect expected;
  };
  // Size times scale times 96 gives the extent, and the pivot says which point of it sits on the
  // object. For the last case that is 1 * 2 * 96 = 192 points; y -1 puts the centre at 480 - 96 =
  // 384, and half the height below it is 288.
  const Case cases[] = {
      {"centred", {1, 0, 0}, {2, 1}, {0.5f, 0.5f}, {1, 1, 1}, {270 + 96 - 96, 480 - 48, 192, 96}},
      {"standing on its foot", {0, 0, 0}, {2, 1}, {0.5f, 0}, {1, 1, 1}, {270 - 96, 480, 192, 96}},
      {"scaled twice", {0, -1, 0}, {1, 1}, {0.5f, 0.5f}, {2, 2, 1}, {270 - 96, 480 - 96 - 96, 192, 192}},
  };
  for (const Case& c : cases) {
    SpriteRenderer* r = sprite(c.what, c.pos);
    r->size = c.size;
    r->pivot = c.pivot;
    r->gameObject()->localScale = c.scale;
    const Rect got = r->Command(*cam).rect;
    EXPECT_NEAR(got.x, c.expected.x, 1e-2f) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 1e-2f) << c.what;
    EXPECT_NEAR(got.w, c.expected.w, 1e-2f) << c.what;
    EXPECT_NEAR(got.h, c.expected.h, 1e-2f) << c.what;
  }
}

// Mirror flags along the parent chain cancel in pairs: one set flag flips the picture, and a
// second one on the child turns it back. The flip is about the object's position, so with the
// pivot on the left edge the 96 points swing from 270..366 to 174..270.
TEST_F(WorldDrawTest, MirrorComesFromTheObjectAndItsParents) {
  GameObject* unit = GameObject::Create("unit");
  GameObject* body = GameObject::Create("body", unit);
  auto* r = body->AddComponent<SpriteRenderer>();
  r->pivot = {0, 0.5f};  // the picture stands to the right of the object
  EXPECT_FALSE(r->Command(*cam).mirror);
  const float rightOfObject = r->Command(*cam).rect.x;
  EXPECT_NEAR(rightOfObject, 270, 1e-3f);
  unit->mirror = true;
  EXPECT_TRUE(r->Command(*cam).mirror);
  // Mirrored, the picture reaches to the left of the object instead.
  EXPECT_NEAR(r->Command(*cam).rect.x, 270 - 96, 1e-3f);
  body->mirror = true;
  EXPECT_FALSE(r->Command(*cam).mirror);
}

TEST_F(WorldDrawTest, MissingArtDrawsTheLabelledStandIn) {
  SpriteRenderer* found = sprite("found", {0, 0, 0});
  found->sprite = "Art/house";
  SpriteRenderer* missing = sprite("missing", {0, 0, 0});
  missing->sprite = "Art/buildings/warehouse1";
  missing->placeholder = Placeholder::Block;
  missing->footprint = 2;
  SpriteRenderer* plain = sprite("plain", {0, 0, 0});
  // A plain quad names no sprite, so it must not be reported as missing art; its colour arrives as
  // the tint.
  plain->quad = true;
  plain->color = {1, 0, 0, 0.5f};

  const DrawSprite f = found->Command(*cam);
  EXPECT_FALSE(f.missing);
  EXPECT_EQ(f.sprite, "Art/house");
  const DrawSprite m = missing->Command(*cam);
  EXPECT_TRUE(m.missing);
  EXPECT_EQ(m.placeholder, Placeholder::Block);
  EXPECT_EQ(m.label, "warehouse1");
  EXPECT_EQ(m.footprint, 2);
  const DrawSprite p = plain->Command(*cam);
  EXPECT_FALSE(p.missing);
  EXPECT_EQ(p.sprite, "");
  EXPECT_EQ(p.tint, (Color{1, 0, 0, 0.5f}));
}

TEST_F(WorldDrawTest, LinesAndWorldTextAreProjectedThroughTheCamera) {
  GameObject* outline = GameObject::Create("outline");
  outline->localPosition = {1, 1, 0};
  auto* line = outline->AddComponent<LineRenderer>();
  // The points now count from the object at (1, 1): the first lands at 270 + 96 = 366, 480 + 96 =
  // 576, and the third, at world (2, 2), at 462, 672. Width is scaled as well: 0.5 * 96 = 48.
  line->worldSpace = false;
  line->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  line->loop = true;
  line->width = 0.5f;
  GameObject* number = GameObject::Create("hp");
  number->localPosition = {0, 2, -5};
  auto* text = number->AddComponent<TextMesh>();
  text->text = "-12";
  text->fontSize = 0.25f;
  text->outline = true;
  text->outlineColor = {1, 0, 0, 1};

  const DrawList list = collect();
  const DrawLine* l = nullptr;
  const DrawText* t = nullptr;
  size_t lineAt = 0, textAt = 0;
  // The pointers refer into the list's own commands, so the list has to outlive them and stay
  // unchanged; it is const and lives to the end of the test.
  for (size_t i = 0; i < list.commands.size(); ++i) {
    if (auto* x = std::get_if<DrawLine>(&list.commands[i])) l = x, lineAt = i;
    if (auto* x = std::get_if<DrawText>(&list.commands[i])) t = x, textAt = i;
  }
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->points.size(), 4u);  // closed back to the first point
  EXPECT_EQ(l->points[0], (Vec2{366, 576}));
  EXPECT_EQ(l->points[2], (Vec2{462, 672}));
  EXPECT_EQ(l->points[3], l->points[0]);
  EXPECT_FLOAT_EQ(l->width, 48);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "-12");
  EXPECT_FLOAT_EQ(t->fontSize, 24);
  EXPECT_NEAR(t->rect.y + t->rect.h / 2, 480 + 192, 1e-3f);
  EXPECT_TRUE(t->outline);
  // The text is nearer than the line, so it comes later.
  EXPECT_GT(textAt, lineAt);
}

}  // namespace
