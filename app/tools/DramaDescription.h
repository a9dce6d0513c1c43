#pragma once
// The readable description of a scenario, as written in resources/Dramas/src/<id>.txt, parsed
// into plain entries that keep their line numbers. Only the shape of the text is checked here;
// what the entries mean (templates, tribes, places) is checked by the compiler.
//
// The text, line by line ('#' to the end of a line is a comment, except inside the two map
// sections, whose rows are taken as they stand; blank lines are skipped):
//
//   drama <id>                 the scenario id (its DramaConfig row and its file name)
//   size <xCount> <yCount>     the map: tiles X = 0..xCount-1, Y = 0..yCount-1
//
//   [legend]                   one map character per line, with what its tile holds:
//   <char> <what>...           blocked | road | prop:<scenery id> | item:<template> | empty
//
//   [ground]                   xCount rows of yCount characters. The first row is the highest
//                              X, the last row X = 0; the first column is Y = 0. Reading up the
//                              page is the screen's up-left, reading rightwards its up-right.
//   [areas]                    (optional) the same grid; a totem's key character marks the
//                              tiles of its area when the totem says area=map.
//
//   [tribes]      <tribe id> [active=N] [treasures=<id>$<id>...] [books=<id>*<n>$<id>*<n>...]
//                 treasures: one free treasure per id (an id may repeat); books: exp-book stacks
//   [heroes]      <tribe id> <hero id> [lv=N]
//   [totems]      <key> <template> <x>,<y> <tribe id|Wild> name=<name> [lv=N] [flip] area=...
//                 area=map | area=square:<r> | area=rect:<x0>,<y0>,<x1>,<y1>, several add up
//   [buildings]   <template> <x>,<y> <totem key> [lv=N] [flip] [@label] [people=N]
//                 [goods=<id>*<n>$<id>*<n>...] [slot<1..3>=<troop type>:<soldiers>[:<slot lv>]]
//   [troops]      <troop type> <x>,<y> <tribe id> hero=<hero id> soldiers=N home=@<label>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dramatool {

// A problem found in a description: the line (1-based; 0 for the whole text) and why.
struct SourceError {
  int line = 0;
  std::string message;
};

struct Tile {
  int x = 0;
  int y = 0;
  bool operator==(const Tile&) const = default;
  auto operator<=>(const Tile&) const = default;
};

// What a map character stands for.
struct LegendEntry {
  int line = 0;
  bool blocked = false;
  bool road = false;
  std::string prop;  // scenery id, "" for none
  std::string item;  // one-tile map item template (trees, stones, walls), "" for none
};

struct GoodsEntry {
  std::string id;
  int count = 0;
};

struct TribeEntry {
  int line = 0;
  std::string id;
  int active = 100;
  // The tribe's treasures (treasure-table ids, in order) and exp-book stacks.
  std::vector<std::string> treasures;
  std::vector<GoodsEntry> books;
};

struct HeroEntry {
  int line = 0;
  std::string tribe;
  std::string heroId;
  int lv = 1;
};

struct AreaPart {
  enum class Kind { Map, Square, Rect };
  Kind kind = Kind::Map;
  int radius = 0;  // Square
  Tile from;       // Rect, inclusive corners
  Tile to;
};

struct TotemEntry {
  int line = 0;
  char key = 0;
  std::string prefab;
  Tile tile;
  std::string tribe;
  std::string name;
  int lv = 1;
  bool flip = false;
  std::vector<AreaPart> area;
};

struct SlotEntry {
  int index = 0;
  std::string type;
  int soldiers = 0;
  int lv = 1;
};

struct BuildingEntry {
  int line = 0;
  std::string prefab;
  Tile tile;
  char totem = 0;
  int lv = 1;
  bool flip = false;
  std::string label;
  std::optional<int> people;
  std::optional<std::vector<GoodsEntry>> goods;
  std::vector<SlotEntry> slots;
};

struct TroopEntry {
  int line = 0;
  std::string type;
  Tile tile;
  std::string tribe;
  std::string hero;
  int soldiers = 0;
  std::string home;
};

struct MapGrid {
  int line = 0;                   // line of the section heading; 0 when absent
  std::vector<std::string> rows;  // as written, first row = highest X
  std::vector<int> rowLines;
};

struct Description {
  std::string dramaId;
  int dramaLine = 0;
  int xCount = 0;
  int yCount = 0;
  int sizeLine = 0;
  std::map<char, LegendEntry> legend;
  MapGrid ground;
  MapGrid areas;
  std::vector<TribeEntry> tribes;
  std::vector<HeroEntry> heroes;
  std::vector<TotemEntry> totems;
  std::vector<BuildingEntry> buildings;
  std::vector<TroopEntry> troops;
};

// Parses the text; every shape error is appended to `errors` (parsing goes on past them).
// True when none was found.
bool ParseDescription(std::string_view text, Description& out, std::vector<SourceError>& errors);

}  // namespace dramatool
