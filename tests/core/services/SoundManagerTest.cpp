// The sound player: the music playlist, single and parallel effects, the user's switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "tests/core/ui/UiFrameFixture.h"

using engine::GameObject;

namespace {

class SoundManagerTest : public UiFrameFixture {
 protected:
  void SetUp() override {
    UiFrameFixture::SetUp();
    // The lengths drive the timings in the tests: m1 lasts 1 s, the other clips 0.5 s.
    WriteClip("m1", 1.0f);
    WriteClip("m2", 0.5f);
    WriteClip("Click", 0.5f);
    WriteClip("Boo", 0.5f);
    engine::World::RegisterScene("start", [] {});
    engine::World::RegisterScene("map", [] {});
  }
  // A player as the start scene's template makes it.
  static SoundManager* Make(const std::string& bgms) {
    // The argument is pasted in as raw JSON, so it must be the text of a whole array, such as
    // ["m1"] or [].
    auto tree = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "SoundManager", "components": [{"type": "SoundManager", "bgms": )" + bgms + "}]}"));
    GameObject* go = engine::Templates::Instantiate(tree, nullptr);
    return go->GetComponent<SoundManager>();
  }
  static std::vector<engine::RecordingAudioBackend::Call> Calls() {
    // The cast to a reference throws std::bad_cast if another backend is active. The list is
    // returned as a copy, so later calls do not change it.
    return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio()).calls;
  }
};

TEST_F(SoundManagerTest, ThePlaylistPlaysInOrderForEachClipsLengthAndStartsAgainAfterTheLast) {
  SoundManager* sm = Make(R"(["m1", "missing", "m2"])");
  ASSERT_EQ(sm->bgms.size(), 2u) << "a missing clip is left out";
  sm->PlayBgm();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/m1"}));
  // Each check sits 0.05 s from a clip change: at 0.95 s m1 still plays, at 1.05 s m2 has
  // followed, and at 1.55 s m2 has ended at 1.5 s and m1 starts again.
  Seconds(0.95f);
  EXPECT_EQ(PlayedClips().size(), 1u);
  Seconds(0.1f);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/m1", "Audio/m2"}));
  Seconds(0.5f);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/m1", "Audio/m2", "Audio/m1"}));
  EXPECT_EQ(sm->bgmIndex, 0) << "past the last clip: back to the first";
  EXPECT_TRUE(sm->bgm->isPlaying());
}

TEST_F(SoundManagerTest, PlayBgmRestartsThePlaylistAtTheNextClip) {
  SoundManager* sm = Make(R"(["m1", "m2"])");
  sm->PlayBgm();
  Seconds(1.05f);  // m2 playing, bgmIndex 1
  // The restart begins at bgmIndex, which is 1, and not at the top of the list, so m2 is played a
  // second time.
  sm->PlayBgm();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/m1", "Audio/m2", "Audio/m2"}));
  // The first m2 would have ended at 1.5 s, which is now. The restarted one began at 1.05 s and
  // lasts until 1.55 s, so m1 may follow only after the next step.
  Seconds(0.45f);
  EXPECT_EQ(PlayedClips().size(), 3u) << "the old routine's wait was dropped";
  Seconds(0.1f);
  EXPECT_EQ(PlayedClips().back(), "Audio/m1");
}

TEST_F(SoundManagerTest, WithTheMusicSwitchOffNothingStartsAndAPlayingListEndsAfterItsClip) {
  bool music = false;
  SoundSwitches::bgmSwitch = [&] { return music; };
  SoundManager* sm = Make(R"(["m1", "m2"])");
  sm->PlayBgm();
  Seconds(2);
  EXPECT_TRUE(PlayedClips().empty());
  // The switch is on just long enough for PlayBgm to start the list. StopBgm then silences the
  // source, and the 3 s wait, well past m1's length, shows that no second clip follows and that
  // the routine has ended.
  music = true;
  sm->PlayBgm();
  music = false;
  sm->StopBgm();
  EXPECT_FALSE(sm->bgm->isPlaying());
  Seconds(3);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/m1"}));
  EXPECT_EQ(engine::World::RoutineCount(), 0u);
}

TEST_F(SoundManagerTest, AnEmptyPlaylistPlaysNothing) {
  SoundManager* sm = Make("[]");
  sm->PlayBgm();
  Seconds(1);
  EXPECT_TRUE(PlayedClips().empty());
  // With no clips there is nothing to advance to, so the index must stay where it began.
  EXPECT_EQ(sm->bgmIndex, 0);
}

TEST_F(SoundManagerTest, ANewEffectCutsTheOnePlaying) {
  SoundManager* sm = Make("[]");
  sm->PlayEfm("Click");
  sm->PlayEfm("Boo");
  std::vector<std::string> onEffectSource;
  const auto calls = Calls();
  // The last call is the play of Boo, so its voice identifies the effect source and the loop keeps
  // only that source's calls. A stop carries no clip name, which leaves the trailing space in
  // "stop ".
  const int voice = calls.back().voice;
  for (const auto& c : calls)
    if (c.voice == voice) onEffectSource.push_back(c.what + " " + c.clip);
  EXPECT_EQ(onEffectSource, (std::vector<std::string>{"play Audio/Click", "stop ", "play Audio/Boo"}));
  EXPECT_TRUE(sm->multefm.empty());
}

TEST_F(SoundManagerTest, PlayEfmMultAddsASourceOnlyWhenAllAreBusy) {
  SoundManager* sm = Make("[]");
  // The first call finds no source and adds one; the second finds that one busy and adds another.
  sm->PlayEfmMult("Click");
  sm->PlayEfmMult("Boo");
  ASSERT_EQ(sm->multefm.size(), 2u);
  EXPECT_TRUE(sm->multefm[0]->isPlaying());
  EXPECT_TRUE(sm->multefm[1]->isPlaying());
  EXPECT_FALSE(sm->multefm[1]->loop);
  // Outlasts both 0.5 s clips, so both sources are idle. The next effect takes the first idle one
  // in list order, index 0, the one after it takes index 1, and the third finds both busy and adds
  // a source.
  Seconds(0.6f);
  sm->PlayEfmMult("Boo");
  EXPECT_EQ(sm->multefm.size(), 2u) << "an idle source is reused";
  EXPECT_TRUE(sm->multefm[0]->isPlaying());
  EXPECT_FALSE(sm->multefm[1]->isPlaying());
  sm->PlayEfmMult("Click");
  EXPECT_TRUE(sm->multefm[1]->isPlaying());
  sm->PlayEfmMult("Click");
  EXPECT_EQ(sm->multefm.size(), 3u);
}

TEST_F(SoundManagerTest, WithEffectsOffNoEffectPlays) {
  SoundSwitches::efmSwitch = [] { return false; };
  SoundManager* sm = Make("[]");
  sm->PlayEfm("Click");
  sm->PlayEfmMult("Boo");
  SoundManager::Efm(EfmType::Click);
  EXPECT_TRUE(PlayedClips().empty());
  // The switch has to be checked before a source is added, or the list would grow without a sound.
  EXPECT_TRUE(sm->multefm.empty());
}

TEST_F(SoundManagerTest, EffectTypesPlayTheClipOfTheirName) {
  const struct {
    EfmType type;
    const char* name;
  } cases[] = {{EfmType::OpenPanel, "OpenPanel"}, {EfmType::ClosePanel, "ClosePanel"}, {EfmType::Click, "Click"},
               {EfmType::Boo, "Boo"},             {EfmType::gapover, "gapover"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(EfmTypeName(c.type), c.name);
    // The loop variable is a reference into the array, so the subtraction gives the row's index.
    // Rows must stay in the order of the enum values, starting at 0.
    EXPECT_EQ(static_cast<int>(c.type), &c - cases);
  }
  // A value outside the enum gives an empty string and not null; EXPECT_STREQ would fail on null.
  EXPECT_STREQ(EfmTypeName(static_cast<EfmType>(9)), "");
  // The static calls take no player, so one must exist before them; the result is not needed.
  Make("[]");
  SoundManager::Efm(EfmType::Click);
  SoundManager::EfmMult(EfmType::Boo);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/Click", "Audio/Boo"}));
}

TEST_F(SoundManagerTest, TheFirstPlayerSurvivesSceneChangesAndALaterOneRemovesItself) {
  engine::World::LoadScene("start");
  Step();
  SoundManager* first = Make(R"(["m1"])");
  EXPECT_EQ(SoundManager::Instance, first);
  first->PlayBgm();
  engine::World::LoadScene("map");
  Step(3);
  ASSERT_EQ(engine::World::ActiveScene(), "map");
  EXPECT_EQ(SoundManager::Instance, first);
  EXPECT_EQ(RootsNamed("SoundManager"), 1);
  engine::World::LoadScene("start");
  Step(3);
  // The later player leaves Instance alone, but its object goes only with the next frame, so the
  // roots are counted after a Step. The pointer must not be used from then on.
  SoundManager* second = Make(R"(["m2"])");
  EXPECT_EQ(SoundManager::Instance, first);
  Step();
  EXPECT_EQ(RootsNamed("SoundManager"), 1);
  (void)second;
  // m1 lasts 1 s, so this wait takes the one-clip list past its end once and m1 follows itself. No
  // m2 appears, as the second player never started its list.
  Seconds(1.1f);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/m1", "Audio/m1"})) << "the music went on";
}

}  // namespace
