/*
 * Turns the text of a scenario description into a Description, one line at a time. The parser
 * keeps the current section and passes a line's tokens to that section's handler, while rows of
 * the two map grids are stored uncut. Apart from the header's, a handler fills a local entry and
 * stores it only after its last check, so a faulty line leaves an error but no half-filled entry.
 * Errors do not stop the run, and the line counter shared with the handlers gives each its place.
 * Checks that need the whole text follow the last line.
 */
#include "app/tools/DramaDescription.h"

#include <cctype>
#include <charconv>
#include <set>

namespace dramatool {
namespace {

enum class Section { Header, Legend, Ground, Areas, Tribes, Heroes, Totems, Buildings, Troops };

// The transparent comparator std::less<> lets Run look up a string_view without building a string.
// Header has no name in this table, because it is the state before the first heading.
const std::map<std::string, Section, std::less<>>& SectionNames() {
  static const std::map<std::string, Section, std::less<>> names = {
      {"[legend]", Section::Legend},   {"[ground]", Section::Ground},
      {"[areas]", Section::Areas},     {"[tribes]", Section::Tribes},
      {"[heroes]", Section::Heroes},   {"[totems]", Section::Totems},
      {"[buildings]", Section::Buildings}, {"[troops]", Section::Troops},
  };
  return names;
}

// The views point into `text`, which must outlive them. Empty lines are kept so that an index plus
// one is the line number: "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A CR before the line feed is dropped, so files with Windows line ends parse the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) {
  s = TrimRight(s);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Cuts a comment: '#' at the start of the line or after a blank.
std::string_view StripComment(std::string_view s) {
  // A '#' inside a word stays, so an id such as a#b survives. A line that starts with '#' is cut
  // to nothing, which means a legend line cannot define '#' itself.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
  }
  return s;
}

std::vector<std::string> Tokens(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    // Runs of blanks count as one separator, so no token is empty. A blank line gives an empty
    // list, which Run skips.
    if (i > start) out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

bool ParseInt(std::string_view s, int& value) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be the number: "12x" stops before `last` and an overflowing number sets
  // `ec`, so both fail. A minus sign is accepted, a plus sign or a blank is not. Callers that need
  // a lower bound test it themselves.
  return ec == std::errc() && ptr == last;
}

bool ParseTile(std::string_view s, Tile& tile) {
  std::size_t comma = s.find(',');
  if (comma == std::string_view::npos) return false;
  // The split is at the first comma, so "3,4,5" fails on its second half "4,5". Negative
  // coordinates pass here. On failure tile.x may already be written.
  return ParseInt(s.substr(0, comma), tile.x) && ParseInt(s.substr(comma + 1), tile.y);
}

// The cast is needed because isalnum is undefined for a negative char, which a non-ASCII byte can
// be.
bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Splits "name=value"; a token without '=' gives an empty value and `hasValue` false.
struct Option {
  std::string name;
  std::string value;
  bool hasValue = false;
};

Option SplitOption(const std::string& token) {
  Option o;
  // Only the first '=' splits, so "name=a=b" has the value "a=b". "lv=" has an empty value but
  // still sets `hasValue`, which keeps it apart from a bare flag such as "flip".
  std::size_t eq = token.find('=');
  if (eq == std::string::npos) {
    o.name = token;
  } else {
    o.name = token.substr(0, eq);
    o.value = token.substr(eq + 1);
    o.hasValue = true;
  }
  return o;
}

class Parser {
 public:
  Parser(Description& d, std::vector<SourceError>& e) : d_(d), errors_(e) {}

  void Run(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // substr shortens itself for a text of fewer than three bytes, so the comparison simply fails
    // there. Left in place, the mark would stick to the first word and "drama" would not be
    // recognised.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    std::vector<std::string_view> lines = SplitLines(text);
    std::set<Section> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      line_ = static_cast<int>(i) + 1;
      std::string_view raw = TrimRight(lines[i]);
      std::string_view trimmed = Trim(raw);
      // The whole trimmed line is compared, in whatever section the parser is. This must come
      // before the grid branch below, or a heading after a map would be stored as one more row.
      auto heading = SectionNames().find(trimmed);
      if (heading != SectionNames().end()) {
        section_ = heading->second;
        // The repeat is reported, yet its lines are still read into the same lists, so their own
        // errors show up in the same run.
        if (!seen.insert(section_).second) Error("the section " + std::string(trimmed) + " appears twice");
        if (section_ == Section::Ground) d_.ground.line = line_;
        if (section_ == Section::Areas) d_.areas.line = line_;
        continue;
      }
      if (section_ == Section::Ground || section_ == Section::Areas) {
        if (trimmed.empty()) continue;
        MapGrid& grid = section_ == Section::Ground ? d_.ground : d_.areas;
        // Rows skip StripComment because '#' may be a map character here. `rowLines` grows in step
        // with `rows`, so the same index gives a row's source line even when blank lines lie
        // between rows.
        grid.rows.emplace_back(trimmed);
        grid.rowLines.push_back(line_);
        continue;
      }
      std::vector<std::string> tokens = Tokens(StripComment(raw));
      if (tokens.empty()) continue;
      if (tokens[0].size() > 1 && tokens[0].front() == '[' && tokens[0].back() == ']') {
        Error("unknown section " + tokens[0]);
        // Falling back to Header with `skipping_` set drops the lines of the unknown section
        // without an error for each. The next known heading changes `section_` and so ends the
        // skipping; the flag itself can stay set because Header is re-entered only here.
        section_ = Section::Header;
        skipping_ = true;
        continue;
      }
      if (skipping_ && section_ == Section::Header) continue;
      switch (section_) {
        case Section::Header: HeaderLine(tokens); break;
        case Section::Legend: LegendLine(tokens); break;
        case Section::Tribes: TribeLine(tokens); break;
        case Section::Heroes: HeroLine(tokens); break;
        case Section::Totems: TotemLine(tokens); break;
        case Section::Buildings: BuildingLine(tokens); break;
        case Section::Troops: TroopLine(tokens); break;
        case Section::Ground:
        case Section::Areas: break;
      }
    }
    line_ = 0;
    if (d_.dramaId.empty()) Error("no 'drama <id>' line");
    if (d_.xCount <= 0 || d_.yCount <= 0) Error("no 'size <xCount> <yCount>' line");
    // '.' means an empty tile unless the legend says otherwise. The default is added after the
    // loop, since adding it earlier would make a legend line for '.' count as a second definition.
    if (!d_.legend.count('.')) d_.legend['.'] = LegendEntry{};
  }

 private:
  // Returns void so that a handler can report and leave in one statement, `return Error(...)`,
  // before it stores its entry.
  void Error(std::string message) { errors_.push_back({line_, std::move(message)}); }

  void HeaderLine(const std::vector<std::string>& t) {
    if (t[0] == "drama") {
      if (t.size() != 2) return Error("expected 'drama <id>'");
      if (!d_.dramaId.empty()) return Error("a second 'drama' line");
      d_.dramaId = t[1];
      d_.dramaLine = line_;
    } else if (t[0] == "size") {
      int x = 0, y = 0;
      // The numbers go into locals first, so a bad line leaves the stored size as it was.
      if (t.size() != 3 || !ParseInt(t[1], x) || !ParseInt(t[2], y) || x <= 0 || y <= 0)
        return Error("expected 'size <xCount> <yCount>' with two positive numbers");
      d_.xCount = x;
      d_.yCount = y;
      d_.sizeLine = line_;
    } else {
      Error("'" + t[0] + "' is not a header line (expected 'drama' or 'size' before the first section)");
    }
  }

  void LegendLine(const std::vector<std::string>& t) {
    // One character means one byte, so a non-ASCII character in UTF-8 is refused here.
    if (t[0].size() != 1) return Error("a legend line starts with one map character, not '" + t[0] + "'");
    char c = t[0][0];
    if (t.size() < 2) return Error(std::string("the map character '") + c + "' has no meaning");
    if (d_.legend.count(c)) return Error(std::string("the map character '") + c + "' is defined twice");
    LegendEntry e;
    e.line = line_;
    for (std::size_t i = 1; i < t.size(); ++i) {
      const std::string& w = t[i];
      if (w == "blocked") {
        e.blocked = true;
      } else if (w == "road") {
        e.road = true;
      } else if (w == "empty") {
      } else if (w.rfind("prop:", 0) == 0 && w.size() > 5) {
        // rfind with position 0 tests for a prefix, and the size test refuses a bare "prop:" with
        // no id. `e.prop` is therefore never set to an empty string, and a non-empty one proves an
        // earlier prop on this line.
        if (!e.prop.empty()) return Error(std::string("'") + c + "' has two props");
        e.prop = w.substr(5);
      } else if (w.rfind("item:", 0) == 0 && w.size() > 5) {
        if (!e.item.empty()) return Error(std::string("'") + c + "' has two items");
        e.item = w.substr(5);
      } else {
        return Error("unknown legend word '" + w + "' (blocked, road, empty, prop:<id>, item:<template>)");
      }
    }
    // The combinations are checked after the loop because the words may come in any order.
    // "blocked prop:a" passes, while "road prop:a" and "blocked item:a" are refused. "empty" sets
    // nothing and does not clear what other words set.
    if (!e.item.empty() && (e.blocked || e.road || !e.prop.empty()))
      return Error(std::string("'") + c + "': an item stands alone on its tile (no road, prop or blocking)");
    if (e.road && (e.blocked || !e.prop.empty()))
      return Error(std::string("'") + c + "': a road tile is neither blocked nor dressed with a prop");
    d_.legend[c] = e;
  }

  void TribeLine(const std::vector<std::string>& t) {
    TribeEntry e;
    e.line = line_;
    e.id = t[0];
    for (std::size_t i = 1; i < t.size(); ++i) {
      Option o = SplitOption(t[i]);
      // A value that is no number, or is negative, fails this test and falls through to the error
      // at the loop's end. Without the option the default from TribeEntry stays.
      if (o.name == "active" && o.hasValue && ParseInt(o.value, e.active) && e.active >= 0) continue;
      if (o.name == "treasures" && o.hasValue) {
        // ParseIds appends, so a second treasures= on the line adds to the first. The same holds
        // for books= below.
        if (!ParseIds(o.value, e.treasures)) return Error("bad treasures '" + o.value + "' (<id>$<id>...)");
        continue;
      }
      if (o.name == "books" && o.hasValue) {
        if (!ParseGoods(o.value, e.books)) return Error("bad books '" + o.value + "' (<id>*<count>$<id>*<count>...)");
        continue;
      }
      return Error("unknown tribe option '" + t[i] + "' (active=N, treasures=, books=)");
    }
    d_.tribes.push_back(e);
  }

  void HeroLine(const std::vector<std::string>& t) {
    if (t.size() < 2) return Error("expected '<tribe id> <hero id> [lv=N]'");
    HeroEntry e;
    e.line = line_;
    e.tribe = t[0];
    e.heroId = t[1];
    for (std::size_t i = 2; i < t.size(); ++i) {
      Option o = SplitOption(t[i]);
      // `lv` is written by the condition itself; without the option it stays at 1.
      if (o.name == "lv" && o.hasValue && ParseInt(o.value, e.lv)) continue;
      return Error("unknown hero option '" + t[i] + "' (lv=N)");
    }
    d_.heroes.push_back(e);
  }

  // Appends one part per call, so several area= options on a totem add up. Nothing is appended
  // when the value is bad.
  bool ParseArea(const std::string& v, std::vector<AreaPart>& out) {
    AreaPart p;
    if (v == "map") {
      p.kind = AreaPart::Kind::Map;
    } else if (v.rfind("square:", 0) == 0) {
      p.kind = AreaPart::Kind::Square;
      if (!ParseInt(std::string_view(v).substr(7), p.radius) || p.radius < 0) return false;
    } else if (v.rfind("rect:", 0) == 0) {
      p.kind = AreaPart::Kind::Rect;
      std::string_view r = std::string_view(v).substr(5);
      // Finds the second comma, which parts the two corners: "2,3,5,7" has it at index 3, giving
      // "2,3" and "5,7". With no comma at all the inner find returns npos, npos + 1 wraps to 0,
      // and the outer search fails as well.
      std::size_t mid = r.find(',', r.find(',') + 1);
      if (mid == std::string_view::npos) return false;
      if (!ParseTile(r.substr(0, mid), p.from) || !ParseTile(r.substr(mid + 1), p.to)) return false;
      // The corners must be in ascending order on both axes, so users of the entry can loop from
      // `from` to `to`. Equal corners are one tile.
      if (p.from.x > p.to.x || p.from.y > p.to.y) return false;
    } else {
      return false;
    }
    out.push_back(p);
    return true;
  }

  void TotemLine(const std::vector<std::string>& t) {
    if (t.size() < 4) return Error("expected '<key> <template> <x>,<y> <tribe id> name=<name> area=...'");
    TotemEntry e;
    e.line = line_;
    if (t[0].size() != 1 || !IsKeyChar(t[0][0])) return Error("a totem key is one letter or digit, not '" + t[0] + "'");
    e.key = t[0][0];
    e.prefab = t[1];
    if (!ParseTile(t[2], e.tile)) return Error("'" + t[2] + "' is not a tile (x,y)");
    e.tribe = t[3];
    for (std::size_t i = 4; i < t.size(); ++i) {
      Option o = SplitOption(t[i]);
      if (o.name == "name" && o.hasValue && !o.value.empty()) {
        // The next branch, for lv=, is empty on purpose: ParseInt has already stored the level
        // while the condition was tested.
        e.name = o.value;
      } else if (o.name == "lv" && o.hasValue && ParseInt(o.value, e.lv)) {
      } else if (o.name == "flip" && !o.hasValue) {
        e.flip = true;
      } else if (o.name == "area" && o.hasValue) {
        if (!ParseArea(o.value, e.area))
          return Error("bad area '" + o.value + "' (map, square:<r>, rect:<x0>,<y0>,<x1>,<y1>)");
      } else {
        return Error("unknown totem option '" + t[i] + "' (name=, lv=, flip, area=)");
      }
    }
    if (e.name.empty()) return Error(std::string("the totem '") + e.key + "' has no name=");
    if (e.area.empty()) return Error(std::string("the totem '") + e.key + "' has no area=");
    d_.totems.push_back(e);
  }

  // "<id>$<id>...": none of the ids empty.
  static bool ParseIds(const std::string& v, std::vector<std::string>& out) {
    std::size_t start = 0;
    while (true) {
      // "a$b" gives a and b. An empty value, a leading or trailing '$' and "a$$b" each yield an
      // empty id and fail. Ids read before the failure stay in `out`, which does no harm as the
      // caller drops its entry.
      std::size_t end = v.find('$', start);
      std::string id = v.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (id.empty()) return false;
      out.push_back(id);
      if (end == std::string::npos) return true;
      start = end + 1;
    }
  }

  bool ParseGoods(const std::string& v, std::vector<GoodsEntry>& out) {
    std::size_t start = 0;
    while (start <= v.size()) {
      std::size_t end = v.find('$', start);
      std::string part = v.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::size_t star = part.find('*');
      GoodsEntry g;
      // "7*2$9*1" gives id 7 with count 2 and id 9 with count 1. A part needs an id before its
      // first '*' and a count above 0 after it, so an empty value or a trailing '$' fails here.
      if (star == std::string::npos || star == 0) return false;
      g.id = part.substr(0, star);
      if (!ParseInt(std::string_view(part).substr(star + 1), g.count) || g.count <= 0) return false;
      out.push_back(g);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return true;
  }

  bool ParseSlot(const std::string& name, const std::string& v, SlotEntry& s) {
    // The caller has matched the prefix "slot", so a length of 5 leaves exactly one character for
    // the number, and only 1 to 3 pass.
    if (name.size() != 5 || name[4] < '1' || name[4] > '3') return false;
    s.index = name[4] - '0';
    std::size_t c1 = v.find(':');
    if (c1 == std::string::npos || c1 == 0) return false;
    s.type = v.substr(0, c1);
    std::size_t c2 = v.find(':', c1 + 1);
    // For "Bow:10:3" the colons are at 3 and 6, so the count is the two characters "10" and the
    // level is "3". Without a second colon the count runs to the end and the level stays 1. Zero
    // soldiers are allowed.
    std::string_view count = std::string_view(v).substr(c1 + 1, c2 == std::string::npos ? std::string_view::npos : c2 - c1 - 1);
    if (!ParseInt(count, s.soldiers) || s.soldiers < 0) return false;
    if (c2 != std::string::npos && !ParseInt(std::string_view(v).substr(c2 + 1), s.lv)) return false;
    return true;
  }

  void BuildingLine(const std::vector<std::string>& t) {
    if (t.size() < 3) return Error("expected '<template> <x>,<y> <totem key> [options]'");
    BuildingEntry e;
    e.line = line_;
    e.prefab = t[0];
    if (!ParseTile(t[1], e.tile)) return Error("'" + t[1] + "' is not a tile (x,y)");
    if (t[2].size() != 1 || !IsKeyChar(t[2][0])) return Error("'" + t[2] + "' is not a totem key");
    e.totem = t[2][0];
    for (std::size_t i = 3; i < t.size(); ++i) {
      Option o = SplitOption(t[i]);
      if (!o.hasValue && o.name.size() > 1 && o.name[0] == '@') {
        if (!e.label.empty()) return Error("a building has one @label");
        // The label keeps its '@', as a troop's `home` does, so the two can be compared as they
        // stand.
        e.label = o.name;
      } else if (o.name == "lv" && o.hasValue && ParseInt(o.value, e.lv)) {
      } else if (o.name == "flip" && !o.hasValue) {
        e.flip = true;
      } else if (o.name == "people" && o.hasValue) {
        int n = 0;
        if (!ParseInt(o.value, n) || n < 0) return Error("people= takes a number of inhabitants");
        // `people` is optional so that people=0 stays distinct from an absent option.
        e.people = n;
      } else if (o.name == "goods" && o.hasValue) {
        std::vector<GoodsEntry> goods;
        if (!ParseGoods(o.value, goods)) return Error("bad goods '" + o.value + "' (<id>*<count>$<id>*<count>...)");
        // Parsed into a local list first, so a later goods= replaces an earlier one instead of
        // adding to it. `goods` stays unset when the option is absent.
        e.goods = goods;
      } else if (o.name.rfind("slot", 0) == 0 && o.hasValue) {
        SlotEntry s;
        if (!ParseSlot(o.name, o.value, s))
          return Error("bad slot '" + t[i] + "' (slot<1..3>=<troop type>:<soldiers>[:<slot level>])");
        // Slots may be given in any order, so each new one is compared with those already read.
        for (const SlotEntry& other : e.slots) {
          if (other.index == s.index) return Error("slot" + std::to_string(s.index) + " is given twice");
        }
        e.slots.push_back(s);
      } else {
        return Error("unknown building option '" + t[i] + "' (lv=, flip, @label, people=, goods=, slot1..3=)");
      }
    }
    d_.buildings.push_back(e);
  }

  void TroopLine(const std::vector<std::string>& t) {
    if (t.size() < 3) return Error("expected '<troop type> <x>,<y> <tribe id> hero=<id> soldiers=N home=@label'");
    TroopEntry e;
    e.line = line_;
    e.type = t[0];
    if (!ParseTile(t[1], e.tile)) return Error("'" + t[1] + "' is not a tile (x,y)");
    e.tribe = t[2];
    for (std::size_t i = 3; i < t.size(); ++i) {
      Option o = SplitOption(t[i]);
      if (o.name == "hero" && o.hasValue && !o.value.empty()) {
        e.hero = o.value;
      } else if (o.name == "soldiers" && o.hasValue && ParseInt(o.value, e.soldiers)) {
      } else if (o.name == "home" && o.hasValue && o.value.size() > 1 && o.value[0] == '@') {
        e.home = o.value;
      } else {
        return Error("unknown troop option '" + t[i] + "' (hero=, soldiers=, home=@label)");
      }
    }
    if (e.hero.empty()) return Error("a troop needs hero=");
    if (e.home.empty()) return Error("a troop needs home=@<barracks label>");
    // The loop accepts any whole number, and this one test catches zero, negative values and a
    // missing option, whose default is 0.
    if (e.soldiers <= 0) return Error("a troop needs soldiers= above 0");
    d_.troops.push_back(e);
  }

  Description& d_;
  std::vector<SourceError>& errors_;
  Section section_ = Section::Header;
  // Has an effect only while `section_` is Header.
  bool skipping_ = false;
  int line_ = 0;
};

}  // namespace

bool ParseDescription(std::string_view text, Description& out, std::vector<SourceError>& errors) {
  // `errors` may already hold entries from an earlier call, so success is judged by whether the
  // list grew, not by whether it is empty.
  std::size_t before = errors.size();
  // Old content is cleared first. When the result is false, `out` still holds the lines that were
  // well formed.
  out = Description{};
  Parser(out, errors).Run(text);
  return errors.size() == before;
}

}  // namespace dramatool
