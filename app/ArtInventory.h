#pragma once
// Every picture and sound clip the shipped game can ask for, gathered from the shipped data:
// the templates' picture fields, the rule tables' ids under the path prefixes the code puts in
// front of them, the scenarios' scenery and tribes, the dialogues' portraits, and the clip names
// the sound code plays. Used by the data tests and by `kiva --list-art`.
#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class DramaData;

namespace kiva::art {

// One resource path ("Art/goods/coin", "Audio/Click") and every place that names it.
struct AssetUse {
  std::string path;
  std::vector<std::string> where;
};

struct Inventory {
  std::vector<AssetUse> pictures;  // sorted by path
  std::vector<AssetUse> clips;     // sorted by path, each "Audio/" + clip name
  // Data that could not be read (a table, a template or a scenario): the inventory is then
  // incomplete, which the tests treat as a failure.
  std::vector<std::string> problems;
};

// Gathers the inventory from the resources folder the engine reads (engine::Resources::Root()).
// Registers the saved record classes first, so that scenario files can be read.
Inventory Gather();

// A picture resolves when "<path>.svg" or "<path>.png" is a file under the resources.
bool PictureResolves(const std::string& path);
// A clip resolves when "<path>.wav" or "<path>.ogg" is a file under the resources.
bool ClipResolves(const std::string& path);

// Whether a template string names a picture: it starts with one of the picture roots
// ("Art/", "icons/").
bool IsPicturePath(const std::string& value);

// Picture paths named by one template (a JSON text), each with the object path and field that
// names it ("PopPanel/bg Image.sprite"), and the clip names of its "clip" fields and "bgms"
// playlists. `file` is the template's resource path, used in the places.
void CollectFromTemplate(const std::string& file, const std::string& text,
                         std::map<std::string, std::vector<std::string>>& pictures,
                         std::map<std::string, std::vector<std::string>>& clips,
                         std::vector<std::string>& problems);

// Picture paths named by one scenario (`file` is its resource path, used in the places): its
// scenery in both seasons' pictures, its tribes' emblems and battle cards, its heroes' portraits.
void CollectFromScenario(const std::string& file, const DramaData& drama,
                         std::map<std::string, std::vector<std::string>>& pictures);

// Why an SVG text falls outside the subset the game's pictures keep to (plain shapes, groups,
// gradients; a viewBox from 0 0; under 8 KB), or "" when it keeps to it.
std::string SvgSubsetProblem(const std::string& svg);
// The largest SVG file the game ships, in bytes.
inline constexpr std::size_t kMaxSvgBytes = 8 * 1024;

// Prints one line per picture and clip: "ok" or "MISSING", the path and where it is named;
// then a count per state. Returns the number of missing entries.
int Print(const Inventory& inventory, std::ostream& out);

}  // namespace kiva::art
