// Copies of a template from its prepared form against copies read straight from the JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/ui/CoreUiComponents.h"
#include "economy/EconomySetup.h"
#include "editor/DeveloperTools.h"
#include "editor/EditorScene.h"
#include "engine/DevLog.h"
#include "engine/EngineSetup.h"
#include "engine/ObjectPool.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/FlowSetup.h"
#include "flow/hud/HudSetup.h"
#include "map/MapScene.h"
#include "military/MilitarySetup.h"
#include "tribes/TribesSetup.h"

using namespace engine;

namespace {

// The configured values of the components a template copies, compared field by field.
using FieldsEqual = std::function<bool(const Behaviour&, const Behaviour&, std::string&)>;

// Pairs a component class with its comparison, wrapped so that comparisons of different classes
// fit in one table. The casts are unchecked: both arguments must really be of class T, which
// difference() makes sure of by comparing the classes before it calls this.
template <class T, class F>
std::pair<std::type_index, FieldsEqual> fields(F same) {
  return {std::type_index(typeid(T)), [same](const Behaviour& a, const Behaviour& b, std::string& why) {
            return same(static_cast<const T&>(a), static_cast<const T&>(b), why);
          }};
}

// Leaves the enclosing function with false at the first field that differs, with the field's text
// as the reason: KIVA_SAME(padLeft) gives "padLeft". It expects a, b and why to be in scope under
// those names. Being a whole if statement, it needs no semicolon and can be chained on one line.
#define KIVA_SAME(field)                       \
  if (!(a.field == b.field)) {                 \
    why = #field;                              \
    return false;                              \
  }

// The part that images and texts have in common; their own comparisons end with it.
bool sameGraphic(const Graphic& a, const Graphic& b, std::string& why) {
  KIVA_SAME(color) KIVA_SAME(raycastTarget) KIVA_SAME(enabled())
  return true;
}

bool sameSelectable(const Selectable& a, const Selectable& b, std::string& why) {
  KIVA_SAME(interactable) KIVA_SAME(pressedTint) KIVA_SAME(disabledTint) KIVA_SAME(tintsGraphics())
  return true;
}

// Shared by the vertical, horizontal and grid groups, which compare their own spacing first.
bool sameLayout(const LayoutGroup& a, const LayoutGroup& b, std::string& why) {
  KIVA_SAME(padLeft) KIVA_SAME(padRight) KIVA_SAME(padTop) KIVA_SAME(padBottom) KIVA_SAME(align)
  KIVA_SAME(stretch)
  return true;
}

// Keyed by the exact class, so a class derived from one of these is not found under its base. The
// table is built on the first call and kept. A field that is not listed here is not compared, so a
// new configured field needs its entry here to be covered.
const std::unordered_map<std::type_index, FieldsEqual>& copiedFields() {
  static const std::unordered_map<std::type_index, FieldsEqual> table = {
      fields<RectTransform>([](const RectTransform& a, const RectTransform& b, std::string& why) {
        KIVA_SAME(anchorMin) KIVA_SAME(anchorMax) KIVA_SAME(pivot) KIVA_SAME(sizeDelta) KIVA_SAME(offset)
        return true;
      }),
      fields<Image>([](const Image& a, const Image& b, std::string& why) {
        KIVA_SAME(sprite) KIVA_SAME(fillMethod) KIVA_SAME(fillAmount) KIVA_SAME(fillOrigin)
        KIVA_SAME(fillClockwise) KIVA_SAME(preserveAspect)
        return sameGraphic(a, b, why);
      }),
      fields<Text>([](const Text& a, const Text& b, std::string& why) {
        KIVA_SAME(text) KIVA_SAME(fontSize) KIVA_SAME(outline) KIVA_SAME(outlineColor) KIVA_SAME(halign)
        KIVA_SAME(valign) KIVA_SAME(wrap) KIVA_SAME(fit) KIVA_SAME(minFontSize)
        return sameGraphic(a, b, why);
      }),
      fields<Canvas>([](const Canvas& a, const Canvas& b, std::string& why) {
        KIVA_SAME(mode) KIVA_SAME(sortOrder)
        return true;
      }),
      fields<CanvasGroup>([](const CanvasGroup& a, const CanvasGroup& b, std::string& why) {
        KIVA_SAME(alpha) KIVA_SAME(interactable) KIVA_SAME(blocksRaycasts)
        return true;
      }),
      fields<RectMask>([](const RectMask&, const RectMask&, std::string&) { return true; }),
      fields<Button>([](const Button& a, const Button& b, std::string& why) {
        // Listeners are compared by their number, not by what they call.
        KIVA_SAME(onClick.listenerCount())
        return sameSelectable(a, b, why);
      }),
      fields<VerticalLayoutGroup>([](const VerticalLayoutGroup& a, const VerticalLayoutGroup& b, std::string& why) {
        KIVA_SAME(spacing)
        return sameLayout(a, b, why);
      }),
      fields<HorizontalLayoutGroup>(
          [](const HorizontalLayoutGroup& a, const HorizontalLayoutGroup& b, std::string& why) {
            KIVA_SAME(spacing)
            return sameLayout(a, b, why);
          }),
      fields<GridLayoutGroup>([](const GridLayoutGroup& a, const GridLayoutGroup& b, std::string& why) {
        KIVA_SAME(cellSize) KIVA_SAME(spacing) KIVA_SAME(columns)
        return sameLayout(a, b, why);
      }),
      fields<ContentSizeFitter>([](const ContentSizeFitter& a, const ContentSizeFitter& b, std::string& why) {
        KIVA_SAME(horizontal) KIVA_SAME(vertical)
        return true;
      }),
      fields<LayoutElement>([](const LayoutElement& a, const LayoutElement& b, std::string& why) {
        KIVA_SAME(ignoreLayout) KIVA_SAME(preferredWidth) KIVA_SAME(preferredHeight)
        return true;
      }),
  };
  return table;
}

#undef KIVA_SAME

// Where two object trees differ ("" when they are alike): names, activity, placement, the
// components' classes and order, and the copied components' values. `copiedSeen` counts the
// components compared value by value.
std::string difference(const GameObject& a, const GameObject& b, int& copiedSeen) {
  // Differences are reported at the path in the first tree, the one the second is measured
  // against.
  const std::string at = a.Path();
  if (a.name != b.name) return at + ": name " + b.name;
  if (a.activeSelf() != b.activeSelf()) return at + ": active";
  if (!(a.localPosition == b.localPosition) || !(a.localScale == b.localScale) || a.rotation != b.rotation ||
      a.mirror != b.mirror || a.layer != b.layer)
    return at + ": placement";
  // Equal counts come first, because the loop below uses the same index into both lists.
  if (a.components().size() != b.components().size()) return at + ": component count";
  for (std::size_t i = 0; i < a.components().size(); ++i) {
    const Behaviour& ca = *a.components()[i];
    const Behaviour& cb = *b.components()[i];
    // Must stay ahead of the table lookup: the comparison found there casts both components to the
    // class of the first.
    if (typeid(ca) != typeid(cb)) return at + ": component " + std::to_string(i) + " class";
    if (ca.enabled() != cb.enabled()) return at + ": component " + std::to_string(i) + " enabled";
    const auto& table = copiedFields();
    // A component that is not in the table, such as a game script, has been checked for its class,
    // place and enabled state, and that is all.
    if (auto it = table.find(std::type_index(typeid(ca))); it != table.end()) {
      ++copiedSeen;
      std::string why;
      if (!it->second(ca, cb, why)) return at + ": " + typeid(ca).name() + "." + why;
    }
  }
  // Again the counts before the indexing. The children are then compared depth first, and the
  // first difference found ends the whole walk.
  if (a.children().size() != b.children().size()) return at + ": child count";
  for (std::size_t i = 0; i < a.children().size(); ++i)
    if (auto d = difference(*a.children()[i], *b.children()[i], copiedSeen); !d.empty()) return d;
  return "";
}

// Finds the templates by their content instead of a list, so a newly added one is tested without a
// change here.
std::vector<std::string> shippedTemplates() {
  std::vector<std::string> out;
  const std::filesystem::path root = KIVA_RESOURCES_DIR;
  for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
    if (!f.is_regular_file() || f.path().extension() != ".json") continue;
    std::ifstream in(f.path());
    // No callback, no exceptions, comments allowed. A file that fails to parse gives a discarded
    // value, which is not an object, so the next line passes over it.
    const auto j = nlohmann::json::parse(in, nullptr, false, true);
    // Other JSON files lie under the same root; one of these three keys at the top marks a
    // template.
    if (!j.is_object() || !(j.contains("components") || j.contains("children") || j.contains("rect"))) continue;
    // Turns a file such as PanelPrefabs/Row.json under the root into "PanelPrefabs/Row", the form
    // Templates::Load and Instantiate take, with forward slashes on any platform.
    out.push_back(std::filesystem::relative(f.path(), root).replace_extension().generic_string());
  }
  // The order of a directory walk is unspecified; sorting makes runs and their failures
  // comparable.
  std::sort(out.begin(), out.end());
  return out;
}

// Starts and ends with an empty world and collects the logged errors, so that a test can demand
// that there were none or name exactly those it expects.
class TemplateCopyTest : public ::testing::Test {
 protected:
  std::vector<std::string> errors;
  void SetUp() override {
    World::Reset();
    DevLog::SetSink([this](DevLog::Level level, const std::string& m) {
      if (level == DevLog::Level::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    World::Reset();
    // The sink refers to this fixture's error list and must not outlive it.
    DevLog::SetSink({});
    Resources::SetRoot(KIVA_RESOURCES_DIR);
  }
};

TEST_F(TemplateCopyTest, EveryShippedTemplateCopiesAlikeFromItsPreparedFormAndFromItsJson) {
  // All registrations come before the first copy. A type not yet known would be skipped with a
  // logged error, and the check on errors at the end would fail.
  RegisterUiComponents();
  RegisterWorldComponents();
  RegisterCoreUiComponents();
  flow::SetUpFlow();
  mapscene::RegisterMapComponents();
  hud::RegisterHudComponents();
  economy::RegisterEconomyComponents();
  military::RegisterMilitaryComponents();
  tribes::RegisterTribesComponents();
  editorscene::RegisterEditorComponents();
  developertools::RegisterComponents();
  Resources::SetRoot(KIVA_RESOURCES_DIR);
  const auto paths = shippedTemplates();
  // Guards against a wrong or nearly empty root, with which the loop would pass having compared
  // next to nothing.
  ASSERT_GT(paths.size(), 100u);
  // Held hidden, so that no game script wakes without its game around it.
  GameObject* holder = GameObject::Create("holder");
  holder->SetActive(false);
  int copied = 0;
  for (const std::string& path : paths) {
    auto tree = Templates::Load(path);
    ASSERT_NE(tree, nullptr) << path;
    // The reference tree, built from the JSON without the prepared form. Both kinds of copy below
    // are measured against it.
    GameObject* fromJson = Templates::InstantiateFromJson(tree, holder);
    // The second copy too: the first prepares the template, the next ones only copy it.
    for (int copy = 0; copy < 2; ++copy) {
      GameObject* prepared = Templates::Instantiate(path, holder);
      ASSERT_NE(prepared, nullptr) << path;
      EXPECT_EQ(difference(*fromJson, *prepared, copied), "") << path;
      // A copy of a copy (list rows, pooled views) is the same tree again.
      GameObject* cloned = Templates::Clone(prepared, holder);
      // Compared with the reference and not with the copy it came from, so the two cannot be wrong
      // together unnoticed.
      EXPECT_EQ(difference(*fromJson, *cloned, copied), "") << path;
    }
  }
  // Shows that the comparisons by value really ran: if the table's lookups found nothing, the
  // trees could still pass on structure alone.
  EXPECT_GT(copied, 1000);
  EXPECT_EQ(errors, std::vector<std::string>{}) << "every type the templates name is registered";
}

// Configures by reading its object, as game scripts may: it must see the object it is on,
// named, with the components before it already there.
struct SeesItsObject : Behaviour {
  std::string seenName;
  // Taken while Configure runs, when the component itself is not yet in the list, so it is the
  // number of those before it.
  std::size_t seenComponents = 0;
  std::string label;
  void Configure(const nlohmann::json& s) override {
    seenName = gameObject()->name;
    seenComponents = gameObject()->components().size();
    label = s.value("label", "");
  }
};

// Same class name, another class: registered after a template was prepared.
struct OtherImage : Image {};

// Adds a small template of its own to the setup above: a row with two children, where images, a
// text and a script that reads its object sit on different nodes, so that values given to the
// wrong node would show.
class PreparedCopyTest : public TemplateCopyTest {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kiva-template-copy-" + std::to_string(::getpid()));
  void SetUp() override {
    // The base goes first: it empties the world and installs the sink, so errors from the steps
    // below are collected too.
    TemplateCopyTest::SetUp();
    RegisterUiComponents();
    // The registry is shared by the process, so this name stays known to later tests.
    ComponentRegistry::Register<SeesItsObject>("SeesItsObject");
    std::filesystem::create_directories(dir / "PanelPrefabs");
    std::ofstream(dir / "PanelPrefabs" / "Row.json") << R"({
      "name": "row", "rect": { "anchor": "stretch", "margins": [4, 4, 2, 2] },
      "components": [ { "type": "Image", "sprite": "icons/a", "color": "#ff000080" },
                      { "type": "SeesItsObject", "label": "first" } ],
      "children": [
        { "name": "caption", "components": [ { "type": "Text", "text": "甲", "size": 18 },
                                             { "type": "SeesItsObject", "label": "second" } ] },
        { "name": "icon", "active": false, "components": [ { "type": "Image", "sprite": "icons/b" } ] }
      ] })";
    Resources::SetRoot(dir);
  }
  void TearDown() override {
    // The base empties the world and points the resources back at the real root before the folder
    // is deleted.
    TemplateCopyTest::TearDown();
    // A test may have put another class under "Image"; this puts the usual one back for the tests
    // that follow.
    RegisterUiComponents();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(PreparedCopyTest, CopiesTakeTheirOwnNodesValuesAndScriptsStillReadTheirObject) {
  GameObject* a = Templates::Instantiate("PanelPrefabs/Row");
  GameObject* b = Templates::Instantiate("PanelPrefabs/Row");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Each node's own settings, not its neighbour's.
  EXPECT_EQ(a->GetComponent<Image>()->sprite, "icons/a");
  EXPECT_EQ(a->Find("icon")->GetComponent<Image>()->sprite, "icons/b");
  EXPECT_EQ(b->Find("caption")->GetComponent<Text>()->text, "甲");
  EXPECT_FLOAT_EQ(b->Find("caption")->GetComponent<Text>()->fontSize, 18);
  // A stretched rect stores its margins as a negative size: -(4 + 4) = -8 across and -(2 + 2) = -4
  // down.
  EXPECT_EQ(b->GetComponent<RectTransform>()->sizeDelta, (Vec2{-8, -4}));
  // The last two digits of "#ff000080" are the alpha: hex 80 is 128 of 255, about 0.5.
  EXPECT_FLOAT_EQ(b->GetComponent<Image>()->color.a, 128.0f / 255);
  // A script configured on every copy sees its own object, in the template's order.
  for (GameObject* copy : {a, b}) {
    auto* first = copy->GetComponent<SeesItsObject>();
    auto* second = copy->Find("caption")->GetComponent<SeesItsObject>();
    EXPECT_EQ(first->seenName, "row");
    EXPECT_EQ(first->seenComponents, 2u);  // the rect and the image before it
    EXPECT_EQ(first->label, "first");
    EXPECT_EQ(second->seenName, "caption");
    // The text alone: the caption has no "rect" in the template, so nothing else comes before the
    // script.
    EXPECT_EQ(second->seenComponents, 1u);
    EXPECT_EQ(second->label, "second");
  }
  // Copies share nothing: a change on one reaches neither the other nor later copies.
  a->Find("caption")->GetComponent<Text>()->text = "乙";
  a->GetComponent<RectTransform>()->sizeDelta = {1, 1};
  // Made after the changes to the first copy, so it would show them if they had reached the
  // prepared form.
  GameObject* c = Templates::Instantiate("PanelPrefabs/Row");
  EXPECT_EQ(b->Find("caption")->GetComponent<Text>()->text, "甲");
  EXPECT_EQ(c->Find("caption")->GetComponent<Text>()->text, "甲");
  EXPECT_EQ(c->GetComponent<RectTransform>()->sizeDelta, (Vec2{-8, -4}));
  EXPECT_NE(c->GetComponent<Image>(), a->GetComponent<Image>());
}

TEST_F(PreparedCopyTest, ATypeGivenAnotherClassAfterPreparingIsMadeAsTheNewClass) {
  // Prepares the template while "Image" still means the usual class; without this first copy there
  // would be nothing out of date to replace.
  ASSERT_NE(Templates::Instantiate("PanelPrefabs/Row"), nullptr);
  ComponentRegistry::Register<OtherImage>("Image");
  GameObject* after = Templates::Instantiate("PanelPrefabs/Row");
  // Asking for an Image also finds a class derived from it, so the cast is what tells the new
  // class from the old.
  auto* img = dynamic_cast<OtherImage*>(after->GetComponent<Image>());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->sprite, "icons/a");  // configured from the same settings
  // Registering the same class again keeps the prepared copies.
  RegisterUiComponents();
  // The first call puts Image back in place of OtherImage; this second one registers the class
  // that is already there.
  RegisterUiComponents();
  GameObject* again = Templates::Instantiate("PanelPrefabs/Row");
  // typeid of the object itself gives its real class, so an OtherImage left over would fail here
  // although it is an Image as well.
  EXPECT_EQ(typeid(*again->GetComponent<Image>()), typeid(Image));
  EXPECT_EQ(again->GetComponent<Image>()->sprite, "icons/a");
}

TEST_F(PreparedCopyTest, AnUnknownTypeSkipsOnlyItselfOnEveryCopyAndWorksOnceRegistered) {
  std::ofstream(dir / "PanelPrefabs" / "Odd.json") << R"({
      "name": "odd", "components": [ { "type": "NotYetKnown" }, { "type": "Image", "sprite": "x" } ] })";
  Resources::SetRoot(dir);
  GameObject* first = Templates::Instantiate("PanelPrefabs/Odd");
  GameObject* second = Templates::Instantiate("PanelPrefabs/Odd");
  ASSERT_NE(second, nullptr);
  // The image alone is left: the unknown type is passed over and the component after it is still
  // made.
  EXPECT_EQ(first->components().size(), 1u);
  EXPECT_EQ(second->GetComponent<Image>()->sprite, "x");
  // One message for each of the two copies, so the type is looked up again on later copies and not
  // just when the template is prepared.
  EXPECT_EQ(errors, (std::vector<std::string>{"template component type unknown: NotYetKnown",
                                              "template component type unknown: NotYetKnown"}));
  ComponentRegistry::Register<SeesItsObject>("NotYetKnown");
  GameObject* third = Templates::Instantiate("PanelPrefabs/Odd");
  // The template was prepared while the type was unknown, yet a copy made after the registration
  // has it.
  ASSERT_EQ(third->components().size(), 2u);
  EXPECT_NE(third->GetComponent<SeesItsObject>(), nullptr);
}

TEST_F(PreparedCopyTest, PreparedTemplatesKeepNothingInTheObjectsStorage) {
  if (!ObjectPool::Pooling()) GTEST_SKIP() << "objects keep their own heap blocks here";
  World::Reset();
  // The count covers the whole process, so it must start at zero for the zero at the end to mean
  // anything.
  ASSERT_EQ(ObjectPool::LiveCount(), 0u);
  // The first copy prepares the template and the others reuse it, so preparing happens while the
  // pool is being counted.
  for (int i = 0; i < 3; ++i) ASSERT_NE(Templates::Instantiate("PanelPrefabs/Row"), nullptr);
  // The copies do live in the pool; otherwise the zero below would prove nothing.
  EXPECT_GT(ObjectPool::LiveCount(), 0u);
  World::Reset();
  // The template's configured components live beside it, not among the objects.
  EXPECT_EQ(ObjectPool::LiveCount(), 0u);
}

}  // namespace
