#pragma once
// The game's sound synthesiser: note tables in (a small JSON format of ours), mono WAV out:
// 16-bit PCM for the effects, 4-bit IMA ADPCM (a quarter of the size) for the music loops. Every clip under resources/Audio/ is made from a table under resources/Audio/src/ by
// kiva_sound; the same table always gives the same bytes, so a test can tell when a checked-in
// clip is stale.
//
// A table (resources/Audio/src/<name>.json; <name> is the clip's name, letters, digits, '_'):
//   "rate":   samples per second (8000..48000, default 22050)
//   "length": the clip's length in seconds (0 < length <= 60)
//   "loop":   true for music: the tails of notes running past the end wrap onto the start, so
//             the clip repeats without a seam (default false: the clip is cut with a short fade)
//   "gain":   the loudest sample's level, 0..1 (default 0.8); the mix is scaled to it
//   "encoding": "pcm16" (default) or "ima_adpcm": how the WAV file stores the samples
//   "voices": {"name": {...}, ...} instruments:
//       "wave":    "sine", "triangle", "square", "noise", "pluck" (a plucked string), "fm"
//       "attack", "decay", "release": seconds; "sustain": level 0..1 (the envelope)
//       "lowpass": cut-off in Hz of a one-pole low-pass (0: none)
//       "ratio", "index": the FM modulator's frequency ratio and depth ("fm" only)
//       "damping": how long a plucked string rings, 0..1 (closer to 1 rings longer)
//       "vibrato": depth in semitones, "vibratoRate": Hz
//       "breath":  0..1 of noise mixed into the tone (a flute's air)
//   "notes":  [{"voice", "start", "length", "pitch", "volume", "slide", "lowpass"}, ...]
//       pitch: a name ("A4", "C#5", "Eb3") or a MIDI number; slide: semitones reached by the
//       note's end; lowpass overrides the voice's
//   "tracks": [{"voice", "start", "step", "volume", "slide", "repeat", "seq"}, ...]
//       a melody written as text: one token per step, a pitch name starts a note, "." rests,
//       "-" holds the note before it one more step; "repeat" plays the line that many times
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kivasound {

// A table that cannot be played: the message names what is wrong and where.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Square, Noise, Pluck, Fm };
enum class Encoding { Pcm16, ImaAdpcm };

struct Voice {
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
  double lowpass = 0;
  double ratio = 2, index = 1;
  double damping = 0.996;
  double vibrato = 0, vibratoRate = 5;
  double breath = 0;
};

struct Note {
  std::string voice;
  double start = 0, length = 0.1;
  double pitch = 69;  // MIDI number, may be fractional
  double volume = 0.8;
  double slide = 0;
  double lowpass = -1;  // < 0: the voice's
};

struct Table {
  std::string name;
  int rate = 22050;
  double length = 0;
  bool loop = false;
  double gain = 0.8;
  Encoding encoding = Encoding::Pcm16;
  std::map<std::string, Voice> voices;
  std::vector<Note> notes;
};

// True for a clip name a table may carry: letters, digits and '_', 1..40 characters.
bool ValidClipName(const std::string& name);
// A pitch name ("A4" = 69, "C#5", "Bb3") or a MIDI number in text; throws TableError otherwise.
double ParsePitch(const std::string& text);

// Reads a table; `name` is the clip's name (the file's stem). Throws TableError.
Table ParseTable(const std::string& name, const nlohmann::json& doc);
Table ParseTableText(const std::string& name, const std::string& text);

// The clip's samples, -32767..32767, exactly `length * rate` of them (rounded down).
std::vector<std::int16_t> Render(const Table& table);
// A RIFF/WAVE file of 16-bit mono PCM.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate);
// A RIFF/WAVE file of mono IMA ADPCM. Every block but the last holds the same number of samples
// (1 + a multiple of 8, up to 2041): AdpcmBlockSamples picks a size that divides the clip
// exactly where one exists, so a decoder gives back exactly samples.size() samples without
// trusting the "fact" chunk; otherwise the last block is padded with silence and only the
// "fact" chunk tells the true count.
int AdpcmBlockSamples(std::size_t frames);
std::vector<std::uint8_t> EncodeImaAdpcmWav(const std::vector<std::int16_t>& samples, int rate);
// The clip's file as kiva_sound writes it: the table rendered and stored in its encoding.
std::vector<std::uint8_t> MakeClip(const Table& table);

// Every table under <resources>/Audio/src/ (*.json, by name), parsed. Throws TableError naming
// the file that is wrong.
std::vector<Table> LoadTables(const std::filesystem::path& resources);
// Where a table's clip goes: <resources>/Audio/<name>.wav (the name is checked first).
std::filesystem::path ClipPath(const std::filesystem::path& resources, const std::string& name);

}  // namespace kivasound
