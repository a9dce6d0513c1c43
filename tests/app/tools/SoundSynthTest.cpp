// The sound synthesiser: its tables, what it plays, the shipped clips made from it, and the
// kiva_sound command.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tools/SoundSynth.h"
#include "core/services/SoundManager.h"
#include "engine/audio/AudioClipLoader.h"

namespace {

namespace fs = std::filesystem;
using kivasound::Table;
using kivasound::TableError;

// A file that cannot be opened comes back as an empty vector, not as an error, so tests that
// compare contents check that the file exists first or go on to require a readable header.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A table of one voice and the notes given, as JSON text.
std::string OneVoice(const std::string& voice, const std::string& notes, double length = 1, bool loop = false) {
  // The voice is called "v", so every note passed in has to name "v" unless the test wants the
  // unknown voice error. The notes are pasted in as they stand, and an empty string gives an empty
  // list, which is how the "has no notes" case is made.
  return R"({"length": )" + std::to_string(length) + R"(, "loop": )" + (loop ? "true" : "false") +
         R"(, "voices": {"v": )" + voice + R"(}, "notes": [)" + notes + "]}";
}

// Cycles per second of a stretch of samples, from its rising zero crossings.
double Frequency(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to, int rate) {
  // Only the first and last crossings matter: n crossings span n - 1 whole periods. Measuring
  // across the whole stretch keeps the error small, since each end is off by less than one sample
  // out of thousands. The count is right only for a wave that rises through zero once a period.
  std::size_t first = 0, last = 0;
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  // With fewer than two crossings there is no full period to measure and last - first would be
  // zero. Silence therefore reads as 0 Hz.
  if (crossings < 2) return 0;
  return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first);
}

// The period (in samples) between lo and hi that best repeats the stretch.
double Period(const std::vector<std::int16_t>& s, std::size_t from, std::size_t len, int lo, int hi) {
  // An autocorrelation: the lag whose shifted copy gives the largest sum of products wins. The
  // start value lies below any reachable sum, so a stretch with only negative sums still yields a
  // lag, and on a tie the smaller lag stays.
  double best = -1e300;
  int at = 0;
  for (int lag = lo; lag <= hi; ++lag) {
    double sum = 0;
    // This reads up to sample from + len - 1 + hi, so the caller must pass a clip longer than
    // that. The longest lag used here, for pitch 45, is about 4,024, which reaches sample 8,023 of
    // 22,050.
    for (std::size_t i = from; i < from + len; ++i) sum += static_cast<double>(s[i]) * s[i + static_cast<std::size_t>(lag)];
    if (sum > best) best = sum, at = lag;
  }
  return at;
}

// A sum of squares cannot cancel out, so a result of exactly 0 means that each sample in the range
// is 0. An end past the clip is cut to its size.
double Energy(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double e = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) e += static_cast<double>(s[i]) * s[i];
  return e;
}

// ---- Reading tables.

TEST(SoundTable, PitchNamesAndNumbers) {
  // The number is 12 * (octave + 1) plus the semitone above C: A4 is 12 * 5 + 9 = 69, and Eb3 is
  // 12 * 4 + 3 = 51. Text made of digits alone is taken as the number itself, from 0 to 127.
  const std::vector<std::pair<std::string, double>> good = {
      {"A4", 69}, {"C4", 60}, {"C#5", 73}, {"Eb3", 51}, {"B0", 23}, {"C0", 12}, {"60", 60}, {"0", 0}, {"127", 127}};
  for (const auto& [text, midi] : good) EXPECT_EQ(kivasound::ParsePitch(text), midi) << text;
  // The refused texts cover an empty name, a wrong letter or case, two digits or a minus sign in
  // the octave, a double sharp, a missing octave, a number just past the range and trailing
  // characters.
  for (const char* bad : {"", "H4", "A", "a4", "A10", "C##4", "128", "4A", "C-1", "Cb", "6x"})
    EXPECT_THROW(kivasound::ParsePitch(bad), TableError) << bad;
}

TEST(SoundTable, AMelodyLineBecomesNotesHeldRestedAndRepeated) {
  // Each "-" adds one step to the note before it and each "." is a silent step. E4 is the fourth
  // step, so it starts at 0.5 + 3 * 0.5 = 2.0 s; G4 with two holds lasts 3 * 0.5 = 1.5 s. The
  // second pass closes with a rest that runs to 8.5 s, past the 8 s clip, and the table is still
  // accepted because no note starts beyond the end.
  const Table t = kivasound::ParseTableText("line", R"({"length": 8, "voices": {"v": {"wave": "sine"}},
      "tracks": [{"voice": "v", "start": 0.5, "step": 0.5, "volume": 0.4, "slide": 2, "repeat": 2,
                  "seq": "C4 - . | E4 G4 - - ."}]})");
  struct Want {
    double start, length, pitch;
  };
  // One pass is 8 steps (the bar line is not a step): 4 s.
  const std::vector<Want> want = {{0.5, 1.0, 60}, {2.0, 0.5, 64}, {2.5, 1.5, 67},
                                  {4.5, 1.0, 60}, {6.0, 0.5, 64}, {6.5, 1.5, 67}};
  ASSERT_EQ(t.notes.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    // Start and length are computed from steps, so they get a floating point tolerance. The values
    // below are carried over from the track unchanged and must match exactly.
    EXPECT_DOUBLE_EQ(t.notes[i].start, want[i].start);
    EXPECT_DOUBLE_EQ(t.notes[i].length, want[i].length);
    EXPECT_EQ(t.notes[i].pitch, want[i].pitch);
    EXPECT_EQ(t.notes[i].volume, 0.4);
    EXPECT_EQ(t.notes[i].slide, 2);
    EXPECT_EQ(t.notes[i].voice, "v");
  }
}

TEST(SoundTable, MalformedTablesAreErrorsThatSayWhatAndWhere) {
  const std::string sine = R"({"wave": "sine"})";
  const std::string note = R"({"voice": "v", "start": 0, "length": 0.1, "pitch": "A4"})";
  // Notes and tracks are counted from 0 in the messages, but steps and passes from 1. In the last
  // case two steps of 0.3 s make a pass of 0.6 s, so pass 3 would begin at 1.2 s in a clip of 1 s,
  // while the last note of pass 2 still starts in time at 0.9 s.
  const struct {
    std::string text, message;
  } cases[] = {
      {"{", "not JSON"},
      {"[1, 2]", "must be an object"},
      {R"({"voices": {"v": {"wave": "sine"}}, "notes": [)" + note + "]}", "\"length\" is missing"},
      {OneVoice(sine, note, 0), "longer than one sample"},
      {OneVoice(sine, note, 61), "table.length: must be between"},
      {R"({"length": 1, "rate": 4000, "voices": {"v": {"wave": "sine"}}, "notes": [)" + note + "]}", "table.rate"},
      {R"({"length": 1, "loop": 1, "voices": {"v": {"wave": "sine"}}, "notes": [)" + note + "]}", "table.loop"},
      {R"({"length": 1, "lenght": 2, "voices": {"v": {"wave": "sine"}}, "notes": [)" + note + "]}", "unknown key \"lenght\""},
      {R"({"length": 1, "voices": {}, "notes": [)" + note + "]}", "at least one voice"},
      {OneVoice(R"({"wave": "saw"})", note), "unknown wave \"saw\""},
      {OneVoice(R"({"attack": 0.1})", note), "voices.v: \"wave\" is missing"},
      {OneVoice(R"({"wave": "sine", "sustain": 1.5})", note), "voices.v.sustain"},
      {OneVoice(R"({"wave": "sine", "attack": "fast"})", note), "voices.v.attack: must be a number"},
      {OneVoice(sine, R"({"voice": "w", "start": 0, "length": 0.1, "pitch": "A4"})"), "notes[0].voice: no voice \"w\""},
      {OneVoice(sine, R"({"voice": "v", "start": 1.2, "length": 0.1, "pitch": "A4"})"), "notes[0]: starts after the clip's end"},
      {OneVoice(sine, R"({"voice": "v", "start": 0, "length": 0, "pitch": "A4"})"), "notes[0].length"},
      {OneVoice(sine, R"({"voice": "v", "start": 0, "length": 0.1, "pitch": "H2"})"), "notes[0].pitch: bad pitch \"H2\""},
      {OneVoice(sine, R"({"voice": "v", "start": 0, "length": 0.1, "pitch": 200})"), "notes[0].pitch"},
      {OneVoice(sine, R"({"voice": "v", "start": 0, "length": 0.1})"), "notes[0]: \"pitch\" is missing"},
      {OneVoice(sine, R"({"voice": "v", "start": 0, "length": 0.1, "pitch": "A4", "volume": 2})"), "notes[0].volume"},
      {OneVoice(sine, ""), "has no notes"},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "notes": {}})", "notes: must be a list"},
      {R"({"length": 1, "encoding": "mp3", "voices": {"v": {"wave": "sine"}}, "notes": [)" + note + "]}",
       "table.encoding: unknown encoding \"mp3\""},
      {R"({"length": 1, "encoding": 4, "voices": {"v": {"wave": "sine"}}, "notes": [)" + note + "]}",
       "table.encoding: must be a string"},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "tracks": [{"voice": "v", "step": 0.1, "seq": "- C4"}]})",
       "tracks[0].seq step 1: \"-\" holds nothing"},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "tracks": [{"voice": "v", "step": 0.1, "seq": "C4 . - D4"}]})",
       "tracks[0].seq step 3: \"-\" holds nothing"},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "tracks": [{"voice": "v", "step": 0.1, "seq": " | "}]})",
       "tracks[0].seq: has no steps"},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "tracks": [{"voice": "v", "step": 0.1, "seq": "C4 X9"}]})",
       "tracks[0].seq step 2: bad pitch \"X9\""},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "tracks": [{"voice": "v", "seq": "C4"}]})",
       "tracks[0]: \"step\" is missing"},
      {R"({"length": 1, "voices": {"v": {"wave": "sine"}}, "tracks": [{"voice": "v", "step": 0.3, "repeat": 3, "seq": "C4 D4"}]})",
       "tracks[0] pass 3: starts after the clip's end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A plain EXPECT_THROW could not look at the text, so the exception is caught here. Reaching
    // the line after the parse means that the malformed table was accepted.
    try {
      kivasound::ParseTableText("bad", c.text);
      ADD_FAILURE() << "accepted";
    } catch (const TableError& e) {
      const std::string what = e.what();
      // The message has to begin with the table's name, so that an error among many tables points
      // at its file.
      EXPECT_EQ(what.rfind("bad: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(SoundTable, ClipNamesCannotLeaveTheAudioFolder) {
  for (const char* bad : {"", "../x", "a/b", "x y", "x.wav", "..", "C:", "a\\b", "名字"}) {
    EXPECT_FALSE(kivasound::ValidClipName(bad)) << bad;
    EXPECT_THROW(kivasound::ClipPath("res", bad), TableError) << bad;
    // The table text is valid here, so the name alone must cause the refusal. ClipPath and the
    // parser both reject it, which means that a bad name fails before any path is built from it.
    EXPECT_THROW(kivasound::ParseTableText(bad, OneVoice(R"({"wave": "sine"})",
                                                         R"({"voice": "v", "start": 0, "length": 0.1, "pitch": 60})")),
                 TableError)
        << bad;
  }
  EXPECT_TRUE(kivasound::ValidClipName("magic_boom"));
  EXPECT_EQ(kivasound::ClipPath("res", "Boo"), fs::path("res") / "Audio" / "Boo.wav");
}

// ---- What the synthesiser plays.

TEST(SoundRender, EveryVoiceSoundsAtThePitchAsked) {
  // The expected values follow 440 * 2^((pitch - 69) / 12), so pitch 60 gives 261.63 Hz. Attack
  // and decay of 0 with full sustain keep the level flat, so the envelope does not disturb the
  // measurement.
  const struct {
    const char* voice;
    double pitch;
    double hz;
  } cases[] = {
      {R"({"wave": "sine", "attack": 0, "decay": 0, "sustain": 1})", 69, 440},
      {R"({"wave": "sine", "attack": 0, "decay": 0, "sustain": 1})", 60, 261.63},
      {R"({"wave": "triangle", "attack": 0, "decay": 0, "sustain": 1})", 57, 220},
      {R"({"wave": "square", "attack": 0, "decay": 0, "sustain": 1})", 72, 523.25},
      {R"({"wave": "fm", "ratio": 1, "index": 0.5, "attack": 0, "decay": 0, "sustain": 1})", 64, 329.63},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.voice);
    const Table t = kivasound::ParseTableText(
        "tone", OneVoice(c.voice, R"({"voice": "v", "start": 0, "length": 1, "pitch": )" + std::to_string(c.pitch) + "}"));
    const auto s = kivasound::Render(t);
    ASSERT_EQ(s.size(), 22050u);
    // The first and last thousand or so samples are left out, away from the note's start and end.
    // The tolerance of 0.3 % is about 5 cents, far below the 5.9 % between neighbouring semitones.
    EXPECT_NEAR(Frequency(s, 1000, 21000, 22050), c.hz, c.hz * 0.003);
  }
  // A plucked string repeats once a period; the tuning is finer than the sample step.
  for (double midi : {45.0, 57.0, 62.0, 69.0}) {
    SCOPED_TRACE(midi);
    const double hz = 440 * std::pow(2.0, (midi - 69) / 12);
    const Table t = kivasound::ParseTableText(
        "pluck", OneVoice(R"({"wave": "pluck", "damping": 1, "attack": 0, "decay": 0, "sustain": 1})",
                          R"({"voice": "v", "start": 0, "length": 1, "pitch": )" + std::to_string(midi) + "}"));
    const auto s = kivasound::Render(t);
    // At pitch 69 this is 22050 / 440 = 50.11 samples. A single period measured in whole samples
    // could be told apart only in steps of 2 %, too coarse for the tolerance used here.
    const double expected = 22050 / hz;
    // Twenty periods on: the accumulated drift shows a mistuning of a few cents.
    const double twenty = Period(s, 2000, 2000, static_cast<int>(expected * 20 - 15), static_cast<int>(expected * 20 + 15));
    // For pitch 69 twenty periods are 1002.27 samples, and a best lag of 1002 gives 50.1. The
    // search reaches 15 samples to either side, less than half of even this shortest period, so it
    // cannot settle on 19 or 21 periods instead.
    EXPECT_NEAR(twenty / 20, expected, expected * 0.003);
  }
}

TEST(SoundRender, SlidesBendThePitchAndNotesSoundOnlyWhereTheyAre) {
  const std::string sine = R"({"wave": "sine", "attack": 0, "decay": 0, "sustain": 1, "release": 0})";
  const Table up = kivasound::ParseTableText("up", OneVoice(sine, R"({"voice": "v", "start": 0, "length": 1, "pitch": 57, "slide": 12})"));
  const auto s = kivasound::Render(up);
  // The slide carries the note from 57 to 69 over its length. The first 1,500 samples are about
  // 0.07 s, in which the pitch has moved on average by roughly half a semitone, hence about 226
  // Hz; the last stretch mirrors this at about 427 Hz.
  EXPECT_NEAR(Frequency(s, 0, 1500, 22050), 220 * std::pow(2.0, 0.5 / 12), 8);
  EXPECT_NEAR(Frequency(s, 20500, 22000, 22050), 440 * std::pow(2.0, -0.5 / 12), 12);

  const Table late = kivasound::ParseTableText("late", OneVoice(sine, R"({"voice": "v", "start": 0.5, "length": 0.25, "pitch": 69})"));
  const auto l = kivasound::Render(late);
  // The note runs from sample 11,025 to about 16,537. The next two windows stop short of these
  // edges or start after them, so rounding at a boundary does not decide the result.
  EXPECT_EQ(Energy(l, 0, 11025), 0) << "silent before the note";
  EXPECT_GT(Energy(l, 11100, 16500), 0);
  EXPECT_EQ(Energy(l, 16600, 22050), 0) << "silent after it (no release)";
}

TEST(SoundRender, ALoopCarriesTheTailsPastItsEndOntoItsStartAndAClipCutsThem) {
  // A note near the end with a long release: looped, its tail sounds at the clip's start.
  const std::string voice = R"({"wave": "sine", "attack": 0, "decay": 0, "sustain": 1, "release": 0.4})";
  // The second note ends at 1.0 s and its release lasts until 1.4 s, so in a loop the tail covers
  // the first 0.4 s. The first note starts only at sample 6,615, so sound in samples 0 to 4,000
  // can come from nothing but the carried tail.
  const std::string notes =
      R"({"voice": "v", "start": 0.3, "length": 0.1, "pitch": 69}, {"voice": "v", "start": 0.9, "length": 0.1, "pitch": 69})";
  const auto looped = kivasound::Render(kivasound::ParseTableText("l", OneVoice(voice, notes, 1, true)));
  const auto cut = kivasound::Render(kivasound::ParseTableText("c", OneVoice(voice, notes, 1, false)));
  ASSERT_EQ(looped.size(), 22050u);
  ASSERT_EQ(cut.size(), 22050u);
  EXPECT_GT(Energy(looped, 0, 4000), 0);
  EXPECT_EQ(Energy(cut, 0, 4000), 0);
  // The second note is still at full level when the clip ends, so without a fade the last sample
  // would break off abruptly and click.
  EXPECT_EQ(cut.back(), 0) << "a cut clip fades to silence";
  // Both are scaled so that their loudest sample is the table's gain.
  int peak = 0;
  for (auto v : cut) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // The table sets no gain, so the default of 0.8 applies: 0.8 * 32767 = 26213.6, rounded to
  // 26,214.
  EXPECT_EQ(peak, static_cast<int>(std::lround(0.8 * 32767)));
}

TEST(SoundRender, TheSameTableGivesTheSameBytesAndAWavThatTheGameReads) {
  const std::string text = R"({"rate": 16000, "length": 0.5, "voices": {"n": {"wave": "noise", "lowpass": 900},
      "p": {"wave": "pluck"}}, "notes": [{"voice": "n", "start": 0, "length": 0.2, "pitch": 60, "slide": -12},
      {"voice": "p", "start": 0.1, "length": 0.3, "pitch": "E4"}]})";
  // EncodeWav takes the rate as a separate argument, so it has to repeat the table's 16000.
  // Parsing and rendering are done afresh for the second clip, which would expose any state or
  // randomness carried from one run to the next.
  const auto a = kivasound::EncodeWav(kivasound::Render(kivasound::ParseTableText("x", text)), 16000);
  const auto b = kivasound::EncodeWav(kivasound::Render(kivasound::ParseTableText("x", text)), 16000);
  EXPECT_EQ(a, b);
  // A header of 44 bytes, then 16000 * 0.5 = 8,000 samples of two bytes each.
  ASSERT_EQ(a.size(), 44u + 8000u * 2);
  auto info = engine::ReadWavInfo(a.data(), a.size());
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->sampleRate, 16000);
  EXPECT_FLOAT_EQ(info->length, 0.5f);
  // The noise is seeded by the clip's name: another name, other noise.
  const auto other = kivasound::EncodeWav(kivasound::Render(kivasound::ParseTableText("y", text)), 16000);
  EXPECT_NE(a, other);
}

TEST(SoundRender, AnAdpcmClipIsAQuarterOfThePcmOneAndItsHeaderGivesTheExactLength) {
  // One sample, around the 512-byte block, a prime count (padded), and the music loops' lengths
  // at 22,050 Hz (20 s, 19.2 s, 18 s), which whole blocks divide.
  const struct {
    std::size_t frames;
    // True when the chosen block length divides the clip exactly, so that the last block needs no
    // padding. A loop with padding would have a gap at its seam. For example 441,000 frames are
    // 360 blocks of 1,225.
    bool whole;
  } cases[] = {{1, false},      {1016, false},  {1017, true},   {1018, false},
               {3001, false},   {441000, true}, {423360, true}, {396900, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    const int block = kivasound::AdpcmBlockSamples(c.frames);
    // A mono block stores its first sample in a 4-byte header and the rest as 4-bit codes in
    // groups of eight, so its length is a multiple of 8 plus 1. The limits below correspond to
    // blocks of 256 bytes (4 + 504 / 2) and 1,024 bytes (4 + 2040 / 2).
    EXPECT_EQ(block % 8, 1);
    EXPECT_GE(block, 505);
    EXPECT_LE(block, 2041);
    EXPECT_EQ(c.frames % static_cast<std::size_t>(block) == 0, c.whole);
    // The sample values do not matter here, as only sizes and header fields are checked.
    const std::vector<std::int16_t> samples(c.frames, 1000);
    const auto wav = kivasound::EncodeImaAdpcmWav(samples, 22050);
    // Rounded up, so a partly filled last block is stored whole. For 1,017 frames there is one
    // block, and the file is 60 + 4 + 1016 / 2 = 572 bytes.
    const std::size_t blocks = (c.frames + block - 1) / block;
    EXPECT_EQ(wav.size(), 60 + blocks * (4 + (block - 1) / 2));
    auto info = engine::ReadWavInfo(wav.data(), wav.size());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    // The length must come from the true number of frames, not from the number of blocks, or a
    // padded clip would read as longer than it is.
    EXPECT_FLOAT_EQ(info->length, static_cast<float>(static_cast<double>(c.frames) / 22050));
  }
  const std::string text = R"({"length": 2, "encoding": "ima_adpcm", "voices": {"v": {"wave": "pluck"}},
      "notes": [{"voice": "v", "start": 0, "length": 1.5, "pitch": "D4"}]})";
  const Table t = kivasound::ParseTableText("x", text);
  EXPECT_EQ(t.encoding, kivasound::Encoding::ImaAdpcm);
  const auto adpcm = kivasound::MakeClip(t);
  const auto pcm = kivasound::EncodeWav(kivasound::Render(t), t.rate);
  // Four bits a sample against sixteen is a quarter; the looser bound of a third leaves room for
  // the file and block headers.
  EXPECT_LT(adpcm.size(), pcm.size() / 3);
  EXPECT_EQ(adpcm, kivasound::MakeClip(kivasound::ParseTableText("x", text))) << "the same bytes every time";
  EXPECT_EQ(kivasound::ParseTableText("x", R"({"length": 1, "encoding": "pcm16", "voices": {"v": {"wave": "sine"}},
      "notes": [{"voice": "v", "start": 0, "length": 0.5, "pitch": 60}]})").encoding, kivasound::Encoding::Pcm16);
}

// ---- The shipped clips.

const fs::path kResources = KIVA_RESOURCES_DIR;

TEST(ShippedSounds, EveryClipIsWhatItsTableMakesNow) {
  const std::vector<Table> tables = kivasound::LoadTables(kResources);
  std::set<std::string> named;
  for (const Table& t : tables) {
    named.insert(t.name + ".wav");
    const fs::path clip = kivasound::ClipPath(kResources, t.name);
    ASSERT_TRUE(fs::exists(clip)) << clip << " is missing: run `build/bin/kiva_sound resources`";
    EXPECT_TRUE(ReadBytes(clip) == kivasound::MakeClip(t))
        << clip << " differs from its table: run `build/bin/kiva_sound resources`";
  }
  // The reverse direction: a clip left behind after its table was removed or renamed is caught
  // here. The listing does not descend, so the tables in the src folder are not taken for clips.
  for (const auto& entry : fs::directory_iterator(kResources / "Audio")) {
    if (entry.is_regular_file()) {
      EXPECT_TRUE(named.count(entry.path().filename().string())) << entry.path() << " has no table under Audio/src/";
    }
  }
}

TEST(ShippedSounds, EveryEffectTheGamePlaysIsShortAndTheMusicLoopsAreLong) {
  std::vector<std::string> effects;
  // The enum is walked from 0 until a value has no name, so its values must be consecutive. The
  // count below catches an effect that was added or a walk that stopped early.
  for (int i = 0; EfmTypeName(static_cast<EfmType>(i))[0] != '\0'; ++i) effects.push_back(EfmTypeName(static_cast<EfmType>(i)));
  EXPECT_EQ(effects.size(), 5u);
  for (const char* name : {"finish", "bullet_go", "boom", "skill", "damage", "magic_go", "magic_boom"}) effects.push_back(name);

  // The clips are gathered as whole byte strings, so two effects with identical contents collapse
  // into one entry and the final count falls short of the list.
  std::set<std::vector<std::uint8_t>> distinct;
  for (const std::string& name : effects) {
    SCOPED_TRACE(name);
    const fs::path src = kResources / "Audio/src" / (name + ".json");
    ASSERT_TRUE(fs::exists(src));
    const Table t = kivasound::ParseTableText(name, ReadText(src));
    EXPECT_FALSE(t.loop);
    EXPECT_EQ(t.rate, 22050);
    const auto bytes = ReadBytes(kResources / "Audio" / (name + ".wav"));
    auto info = engine::ReadWavInfo(bytes.data(), bytes.size());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->channels, 1);
    EXPECT_GT(info->length, 0.05f);
    EXPECT_LT(info->length, 1.0f);
    distinct.insert(bytes);
  }
  EXPECT_EQ(distinct.size(), effects.size()) << "no two effects are the same clip";

  // The playlist of the shipped sound player: two or three loops of 15 to 25 s.
  const auto player = nlohmann::json::parse(ReadText(kResources / "PanelPrefabs/SoundManager.json"));
  // The sound player has to stay the first component of the prefab. If that entry or its list is
  // absent, at() throws and the test fails.
  const auto& bgms = player.at("components").at(0).at("bgms");
  ASSERT_GE(bgms.size(), 2u);
  ASSERT_LE(bgms.size(), 3u);
  for (const auto& name : bgms) {
    SCOPED_TRACE(name.get<std::string>());
    const Table t = kivasound::ParseTableText(name, ReadText(kResources / "Audio/src" / (name.get<std::string>() + ".json")));
    EXPECT_TRUE(t.loop);
    EXPECT_GE(t.length, 15);
    EXPECT_LE(t.length, 25);
  }
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kResources / "Audio"))
    if (entry.is_regular_file()) total += entry.file_size();
  // 3 << 19 is 1,572,864 bytes, or 1.5 MiB. The sum is recursive, so the source tables count
  // towards it as well as the clips.
  EXPECT_LT(total, 3u << 19) << "the Audio folder stays well under 2 MB";
}

// ---- The command.

class SoundCommand : public ::testing::Test {
 protected:
  fs::path root;
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // What an earlier run with the same id left is removed before the tree is made.
    root = fs::temp_directory_path() / ("kiva-sound-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Audio/src");
  }
  void TearDown() override { fs::remove_all(root); }
  // The stream is a temporary that closes at the end of the statement, so the table is fully on
  // disk before the command is started.
  void WriteTable(const std::string& file, const std::string& text) { std::ofstream(root / "Audio/src" / file) << text; }
  // Gives the command's exit code, or -1 if it did not exit normally. The root goes last, after
  // the options. Both output streams go to out.txt, which each run overwrites, so Output() shows
  // the latest run only; the file lies outside Audio and does not disturb the listing of clips.
  int Run(const std::string& args) {
    const std::string cmd = std::string("'") + KIVA_BINARY_DIR + "/bin/kiva_sound' " + args + " '" + root.string() +
                            "' > '" + (root / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() { return ReadText(root / "out.txt"); }
};

TEST_F(SoundCommand, WritesEveryClipChecksThemAndStopsAtABadTableBeforeWritingAny) {
  const std::string good = OneVoice(R"({"wave": "pluck"})", R"({"voice": "v", "start": 0, "length": 0.2, "pitch": "G4"})", 0.3);
  WriteTable("tap.json", good);
  WriteTable("notes.txt", "not a table");  // only .json files are tables
  // A second table with a bad pitch beside the good one: the command must read all the tables
  // before it writes the first clip, or tap.wav would already be there.
  WriteTable("zz.json", OneVoice(R"({"wave": "sine"})", R"({"voice": "v", "start": 0, "length": 0.1, "pitch": "Q4"})"));
  EXPECT_EQ(Run(""), 1);
  EXPECT_NE(Output().find("zz.json"), std::string::npos) << Output();
  EXPECT_NE(Output().find("bad pitch \"Q4\""), std::string::npos) << Output();
  EXPECT_FALSE(fs::exists(root / "Audio/tap.wav")) << "nothing is written while a table is bad";

  fs::remove(root / "Audio/src/zz.json");
  // The contents are the good table again, so the failure comes from the hyphen in the file name,
  // which is no valid clip name.
  WriteTable("bad-name.json", good);
  EXPECT_EQ(Run(""), 1);
  EXPECT_NE(Output().find("bad-name.json"), std::string::npos) << Output();
  fs::remove(root / "Audio/src/bad-name.json");

  // No clip has been written yet, so the check has to report the missing one. It must run before
  // the plain run that creates tap.wav.
  EXPECT_EQ(Run("--check"), 1);
  EXPECT_NE(Output().find("run `build/bin/kiva_sound resources`"), std::string::npos) << Output();
  EXPECT_EQ(Run(""), 0) << Output();
  const auto made = ReadBytes(root / "Audio/tap.wav");
  // The table names neither a rate nor an encoding, so this also fixes the defaults: 22,050 Hz and
  // 16-bit PCM.
  EXPECT_EQ(made, kivasound::EncodeWav(kivasound::Render(kivasound::ParseTableText("tap", good)), 22050));
  EXPECT_EQ(Run("--check"), 0) << Output();
  std::vector<fs::path> audio;
  for (const auto& e : fs::directory_iterator(root / "Audio"))
    if (e.is_regular_file()) audio.push_back(e.path().filename());
  EXPECT_EQ(audio, std::vector<fs::path>{"tap.wav"}) << "one clip, no temporary file left";

  // One extra byte at the end leaves the header and samples as they were, so only a comparison of
  // the whole file notices it.
  std::ofstream(root / "Audio/tap.wav", std::ios::binary | std::ios::app) << "x";
  EXPECT_EQ(Run("--check"), 1);
  EXPECT_NE(Output().find("differs: "), std::string::npos) << Output();
  // An unknown option has its own exit code, 2, apart from the 1 used for bad tables and failed
  // checks.
  EXPECT_EQ(Run("--bogus"), 2);
}

}  // namespace
