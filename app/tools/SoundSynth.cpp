/*
 * Makes sound clips from JSON tables: a table is checked, rendered to 16-bit samples and packed as
 * a WAV file. LoadTables reads the folder and ParseTable turns each document into voices and a
 * flat list of notes, with tracks expanded into plain notes. MakeClip then runs Render, which
 * mixes the notes, and one of the two encoders. Render relies on limits that ParseTable enforces,
 * such as known voice names and lengths above zero. Problems in a table are thrown as TableError,
 * with the clip and the place in the table in the message.
 */
#include "app/tools/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace kivasound {
namespace {

using nlohmann::json;

// ---- Arithmetic that gives the same bits everywhere: the library's sin and exp may differ in
// the last place between systems, which would change the clips' bytes.
constexpr double kPi = 3.14159265358979323846;

// sin(2 pi * cycles).
double SinCycles(double cycles) {
  // Dropping whole cycles first keeps the argument small however long a note runs. For 0.25 cycles
  // u is -0.25 and x is -pi/2, whose sine is -1, and the final sign change gives 1.
  double u = cycles - std::floor(cycles) - 0.5;  // [-0.5, 0.5)
  double x = 2 * kPi * u;                        // [-pi, pi)
  // sin(x) = -sin(2 pi u + pi)... fold into [-pi/2, pi/2] first.
  if (x > kPi / 2) x = kPi - x;
  if (x < -kPi / 2) x = -kPi - x;
  const double x2 = x * x;
  // The Taylor series up to x^13, evaluated from the highest term down. After the folding |x| is
  // at most pi/2, where the first term left out is below 1e-9; without the folding the error would
  // be far larger.
  double p = 1.0 / 6227020800.0;  // 1/13!
  p = p * x2 - 1.0 / 39916800.0;
  p = p * x2 + 1.0 / 362880.0;
  p = p * x2 - 1.0 / 5040.0;
  p = p * x2 + 1.0 / 120.0;
  p = p * x2 - 1.0 / 6.0;
  p = p * x2 + 1.0;
  return -(p * x);  // the half-cycle shift above flips the sign
}

// Splits x into a whole part, applied by ldexp as a power of two, and a fraction, summed as a
// series. For x = 1.5, n is 1 and the series gives about 1.4142, so the result is about 2.8284.
// floor keeps the fraction at or above 0 for negative x too.
double Exp2(double x) {
  const double n = std::floor(x);
  const double f = (x - n) * 0.69314718055994530942;  // f ln 2, in [0, ln 2)
  double term = 1, sum = 1;
  for (int k = 1; k <= 14; ++k) {
    term = term * f / k;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(n));
}

// e^x is 2^(x * log2 e); the factor is log2 e.
double Exp(double x) { return Exp2(x * 1.44269504088896340736); }

// Note 69 is 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz. Fractional notes
// work as well.
double MidiToHz(double midi) { return 440.0 * Exp2((midi - 69.0) / 12.0); }

// One-pole low-pass coefficient for a cut-off.
double LowpassCoefficient(double hz, int rate) {
  // A coefficient of 1 makes the filter step `lp += c * (s - lp)` pass its input unchanged.
  if (hz <= 0) return 1;
  // The cut-off is held below half the sample rate: at 22050 Hz it stops at 9922.5 Hz, where the
  // coefficient is about 0.94.
  return 1 - Exp(-2 * kPi * std::min(hz, rate * 0.45) / rate);
}

// xorshift: noise that is the same on every run.
struct Noise {
  std::uint64_t s;
  // Zero is replaced because xorshift maps zero to itself and would give the same value for ever.
  explicit Noise(std::uint64_t seed) : s(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  double Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    // The top 53 bits fit a double exactly, so the conversion does not round.
    return static_cast<double>(s >> 11) / static_cast<double>(1ull << 52) - 1.0;  // [-1, 1)
  }
};

// Hashes the clip name for the noise seeds in Render. std::hash may differ between libraries,
// which would change the clips. Bytes are taken as unsigned so that the signedness of char does
// not matter.
std::uint64_t Fnv(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// ---- Reading tables.
std::string Where(const std::string& clip, const std::string& path) { return clip + ": " + path; }

// Being noreturn, it lets the readers below call it without a return value after it.
[[noreturn]] void Fail(const std::string& clip, const std::string& path, const std::string& what) {
  throw TableError(Where(clip, path) + ": " + what);
}

// Refusing unknown keys turns a misspelt setting into an error instead of a silent default.
void OnlyKeys(const std::string& clip, const std::string& path, const json& obj, const std::set<std::string>& keys) {
  if (!obj.is_object()) Fail(clip, path, "must be an object");
  for (const auto& [key, value] : obj.items())
    if (!keys.count(key)) Fail(clip, path, "unknown key \"" + key + "\"");
}

double Number(const std::string& clip, const std::string& path, const json& obj, const char* key, double fallback,
              double lo, double hi) {
  auto it = obj.find(key);
  // The fallback is returned without the range check, so a caller can pass a marker outside
  // lo..hi, as ParseTable does with -1 for a note's lowpass.
  if (it == obj.end()) return fallback;
  if (!it->is_number()) Fail(clip, path + "." + key, "must be a number");
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi)
    Fail(clip, path + "." + key, "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
  return v;
}

double Required(const std::string& clip, const std::string& path, const json& obj, const char* key, double lo, double hi) {
  if (!obj.contains(key)) Fail(clip, path, std::string("\"") + key + "\" is missing");
  // The key is known to exist here, so the fallback 0 is never used.
  return Number(clip, path, obj, key, 0, lo, hi);
}

std::string Text(const std::string& clip, const std::string& path, const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) Fail(clip, path, std::string("\"") + key + "\" is missing");
  if (!it->is_string()) Fail(clip, path + "." + key, "must be a string");
  return it->get<std::string>();
}

Wave ParseWave(const std::string& clip, const std::string& path, const std::string& name) {
  static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                    {"square", Wave::Square}, {"noise", Wave::Noise},
                                                    {"pluck", Wave::Pluck}, {"fm", Wave::Fm}};
  auto it = waves.find(name);
  if (it == waves.end()) Fail(clip, path, "unknown wave \"" + name + "\"");
  return it->second;
}

double PitchOf(const std::string& clip, const std::string& path, const json& v) {
  if (v.is_number()) {
    // A JSON number may be fractional, such as 60.5 for a quarter tone, while a pitch given as a
    // string goes to ParsePitch.
    const double p = v.get<double>();
    if (!std::isfinite(p) || p < 0 || p > 127) Fail(clip, path, "a MIDI pitch is 0..127");
    return p;
  }
  if (!v.is_string()) Fail(clip, path, "must be a pitch name or number");
  try {
    return ParsePitch(v.get<std::string>());
  } catch (const TableError& e) {
    // ParsePitch does not know where its text came from, so the message is thrown again with the
    // clip and the path.
    Fail(clip, path, e.what());
  }
}

// These two limits, in seconds and in notes, bound the memory and the work that one table can ask
// of Render.
constexpr double kMaxLength = 60;
constexpr std::size_t kMaxNotes = 20000;

}  // namespace

// Names become file names in ClipPath, and this set leaves out dots and path separators. The
// ranges are written out so that the locale has no influence.
bool ValidClipName(const std::string& name) {
  if (name.empty() || name.size() > 40) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

double ParsePitch(const std::string& text) {
  // Semitones above C, because the octave number changes at C; that is why A and B have the
  // largest values.
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty()) throw TableError("empty pitch");
  if (text[0] >= '0' && text[0] <= '9') {
    std::size_t used = 0;
    int v = -1;
    try {
      v = std::stoi(text, &used);
    } catch (...) {
      used = 0;
    }
    // A failed stoi leaves v at -1. `used` catches trailing text: "60x" converts to 60 but uses
    // only two of its three characters.
    if (used != text.size() || v < 0 || v > 127) throw TableError("bad pitch \"" + text + "\"");
    return v;
  }
  const char letter = text[0];
  if (letter < 'A' || letter > 'G') throw TableError("bad pitch \"" + text + "\"");
  int semis = base[letter - 'A'];
  std::size_t i = 1;
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semis += text[i++] == '#' ? 1 : -1;
  // Exactly one octave digit must be left, so "C", "C10" and "C4x" are refused.
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') throw TableError("bad pitch \"" + text + "\"");
  const int octave = text[i] - '0';
  // "C4" gives 12 * 5 + 0 = 60, "A4" gives 69 and "Bb3" gives 48 + 11 - 1 = 58.
  return 12 * (octave + 1) + semis;
}

Table ParseTable(const std::string& name, const json& doc) {
  if (!ValidClipName(name)) throw TableError(name + ": a clip name is letters, digits and '_' (at most 40)");
  Table t;
  t.name = name;
  OnlyKeys(name, "table", doc, {"rate", "length", "loop", "gain", "encoding", "voices", "notes", "tracks", "comment"});
  t.rate = static_cast<int>(Number(name, "table", doc, "rate", 22050, 8000, 48000));
  t.length = Required(name, "table", doc, "length", 0, kMaxLength);
  // Guarantees at least one frame, which Render needs when it folds a loop's tail with `i %
  // frames`. At 8000 Hz a length of 0.0001 s would be 0.8 samples and is refused.
  if (t.length * t.rate < 1) Fail(name, "table.length", "must be longer than one sample");
  if (auto it = doc.find("loop"); it != doc.end()) {
    if (!it->is_boolean()) Fail(name, "table.loop", "must be true or false");
    t.loop = it->get<bool>();
  }
  t.gain = Number(name, "table", doc, "gain", 0.8, 0, 1);
  if (doc.contains("encoding")) {
    const std::string encoding = Text(name, "table", doc, "encoding");
    if (encoding == "ima_adpcm") {
      t.encoding = Encoding::ImaAdpcm;
    } else if (encoding != "pcm16") {
      Fail(name, "table.encoding", "unknown encoding \"" + encoding + "\" (pcm16 or ima_adpcm)");
    }
  }

  auto voices = doc.find("voices");
  if (voices == doc.end() || !voices->is_object() || voices->empty()) Fail(name, "voices", "at least one voice is needed");
  for (const auto& [vname, v] : voices->items()) {
    const std::string path = "voices." + vname;
    OnlyKeys(name, path, v, {"wave", "attack", "decay", "sustain", "release", "lowpass", "ratio", "index", "damping",
                             "vibrato", "vibratoRate", "breath"});
    Voice voice;
    voice.wave = ParseWave(name, path + ".wave", Text(name, path, v, "wave"));
    // Passing the field's own value as the fallback keeps the default set by Voice when the key is
    // absent.
    voice.attack = Number(name, path, v, "attack", voice.attack, 0, 10);
    voice.decay = Number(name, path, v, "decay", voice.decay, 0, 10);
    voice.sustain = Number(name, path, v, "sustain", voice.sustain, 0, 1);
    voice.release = Number(name, path, v, "release", voice.release, 0, 10);
    voice.lowpass = Number(name, path, v, "lowpass", 0, 0, 24000);
    voice.ratio = Number(name, path, v, "ratio", voice.ratio, 0, 16);
    voice.index = Number(name, path, v, "index", voice.index, 0, 32);
    voice.damping = Number(name, path, v, "damping", voice.damping, 0, 1);
    voice.vibrato = Number(name, path, v, "vibrato", 0, 0, 2);
    voice.vibratoRate = Number(name, path, v, "vibratoRate", voice.vibratoRate, 0, 20);
    voice.breath = Number(name, path, v, "breath", 0, 0, 1);
    t.voices.emplace(vname, voice);
  }

  // Needs `t.voices` complete, so voices are read before notes and tracks. Because unknown names
  // stop here, Render can use `voices.at` without a check.
  auto voiceName = [&](const std::string& path, const json& n) {
    std::string v = Text(name, path, n, "voice");
    if (!t.voices.count(v)) Fail(name, path + ".voice", "no voice \"" + v + "\"");
    return v;
  };
  // Both single notes and track notes pass through here, so the note limit covers their sum. A
  // note may end after the clip's end; only its start is checked.
  auto addNote = [&](const std::string& path, Note note) {
    if (note.start >= t.length) Fail(name, path, "starts after the clip's end");
    if (t.notes.size() >= kMaxNotes) Fail(name, path, "too many notes");
    t.notes.push_back(std::move(note));
  };

  if (auto notes = doc.find("notes"); notes != doc.end()) {
    if (!notes->is_array()) Fail(name, "notes", "must be a list");
    for (std::size_t i = 0; i < notes->size(); ++i) {
      const json& n = (*notes)[i];
      const std::string path = "notes[" + std::to_string(i) + "]";
      OnlyKeys(name, path, n, {"voice", "start", "length", "pitch", "volume", "slide", "lowpass"});
      Note note;
      note.voice = voiceName(path, n);
      note.start = Required(name, path, n, "start", 0, kMaxLength);
      // The lower limit is above zero because Render divides by the note's length.
      note.length = Required(name, path, n, "length", 1e-4, kMaxLength);
      if (!n.contains("pitch")) Fail(name, path, "\"pitch\" is missing");
      note.pitch = PitchOf(name, path + ".pitch", n["pitch"]);
      note.volume = Number(name, path, n, "volume", note.volume, 0, 1);
      note.slide = Number(name, path, n, "slide", 0, -48, 48);
      // -1 means the note has no cut-off of its own and takes the voice's. A written 0 is
      // different: it turns the filter off for this note.
      note.lowpass = Number(name, path, n, "lowpass", -1, 0, 24000);
      addNote(path, note);
    }
  }

  if (auto tracks = doc.find("tracks"); tracks != doc.end()) {
    if (!tracks->is_array()) Fail(name, "tracks", "must be a list");
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      const json& tr = (*tracks)[i];
      const std::string path = "tracks[" + std::to_string(i) + "]";
      OnlyKeys(name, path, tr, {"voice", "start", "step", "volume", "slide", "repeat", "seq", "lowpass"});
      const std::string voice = voiceName(path, tr);
      const double start = Number(name, path, tr, "start", 0, 0, kMaxLength);
      const double step = Required(name, path, tr, "step", 1e-3, 10);
      const double volume = Number(name, path, tr, "volume", 0.8, 0, 1);
      const double slide = Number(name, path, tr, "slide", 0, -48, 48);
      const double lowpass = tr.contains("lowpass") ? Number(name, path, tr, "lowpass", 0, 0, 24000) : -1;
      const int repeat = static_cast<int>(Number(name, path, tr, "repeat", 1, 1, 1000));
      std::vector<std::string> tokens;
      {
        std::istringstream words(Text(name, path, tr, "seq"));
        // "|" is only a visual bar line. It takes no step and is not counted in the step numbers
        // of error messages.
        for (std::string w; words >> w;)
          if (w != "|") tokens.push_back(w);
      }
      if (tokens.empty()) Fail(name, path + ".seq", "has no steps");
      // Notes of one pass: (step, pitch, steps held).
      struct Step {
        std::size_t at;
        double pitch;
        std::size_t held;
      };
      std::vector<Step> line;
      for (std::size_t k = 0; k < tokens.size(); ++k) {
        const std::string& w = tokens[k];
        const std::string wpath = path + ".seq step " + std::to_string(k + 1);
        if (w == ".") continue;
        if (w == "-") {
          // The last note must reach exactly up to this step. In "C4 - . -" the first "-" extends
          // C4 to two steps, but the second stands at step index 3 while the note ends at 2, so it
          // is refused.
          if (line.empty() || line.back().at + line.back().held != k)
            Fail(name, wpath, "\"-\" holds nothing (it must follow a note or another \"-\")");
          ++line.back().held;
          continue;
        }
        try {
          line.push_back({k, ParsePitch(w), 1});
        } catch (const TableError& e) {
          Fail(name, wpath, e.what());
        }
      }
      for (int r = 0; r < repeat; ++r) {
        // A pass lasts as many steps as there are tokens, rests included, so a trailing "." delays
        // the next pass. With 8 tokens of 0.25 s the third pass starts 4 s after the first.
        // Multiplying by r instead of adding up keeps rounding errors from growing.
        const double t0 = start + static_cast<double>(r) * static_cast<double>(tokens.size()) * step;
        for (const Step& s : line) {
          Note note;
          note.voice = voice;
          note.start = t0 + static_cast<double>(s.at) * step;
          note.length = static_cast<double>(s.held) * step;
          note.pitch = s.pitch;
          note.volume = volume;
          note.slide = slide;
          note.lowpass = lowpass;
          // A repeat that runs past the clip's end is an error from addNote, not silently cut.
          addNote(path + " pass " + std::to_string(r + 1), note);
        }
      }
    }
  }
  if (t.notes.empty()) Fail(name, "table", "has no notes");
  return t;
}

Table ParseTableText(const std::string& name, const std::string& text) {
  json doc;
  try {
    // Syntax errors are turned into TableError, so callers have one exception type to handle for a
    // bad table.
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw TableError(name + ": not JSON: " + e.what());
  }
  return ParseTable(name, doc);
}

// Adds every note into a buffer of doubles, then folds or cuts what lies past the end, and only
// then scales to the wanted peak. The result depends on the table alone, including its name and
// the order of its notes, which seed the noise.
std::vector<std::int16_t> Render(const Table& t) {
  const std::size_t frames = static_cast<std::size_t>(t.length * t.rate);
  const double rate = t.rate;
  // Room for every note's release past the end; folded back for loops, dropped otherwise.
  std::size_t total = frames;
  for (const Note& n : t.notes) {
    const Voice& v = t.voices.at(n.voice);
    // The 2 extra samples cover the separate rounding of `first` and `count` below, so that no
    // note loses its last sample.
    total = std::max(total, static_cast<std::size_t>((n.start + n.length + v.release) * rate) + 2);
  }
  std::vector<double> mix(total, 0.0);
  const std::uint64_t clipSeed = Fnv(t.name);

  for (std::size_t ni = 0; ni < t.notes.size(); ++ni) {
    const Note& n = t.notes[ni];
    const Voice& v = t.voices.at(n.voice);
    // Each note has its own generator, so its noise does not depend on how many values earlier
    // notes drew. It does depend on the note's place in the list: inserting a note changes the
    // noise of those after it.
    Noise noise(clipSeed ^ (0x2545F4914F6CDD1Dull * (ni + 1)));
    const std::size_t first = static_cast<std::size_t>(n.start * rate);
    const std::size_t count = static_cast<std::size_t>((n.length + v.release) * rate) + 1;
    const double baseHz = MidiToHz(n.pitch);
    const double cutoff = n.lowpass >= 0 ? n.lowpass : v.lowpass;
    double phase = 0, modPhase = 0, lp = 0;
    double lpBend = -1, lpCoefficient = 1;  // the coefficient is worked out again only when the pitch moves

    // A plucked string: a delay line of one period, averaged and tuned by an all-pass.
    std::vector<double> line;
    std::size_t idx = 0;
    double lastX = 0, apIn = 0, apOut = 0, apC = 0;
    if (v.wave == Wave::Pluck) {
      // The loop's delay must equal one period: the line's whole samples, half a sample from the
      // averaging and a fraction from the all-pass. A4 at 22050 Hz has a period of 50.11, which
      // splits into 49 + 0.5 + 0.61.
      const double period = rate / baseHz;
      double len = std::floor(period - 0.5);
      double frac = period - 0.5 - len;
      // A tiny fraction would bring the all-pass coefficient close to 1, where it settles slowly.
      // Moving one sample from the line to the all-pass keeps the total delay and puts the
      // coefficient near 0.
      if (frac < 0.1 && len > 2) {
        len -= 1;
        frac += 1;
      }
      line.assign(static_cast<std::size_t>(std::max(2.0, len)), 0.0);
      // The burst of noise is the pluck; the loop then repeats and smooths it into a tone.
      for (double& s : line) s = noise.Next();
      apC = (1 - frac) / (1 + frac);
    }

    for (std::size_t k = 0; k < count && first + k < total; ++k) {
      const double time = static_cast<double>(k) / rate;
      // Envelope: attack, decay to sustain while held, then release from where it stood.
      auto held = [&](double s) {
        // With a zero attack or decay the matching comparison cannot hold, so neither division by
        // zero is reached.
        if (s < v.attack) return s / v.attack;
        if (s < v.attack + v.decay) return 1 - (1 - v.sustain) * (s - v.attack) / v.decay;
        return v.sustain;
      };
      double env;
      if (time < n.length) {
        env = held(time);
      } else {
        const double r = v.release > 0 ? 1 - (time - n.length) / v.release : 0;
        // The release starts at the level reached when the note ends, even within the attack: with
        // an attack of 0.2 s and a length of 0.1 s it falls from 0.5. Starting from `sustain`
        // instead would make a jump. max() covers the extra last sample, which can lie just past
        // the release.
        env = held(n.length) * std::max(0.0, r);
      }
      const double progress = std::min(1.0, time / n.length);
      // The slide reaches its full number of semitones at the note's end and stays there during
      // the release.
      double semis = n.slide * progress;
      // The vibrato grows to full depth over the first 0.2 s, so the attack stays in tune.
      if (v.vibrato > 0) semis += v.vibrato * std::min(1.0, time / 0.2) * SinCycles(v.vibratoRate * time);
      const double bend = semis == 0 ? 1.0 : Exp2(semis / 12);
      const double hz = baseHz * bend;

      double s = 0;
      switch (v.wave) {
        case Wave::Sine: s = SinCycles(phase); break;
        case Wave::Triangle: s = 4 * std::fabs(phase - std::floor(phase) - 0.5) - 1; break;
        case Wave::Square: s = (phase - std::floor(phase)) < 0.5 ? 1 : -1; break;
        case Wave::Noise: s = noise.Next(); break;
        case Wave::Fm:
          // `index` is in radians, hence the division by 2 pi to get cycles. Scaling it by the
          // envelope makes the tone duller as it fades.
          s = SinCycles(phase + v.index * env * SinCycles(modPhase) / (2 * kPi));
          modPhase += v.ratio * hz / rate;
          break;
        case Wave::Pluck: {
          const double x = line[idx];
          // Averaging neighbouring samples takes more from high tones than from low ones on every
          // trip round the line, and a damping below 1 makes the whole string die away sooner.
          const double avg = v.damping * 0.5 * (x + lastX);
          lastX = x;
          const double ap = apC * avg + apIn - apC * apOut;
          apIn = avg;
          apOut = ap;
          // The sample just read is replaced by its filtered value, which comes round again one
          // line length later.
          line[idx] = ap;
          idx = (idx + 1) % line.size();
          s = x;
          break;
        }
      }
      if (v.breath > 0 && v.wave != Wave::Noise) s = (1 - v.breath) * s + v.breath * noise.Next();
      phase += hz / rate;
      // Taking off whole cycles does not change the wave but keeps the fraction precise.
      if (phase > 1e6) phase -= std::floor(phase);
      if (cutoff > 0) {
        // `lpBend` starts at -1, which no bend can equal since bends are positive, so the first
        // sample always sets the coefficient. The cut-off moves with the pitch, so a slide keeps
        // its tone colour.
        if (bend != lpBend) {
          lpBend = bend;
          lpCoefficient = LowpassCoefficient(cutoff * bend, t.rate);
        }
        lp += lpCoefficient * (s - lp);
        s = lp;
      }
      mix[first + k] += s * env * n.volume;
    }
  }

  std::vector<double> out(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(frames));
  if (t.loop) {
    // Release tails are added to the clip's start, so they sound on across the seam when it
    // repeats. The modulo lets a tail longer than the clip wrap several times.
    for (std::size_t i = frames; i < total; ++i) out[i % frames] += mix[i];
  } else {
    // A short fade so that a cut clip does not end on a click.
    const std::size_t fade = std::min<std::size_t>(frames, static_cast<std::size_t>(0.005 * rate));
    // i counts back from the end, so the last sample becomes 0. At 22050 Hz the fade covers 110
    // samples.
    for (std::size_t i = 0; i < fade; ++i) out[frames - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  }
  double peak = 0;
  for (double s : out) peak = std::max(peak, std::fabs(s));
  // Note volumes only set the balance between notes; the loudest sample ends at `gain`. A gain of
  // 0.8 puts the peak at 26214. A silent mix has no peak to divide by and stays silent.
  const double scale = peak > 0 ? t.gain / peak : 0;
  std::vector<std::int16_t> pcm(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double s = std::clamp(out[i] * scale, -1.0, 1.0) * 32767.0;
    pcm[i] = static_cast<std::int16_t>(std::lround(s));
  }
  return pcm;
}

// Values are written byte by byte, low byte first as WAV demands, so the result does not depend on
// the machine's byte order.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  std::vector<std::uint8_t> b;
  b.reserve(44 + samples.size() * 2);
  auto tag = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(s[i]));
  };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The size counts what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
  // chunk's head, then the samples.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame and bits per sample; all three follow from one 16-bit
  // channel and must change together.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return b;
}

namespace {

// This table and the next belong to the IMA ADPCM format. Decoders hold the same values, so
// changing one here would distort the clips on playback.
constexpr int kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the nibble without its sign bit: small changes shrink the step slowly, large ones
// raise it quickly.
constexpr int kImaIndexMove[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// The IMA ADPCM coder's state: the decoder's last sample and its step's place in the table.
struct ImaState {
  int predictor = 0;
  int index = 0;

  // What the decoder makes of a nibble, applied to this state.
  void Apply(int nibble) {
    const int step = kImaSteps[index];
    // Each part is shifted and rounded down on its own, as decoders do; one combined
    // multiplication could differ by a unit. From the start state the step is 7, so nibble 7 adds
    // 0 + 7 + 3 + 1 = 11 and moves the index to 8.
    int delta = step >> 3;
    if (nibble & 4) delta += step;
    if (nibble & 2) delta += step >> 1;
    if (nibble & 1) delta += step >> 2;
    predictor = std::clamp(predictor + ((nibble & 8) ? -delta : delta), -32768, 32767);
    index = std::clamp(index + kImaIndexMove[nibble & 7], 0, 88);
  }

  // The nibble whose decoded sample comes nearest to `sample`.
  int Choose(int sample) const {
    int best = 0;
    long bestError = -1;
    for (int nibble = 0; nibble < 16; ++nibble) {
      // Works on a copy, so the caller must still Apply the chosen nibble. On a tie the lower
      // nibble stays, which keeps the output repeatable.
      ImaState trial = *this;
      trial.Apply(nibble);
      const long error = std::labs(static_cast<long>(trial.predictor) - sample);
      if (bestError < 0 || error < bestError) {
        bestError = error;
        best = nibble;
      }
    }
    return best;
  }
};

void PutTag(std::vector<std::uint8_t>& b, const char* s) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(s[i]));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

// Looks for a block size that divides the clip exactly, so that no padding is added, which would
// be heard as a gap in a loop. For 22050 frames it finds 1225 samples, giving 18 full blocks of
// 616 bytes. Steps of 8 samples keep the block size a multiple of 4 bytes.
int AdpcmBlockSamples(std::size_t frames) {
  // Largest first: fewer headers. 505..2041 samples are blocks of 256..1024 bytes.
  for (int samples = 2041; samples >= 505; samples -= 8)
    if (frames % static_cast<std::size_t>(samples) == 0) return samples;
  return 1017;  // 512-byte blocks, the last one padded
}

std::vector<std::uint8_t> EncodeImaAdpcmWav(const std::vector<std::int16_t>& samples, int rate) {
  const int blockSamples = AdpcmBlockSamples(samples.size());
  // A block is a 4-byte header holding the first sample, then two samples to a byte.
  const int blockBytes = 4 + (blockSamples - 1) / 2;
  // Rounds up, so a partly filled last block is still counted.
  const std::size_t blocks = (samples.size() + static_cast<std::size_t>(blockSamples) - 1) / blockSamples;
  const auto dataBytes = static_cast<std::uint32_t>(blocks * static_cast<std::size_t>(blockBytes));
  std::vector<std::uint8_t> b;
  b.reserve(60 + dataBytes);
  PutTag(b, "RIFF");
  Put32(b, 4 + (8 + 20) + (8 + 4) + (8 + dataBytes));
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 20);
  Put16(b, 0x11);  // IMA ADPCM
  Put16(b, 1);     // mono
  Put32(b, static_cast<std::uint32_t>(rate));
  // The mean number of bytes per second; multiplying first avoids losing the fraction. With the
  // blocks of 616 bytes above, 22050 Hz gives 11088.
  Put32(b, static_cast<std::uint32_t>(static_cast<std::uint64_t>(rate) * blockBytes / blockSamples));
  Put16(b, static_cast<std::uint32_t>(blockBytes));
  Put16(b, 4);  // bits a sample
  Put16(b, 2);  // the extra bytes that follow
  Put16(b, static_cast<std::uint32_t>(blockSamples));
  PutTag(b, "fact");
  Put32(b, 4);
  // The true number of samples, without the padding, so that a reader can tell where the sound
  // ends.
  Put32(b, static_cast<std::uint32_t>(samples.size()));
  PutTag(b, "data");
  Put32(b, dataBytes);

  // Lives across the blocks: each header resets the predictor, but the step index carries on, so a
  // new block starts with a step that suits the signal.
  ImaState state;
  // Past the end it gives silence, which pads the last block.
  auto at = [&](std::size_t i) -> int { return i < samples.size() ? samples[i] : 0; };
  for (std::size_t block = 0; block < blocks; ++block) {
    const std::size_t first = block * static_cast<std::size_t>(blockSamples);
    // The header carries the block's first sample exactly, and where the step stood.
    state.predictor = at(first);
    Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(state.predictor)));
    b.push_back(static_cast<std::uint8_t>(state.index));
    b.push_back(0);
    for (int k = 1; k < blockSamples; k += 2) {
      // The first nibble must be applied before the second is chosen, as the second builds on the
      // decoded sample. Following the decoder's own state keeps rounding errors from piling up.
      // The earlier sample goes into the low half of the byte.
      const int low = state.Choose(at(first + static_cast<std::size_t>(k)));
      state.Apply(low);
      const int high = state.Choose(at(first + static_cast<std::size_t>(k) + 1));
      state.Apply(high);
      b.push_back(static_cast<std::uint8_t>(low | (high << 4)));
    }
  }
  return b;
}

std::vector<std::uint8_t> MakeClip(const Table& table) {
  const std::vector<std::int16_t> samples = Render(table);
  return table.encoding == Encoding::ImaAdpcm ? EncodeImaAdpcmWav(samples, table.rate) : EncodeWav(samples, table.rate);
}

std::filesystem::path ClipPath(const std::filesystem::path& resources, const std::string& name) {
  // Refuses a bad name before it becomes part of a path.
  if (!ValidClipName(name)) throw TableError(name + ": a clip name is letters, digits and '_' (at most 40)");
  return resources / "Audio" / (name + ".wav");
}

std::vector<Table> LoadTables(const std::filesystem::path& resources) {
  const std::filesystem::path src = resources / "Audio" / "src";
  std::error_code ec;
  if (!std::filesystem::is_directory(src, ec)) throw TableError(src.string() + ": no such folder");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(src, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // If the folder cannot be opened the loop above has no entries, so the error is looked at after
  // it.
  if (ec) throw TableError(src.string() + ": " + ec.message());
  // The iterator's order is unspecified; sorting makes the order of the tables, and which bad file
  // is reported first, the same on each system.
  std::sort(files.begin(), files.end());
  std::vector<Table> tables;
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    if (!ValidClipName(name))
      throw TableError(file.string() + ": a clip name is letters, digits and '_' (at most 40)");
    // Checked before reading, so an oversized file is not loaded into memory.
    if (std::filesystem::file_size(file, ec) > (1u << 20)) throw TableError(file.string() + ": larger than 1 MB");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      tables.push_back(ParseTableText(name, text));
    } catch (const TableError& e) {
      // Adds the file to the message. The first bad table ends the whole load, and no partial list
      // is returned.
      throw TableError(file.string() + ": " + e.what());
    }
  }
  if (tables.empty()) throw TableError(src.string() + ": no tables (*.json)");
  return tables;
}

}  // namespace kivasound
