// A slot's summary keeps to its row: a long scenario and tribe name is drawn smaller, and one
// too long even at the smallest size ends in "…", never reaching past the row's text box.
#include "tests/flow/start/FlowFixture.h"

#include <variant>

#include "engine/ui/RectTransform.h"
#include "flow/user/SaveSlots.h"

using namespace flowtest;

namespace {

class SlotRowFit : public FlowTest {
 protected:
  void SaveGame(int slot, const std::string& name, const std::string& dramaId) {
    auto game = std::make_shared<PlayerData>();
    game->SaveFileName = SaveSlots::SaveName(slot);
    game->CurrentDramaId = dramaId;
    game->PlayerTribeId = "Player";
    game->PlayerCustomName = name;
    game->gameTime = GameTime(1, 3, 1, 7);
    ASSERT_TRUE(Util::Save(SaveSlots::SaveName(slot), game));
    UserManager::Active();
    UserManager::WriteNewSasveInfo(slot, game->gameTime, name, SaveSlots::SaveName(slot), "Player", dramaId);
  }
  // What the frame draws for a slot's name, and the name box's rectangle on screen.
  struct Drawn {
    engine::DrawText text;
    engine::Rect box;
    bool found = false;
  };
  static Drawn DrawnName(int slot) {
    Drawn d;
    engine::GameObject* o = PartObject("savesList/s" + std::to_string(slot) + "/nameTxt");
    if (!o) return d;
    d.box = o->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::DrawList frame;
    engine::Host::CollectDraw(frame);
    for (const auto& c : frame.commands)
      if (const auto* t = std::get_if<engine::DrawText>(&c);
          t && t->rect.x == d.box.x && t->rect.y == d.box.y && t->rect.w == d.box.w) {
        d.text = *t;
        d.found = true;
      }
    return d;
  }
};

TEST_F(SlotRowFit, ALongNameShrinksAndATooLongOneEndsInAnEllipsisInsideItsRow) {
  SaveGame(1, "青石", "drama001");                        // fits as it is
  SaveGame(2, "青😀石山", "freshmandrama");                // a longer scenario name with an emoji: smaller
  SaveGame(3, "很长很长很长很长的部落名字", "drama002");  // too long even at the smallest size
  Launch();
  GoToSlots();
  Step(30);

  const Drawn plain = DrawnName(1);
  ASSERT_TRUE(plain.found) << engine::UiQuery::Dump();
  EXPECT_EQ(plain.text.text, "第一章：河谷争雄(青石)");
  EXPECT_FLOAT_EQ(plain.text.fontSize, 26);

  const Drawn shrunk = DrawnName(2);
  ASSERT_TRUE(shrunk.found);
  EXPECT_EQ(shrunk.text.text, "新手教程：部落的黎明(青😀石山)");
  EXPECT_LT(shrunk.text.fontSize, 26);
  EXPECT_GE(shrunk.text.fontSize, 18);

  const Drawn cut = DrawnName(3);
  ASSERT_TRUE(cut.found);
  EXPECT_FLOAT_EQ(cut.text.fontSize, 18);
  ASSERT_GT(cut.text.text.size(), 3u);
  EXPECT_EQ(cut.text.text.substr(cut.text.text.size() - 3), "…");
  EXPECT_EQ(cut.text.text.rfind("第二章：群山之盟(", 0), 0u) << cut.text.text;
  EXPECT_EQ(SlotRowFit::TextOf("savesList/s3/nameTxt"), "第二章：群山之盟(很长很长很长很长的部落名字)")
      << "the slot's text itself stays whole";

  for (const Drawn* d : {&plain, &shrunk, &cut}) {
    SCOPED_TRACE(d->text.text);
    EXPECT_FALSE(d->text.wrap);
    EXPECT_LE(engine::Text::MeasureLine(d->text.text, d->text.fontSize), d->box.w + 0.01f) << "inside its row";
  }
}

}  // namespace
