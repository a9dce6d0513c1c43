#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A name entry (at most 6 UTF-16 units) with an image beside it.
class InputFieldTest : public UiFixture {
 protected:
  InputField* field = nullptr;
  std::vector<std::string> changed, ended, submitted;

  void SetUp() override {
    UiFixture::SetUp();
    GameObject* canvas = ScreenCanvas("login");
    field = Box("ipf", canvas, {100, 500, 300, 60})->AddComponent<InputField>();
    field->characterLimit = 6;
    ImageBox("bg", canvas, {0, 0, 540, 100});
    field->onValueChanged.AddListener([this](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    field->onSubmit.AddListener([this](const std::string& t) { submitted.push_back(t); });
  }

  void Type(const std::string& text) {
    Input::Text(text);
    Step();
  }
  void Key(const char* key) {
    Input::KeyDown(key);
    Input::KeyUp(key);
    Step();
  }
};

TEST_F(InputFieldTest, TypingAfterATapReplacesTheTextThenBackspaceAndReturnSubmit) {
  field->SetTextWithoutNotify("旧名");
  Tap({250, 530});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(EventSystem::selected(), field->gameObject());
  Type("勇");
  Type("者a");
  Key("backspace");
  EXPECT_EQ(field->text(), "勇者");
  EXPECT_EQ(changed, (std::vector<std::string>{"勇", "勇者a", "勇者"}));
  EXPECT_TRUE(ended.empty());

  Key("return");
  EXPECT_EQ(ended, (std::vector<std::string>{"勇者"}));
  EXPECT_EQ(submitted, (std::vector<std::string>{"勇者"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(EventSystem::selected(), nullptr);

  Type("x");
  EXPECT_EQ(field->text(), "勇者") << "typing without focus goes nowhere";
}

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"一二三四五六七", "一二三四五六"},
      {"abcde\xF0\x9F\x98\x80", "abcde"},          // the emoji takes two units
      {"ab\xF0\x9F\x98\x80" "cd", "ab\xF0\x9F\x98\x80" "cd"},  // exactly six
      {"  ", "  "},
  };
  for (const Case& c : cases) {
    field->SetTextWithoutNotify("");
    field->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    field->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEditWithoutSubmitting) {
  Tap({250, 530});
  Type("名");
  Tap({50, 50});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"名"}));
  EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, NumberFieldsKeepDigitsAndALeadingSign) {
  field->characterLimit = 0;
  field->content = InputField::Content::Integer;
  field->ActivateInputField();
  Type("-1a2-3.5");
  EXPECT_EQ(field->text(), "-1235");
  field->SetTextWithoutNotify("");
  field->content = InputField::Content::Decimal;
  Type("1.2.5x");
  EXPECT_EQ(field->text(), "1.25");
}

TEST_F(InputFieldTest, ADisabledFieldTakesNoFocus) {
  field->interactable = false;
  Tap({250, 530});
  Type("a");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "");
}

}  // namespace
