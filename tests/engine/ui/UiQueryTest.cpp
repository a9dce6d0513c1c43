/*
 * Checks the text view of the UI that lets a script read what is on screen and press controls,
 * plus the UTF-8 helpers. The fixture builds one page with a title, enabled and disabled buttons,
 * a toggle, an input field and two buttons of the same name under different parents. Queries go
 * from reading (the dump, text search) to lookup (by text, name or path) to pressing, where a
 * found control is passed on to the reachability check and the press. The UTF-8 test stands apart
 * and needs no page.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiQueryTest : public UiFixture {
 protected:
  // Clicks received by startBtn; a press that something else takes leaves it unchanged.
  int starts = 0;
  GameObject* page = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    page = FromJson(R"({"name": "StartPage", "components": [{"type": "Canvas"}], "children": [
        {"name": "title", "rect": {"anchor": "top", "size": [400, 100]},
         "components": [{"type": "Text", "text": "Tribes"}]},
        {"name": "startBtn", "rect": {"size": [200, 80]}, "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "label", "rect": {"anchor": "stretch"}, "components": [{"type": "Text", "text": "Go"}]}]},
        {"name": "lockedBtn", "pos": [0, -200], "rect": {"size": [200, 80]},
         "components": [{"type": "Button", "interactable": false}]},
        {"name": "userPrivateTgl", "pos": [0, -300], "rect": {"size": [60, 60]}, "components": [{"type": "Toggle"}]},
        {"name": "ipf", "pos": [0, 200], "rect": {"size": [300, 60]},
         "components": [{"type": "InputField", "placeholder": "your name"}]},
        {"name": "box", "children": [
          {"name": "s1", "children": [{"name": "btn", "pos": [-200, -400], "rect": {"size": [40, 40]}, "components": [{"type": "Button"}]}]},
          {"name": "xs1", "children": [{"name": "btn", "pos": [200, -400], "rect": {"size": [40, 40]}, "components": [{"type": "Button"}]}]}]}
      ]})");
    page->FindComponent<Button>("startBtn")->onClick.AddListener([this] { ++starts; });
  }
};

TEST_F(UiQueryTest, TheDumpListsEachVisibleControlWithItsTextAndState) {
  const std::string dump = UiQuery::Dump();
  // A dump line is tab-separated: kind, path from the root, quoted text, state, and for some kinds
  // an extra field such as "off".
  EXPECT_NE(dump.find("Text\tStartPage/title\t\"Tribes\"\t-\n"), std::string::npos) << dump;
  // The button has no text of its own; "Go" comes from its label child.
  EXPECT_NE(dump.find("Button\tStartPage/startBtn\t\"Go\"\tinteractable\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Button\tStartPage/lockedBtn\t\"\"\tdisabled\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Toggle\tStartPage/userPrivateTgl\t\"\"\tinteractable\toff\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("InputField\tStartPage/ipf\t\"\"\tinteractable\tplaceholder \"your name\"\n"),
            std::string::npos)
      << dump;

  EXPECT_TRUE(UiQuery::AnyTextContains("Trib"));
  EXPECT_TRUE(UiQuery::AnyTextContains("your name")) << "an empty field shows its placeholder";
  // Hiding the title removes it from both the text search and the dump, without a frame in
  // between.
  page->Find("title")->SetActive(false);
  EXPECT_FALSE(UiQuery::AnyTextContains("Trib"));
  EXPECT_EQ(UiQuery::Dump().find("StartPage/title"), std::string::npos);
}

TEST_F(UiQueryTest, PressablesAreFoundByTextNameOrPathEnd) {
  struct Case {
    const char* key;
    size_t matches;
  };
  // "Go" matches by label and "startBtn" by name; the disabled button and the input field count as
  // not pressable, so they give 0.
  for (const Case& c : {Case{"Go", 1}, Case{"startBtn", 1}, Case{"lockedBtn", 0}, Case{"btn", 2},
                        Case{"userPrivateTgl", 1}, Case{"ipf", 0}, Case{"nothing", 0}})
    EXPECT_EQ(UiQuery::FindPressable(c.key).size(), c.matches) << c.key;
  // Path steps are compared whole: "1/btn" is the tail of both "s1/btn" and "xs1/btn" as plain
  // text, yet matches neither, and "s1/btn" finds one button, not two.
  for (const Case& c : {Case{"s1/btn", 1}, Case{"box/xs1/btn", 1}, Case{"1/btn", 0}, Case{"btn", 2},
                        Case{"StartPage/startBtn", 1}})
    EXPECT_EQ(UiQuery::FindPressableByPath(c.key).size(), c.matches) << c.key;
  EXPECT_EQ(UiQuery::FindPressableByPath("s1/btn").front().path, "StartPage/box/s1/btn");
}

TEST_F(UiQueryTest, APressGoesThroughTheTapPathSoADialogOverTheButtonTakesIt) {
  const auto go = UiQuery::FindPressable("Go");
  ASSERT_EQ(go.size(), 1u);
  EXPECT_TRUE(UiQuery::Reachable(go[0]));
  // The callback runs a frame whenever the press needs one, since the fixture processes UI input
  // in the world's input hook.
  UiQuery::Press(go[0], [] { Step(); });
  EXPECT_EQ(starts, 1);

  GameObject* dlg = ScreenCanvas("PopPanel");
  // The mask covers the whole 540 x 960 screen and is fully transparent, yet it still takes the
  // tap.
  GameObject* mask = ImageBox("mask", dlg, {0, 0, 540, 960}, Color::Clear());
  GameObject* instead = nullptr;
  EXPECT_FALSE(UiQuery::Reachable(go[0], &instead));
  EXPECT_EQ(instead, mask);
  UiQuery::Press(go[0], [] { Step(); });
  EXPECT_EQ(starts, 1);
}

TEST(Utf8Test, LengthsAndEditsWorkOnWholeCharacters) {
  struct Case {
    const char* text;
    int utf16;
    const char* withoutLast;
  };
  // The emoji is four bytes in UTF-8 but a surrogate pair in UTF-16, so "a" plus emoji counts 1 +
  // 2 = 3, and removing the last character must drop all four bytes.
  const Case cases[] = {
      {"", 0, ""},
      {"abc", 3, "ab"},
      {"名字", 2, "名"},
      {"a\xF0\x9F\x98\x80", 3, "a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::Utf16Length(c.text), c.utf16) << c.text;
    std::string s = c.text;
    utf8::PopBack(s);
    EXPECT_EQ(s, c.withoutLast) << c.text;
  }
  EXPECT_EQ(utf8::WithoutControls("a\tb\nc\x7f"), "abc");
}

}  // namespace
