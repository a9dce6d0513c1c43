/*
 * Collects the picture and clip paths named by templates, rule tables, scenarios, dialogues and a
 * hand-kept list of fixed names, then tells which of them have a file on disk. Gather runs the
 * collectors one after another; they write through Add into two maps from path to places, so a
 * path named by several sources becomes one entry with several places. A source that can't be read
 * adds a line to a shared problems list and the run goes on. Print then looks each sorted path up
 * under the resources folder and counts what is missing. SvgSubsetProblem stands apart: it judges
 * the text of one SVG and touches none of this state.
 */
#include "app/ArtInventory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <set>

#include "core/rules/BookConfig.h"
#include "core/rules/BuildingShopConfig.h"
#include "core/rules/ChestRewardConfig.h"
#include "core/rules/ChatData.h"
#include "core/rules/ConfigReader.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/DramaConfig.h"
#include "core/rules/EnviromentConfig.h"
#include "core/rules/GoodsConfig.h"
#include "core/rules/HealthConfig.h"
#include "core/rules/HeroConfig.h"
#include "core/rules/HeroType.h"
#include "core/rules/MarketGoodsConfig.h"
#include "core/rules/PartyConfig.h"
#include "core/rules/WeaponConfig.h"
#include "core/rules/WeaponSkillConfig.h"
#include "core/services/SoundManager.h"
#include "core/services/Util.h"
#include "core/state/DramaData.h"
#include "core/state/GameManager.h"
#include "engine/Resources.h"
#include "engine/FileRead.h"
#include "tribes/SavedClasses.h"

namespace kiva::art {
namespace {

namespace fs = std::filesystem;
using Uses = std::map<std::string, std::vector<std::string>>;

// Places keep the order of first mention and repeats are dropped, so forty table rows that name
// the same good leave one place and not forty. The first mention of a path also creates its entry.
void Add(Uses& uses, const std::string& path, std::string where) {
  auto& places = uses[path];
  if (std::find(places.begin(), places.end(), where) == places.end()) places.push_back(std::move(where));
}

bool FileUnderRoot(const std::string& path, std::initializer_list<const char*> extensions) {
  // A path the resource layer refuses counts as having no file, before it is ever joined to the
  // root.
  if (!engine::Resources::IsSafePath(path)) return false;
  std::error_code ec;
  for (const char* ext : extensions) {
    fs::path candidate = engine::Resources::Root() / fs::path(path);
    // The extension is appended, not swapped in, so a dot inside the name survives: "Art/a.b" is
    // tried as "Art/a.b.svg".
    candidate += ext;
    // Passing `ec` makes a failed lookup read as "no such file" instead of throwing, and the next
    // extension is still tried.
    if (fs::is_regular_file(candidate, ec)) return true;
  }
  return false;
}

// An id cell that stands for "none" in the rule tables.
bool NoId(const std::string& id) { return id.empty() || id == "0" || id == "false"; }

// Every resource file under a folder of the resources with this extension, as resource paths
// ("PanelPrefabs/PopPanel.json"), sorted so the output is stable.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension, bool recursive) {
  std::vector<std::string> out;
  const fs::path root = engine::Resources::Root();
  std::error_code ec;
  const fs::path dir = root / folder;
  // A missing folder gives an empty list and no problem line; a caller that needs the folder has
  // to notice the empty result.
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
    // The extension must match exactly, dot and letter case included: ".json" takes "a.json" but
    // not "a.JSON". The stored path is relative to the root with forward slashes on every
    // platform, the form that template values and places use.
    if (e.is_regular_file(ec) && e.path().extension() == extension)
      out.push_back(e.path().lexically_relative(root).generic_string());
  };
  if (recursive) {
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) take(e);
  } else {
    for (const auto& e : fs::directory_iterator(dir, ec)) take(e);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Walks a template: `object` is the path of object names down to here, `field` the component
// type and keys that lead to this value.
void Walk(const nlohmann::json& j, const std::string& file, const std::string& object, const std::string& field,
          const std::string& key, Uses& pictures, Uses& clips) {
  if (j.is_object()) {
    std::string here = object;
    std::string prefix = field;
    const auto name = j.find("name");
    // A "name" alone doesn't make a scene object, since plain data may carry one too. Only
    // together with "children" or "components" does it extend the object path; the field path then
    // starts afresh, because it is counted from the nearest object.
    if (name != j.end() && name->is_string() && (j.contains("children") || j.contains("components"))) {
      here = object.empty() ? name->get<std::string>() : object + "/" + name->get<std::string>();
      prefix.clear();
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "children" && it->is_array()) {
        for (const auto& child : *it) Walk(child, file, here, "", "", pictures, clips);
      } else if (it.key() == "components" && it->is_array()) {
        for (const auto& comp : *it) {
          const auto type = comp.is_object() ? comp.find("type") : comp.end();
          // A component without a string "type" is still walked, under the label "component". The
          // is_object test has to come first, as `type` must not be dereferenced for any other
          // kind of value.
          const std::string t = comp.is_object() && type != comp.end() && type->is_string() ? type->get<std::string>() : "component";
          Walk(comp, file, here, t, "", pictures, clips);
        }
      } else {
        // The bare key travels beside the full field path because the string branch decides by
        // key, while the path is only for the reader.
        Walk(*it, file, here, prefix.empty() ? it.key() : prefix + "." + it.key(), it.key(), pictures, clips);
      }
    }
  } else if (j.is_array()) {
    // Elements inherit the key of their array, so the third entry of a playlist has the field
    // "...bgms[2]" but still the key "bgms" and is filed as a clip.
    for (std::size_t i = 0; i < j.size(); ++i)
      Walk(j[i], file, object, field + "[" + std::to_string(i) + "]", key, pictures, clips);
  } else if (j.is_string()) {
    const std::string value = j.get<std::string>();
    const std::string where = file + " " + (object.empty() ? std::string() : object + " ") + field;
    // An audio source's clip and the sound manager's playlist hold clip names under "Audio/".
    if ((key == "clip" || key == "bgms") && !value.empty()) {
      // The key is tested before the value, so a string under "clip" or "bgms" is filed as a clip
      // even when it looks like a picture path.
      Add(clips, std::string(Const::clipFloder) + value, where);
    } else if (key == "picRootName" && IsPicturePath(value)) {
      // A styled editor cell shows its root followed by its style: 0 (cleared) to 8.
      for (int style = 0; style <= 8; ++style) Add(pictures, value + std::to_string(style), where);
    } else if (IsPicturePath(value)) {
      // Stored as written. PictureResolves appends the extension later, so a template has to name
      // its picture without one.
      Add(pictures, value, where);
    }
  }
}

// The rows of rule table T: each non-empty id the field gives, prefixed.
template <class T, class Field>
void FromTable(Uses& pictures, const std::string& prefix, const char* column, Field field, const char* use,
               std::vector<std::string>& problems) {
  const auto& rows = KivaConfigReader::ConfigReader::Get<T>();
  // An empty table is reported because its pictures would otherwise just be absent from the
  // inventory, and nothing would show up as missing.
  if (rows.empty()) {
    problems.push_back(std::string("Configs/") + T::TableName + " has no rows or could not be read");
    return;
  }
  for (const auto& row : rows) {
    const std::string id = field(*row);
    if (NoId(id)) continue;
    // The place names the table and column but not the row, so rows that share an id collapse into
    // one place.
    Add(pictures, prefix + id, std::string("Configs/") + T::TableName + " " + column + " (" + use + ")");
  }
}

// Each call pairs one id column with the folder its pictures live in. A new column that leads to a
// picture needs its own call here, or its art is never looked up. Tables read for several columns
// appear several times, and an empty one then adds a problem line for each call.
void FromTables(Uses& p, std::vector<std::string>& problems) {
  using namespace KivaConfigReader;
  FromTable<GoodsConfig>(p, Const::goodsTexture, "GoodsId", [](const GoodsConfig& r) { return r.GoodsId; },
                         "goods pictures, cost and reward rows", problems);
  FromTable<HeroConfig>(p, Const::heroTexture, "HeroId", [](const HeroConfig& r) { return r.HeroId; },
                        "hero portraits", problems);
  FromTable<WeaponConfig>(p, Const::skillTexture, "WeaponId", [](const WeaponConfig& r) { return r.WeaponId; },
                          "treasure and skill pictures", problems);
  // The buff and debuff columns of both weapon tables share this folder, so an id used in more
  // than one of them ends up as a single path with a place for each column.
  FromTable<WeaponConfig>(p, Const::buffTexture, "BuffId", [](const WeaponConfig& r) { return r.BuffId; },
                          "buff icons", problems);
  FromTable<WeaponConfig>(p, Const::buffTexture, "DebuffId", [](const WeaponConfig& r) { return r.DebuffId; },
                          "buff icons", problems);
  FromTable<WeaponSkillConfig>(p, Const::buffTexture, "Buff", [](const WeaponSkillConfig& r) { return r.Buff; },
                               "buff icons", problems);
  FromTable<WeaponSkillConfig>(p, Const::buffTexture, "Debuff",
                               [](const WeaponSkillConfig& r) { return r.Debuff; }, "buff icons", problems);
  FromTable<PartyConfig>(p, Const::enemyTexture, "PartyId", [](const PartyConfig& r) { return r.PartyId; },
                         "tribe emblems", problems);
  FromTable<BuildingShopConfig>(p, Const::buildingIconPath, "PrefabID",
                                [](const BuildingShopConfig& r) { return r.PrefabID; },
                                "build menu, construction and upgrade screens", problems);
  // Every kind that can be hit shows its icon on the damaged-building screen.
  FromTable<HealthConfig>(p, Const::buildingIconPath, "PrefabID", [](const HealthConfig& r) { return r.PrefabID; },
                          "damaged-building screen", problems);
  FromTable<BookConfig>(p, Const::booksTexture, "GoodsId", [](const BookConfig& r) { return r.GoodsId; },
                        "book pictures of the developer tools", problems);
  FromTable<EnviromentConfig>(p, Const::EnviromentsPic, "PrefabId",
                              [](const EnviromentConfig& r) { return r.PrefabId; }, "scenery list of the editor",
                              problems);
}

// Rewards and shop offers name a good, a hero or a treasure by id; the picture folder follows
// the row's kind, as the chest and shop screens choose it.
void FromRewardsAndOffers(Uses& p, std::vector<std::string>& problems) {
  using namespace KivaConfigReader;
  const auto& rewards = ConfigReader::Get<ChestRewardConfig>();
  // No early return is needed here: the loop over empty rows does nothing, and the shop offers
  // below must still be read.
  if (rewards.empty()) problems.push_back("Configs/ChestRewardConfig has no rows or could not be read");
  for (const auto& row : rewards) {
    if (NoId(row->RewardId)) continue;
    // The helper returns the whole path, folder included, chosen from the id and the row's
    // SpecialIndex. An empty answer means that this kind has no picture, which is recorded as a
    // problem because there is no path to look up.
    const std::string path = Util::GetSingleRewardTexture(row->RewardId, row->SpecialIndex);
    if (path.empty()) {
      problems.push_back("Configs/ChestRewardConfig RewardId " + row->RewardId + ": kind " +
                         std::to_string(row->SpecialIndex) + " has no picture");
      continue;
    }
    Add(p, path, "Configs/ChestRewardConfig RewardId (chest rewards)");
  }
  const auto& offers = ConfigReader::Get<MarketGoodsConfig>();
  if (offers.empty()) problems.push_back("Configs/MarketGoodsConfig has no rows or could not be read");
  for (const auto& row : offers) {
    if (NoId(row->MarketGoodsId)) continue;
    // Type 1 is a hero, 2 a treasure, and every other value falls through to goods. A row of Type
    // 2 with the id "7" therefore gives the skillTexture folder followed by "7".
    const char* folder = row->Type == 1 ? Const::heroTexture : row->Type == 2 ? Const::skillTexture : Const::goodsTexture;
    Add(p, std::string(folder) + row->MarketGoodsId, "Configs/MarketGoodsConfig MarketGoodsId (shop offers)");
  }
}

// The scenarios of the scenario table. A scenario not yet released cannot be started (its row
// only shows the coming-soon note), so it needs no file; when it has one, its art counts too.
void FromScenarios(Uses& p, std::vector<std::string>& problems) {
  const auto& rows = KivaConfigReader::ConfigReader::Get<KivaConfigReader::DramaConfig>();
  if (rows.empty()) problems.push_back("Configs/DramaConfig has no rows or could not be read");
  for (const auto& row : rows) {
    const std::string file = "Dramas/" + row->DramaId;
    // A non-zero IsDeveloperBuild is what counts as released here, whatever the field's name
    // suggests.
    const bool released = row->IsDeveloperBuild != 0;
    // Only an unreleased scenario may lack a file without comment. A released one goes on to
    // GetDrama regardless, so that a failure to load it lands in the problems list.
    if (!released && !FileUnderRoot(file, {".bytes", ".kiva", ".txt"})) continue;
    std::string error;
    auto drama = GameManager::GetDrama(row->DramaId, &error);
    if (!drama) {
      problems.push_back(file + ": " + error);
      continue;
    }
    CollectFromScenario(file, *drama, p);
  }
}

// The dialogues' portraits. The other tribes' dialogues (Csv/chats/enemyChat/) are left out:
// their picture cell is replaced by the speaking tribe's or hero's picture when they are shown.
void FromDialogues(Uses& p, std::vector<std::string>& problems) {
  // The last argument turns recursion off, and that is what keeps the enemyChat subfolder out.
  for (const std::string& file : FilesUnder("Csv/chats", ".txt", false)) {
    std::string why;
    // Reading and parsing fail separately, each with its own reason, and either one skips just
    // this file so the remaining dialogues still count.
    auto text = engine::ReadTextChecked(engine::Resources::Root() / file, engine::kMaxTextFileBytes, &why);
    if (!text) {
      problems.push_back(file + ": " + why);
      continue;
    }
    std::string error;
    auto chat = DataConstructor::ParseChat(file, *text, &error);
    if (!chat) {
      problems.push_back(file + ": " + error);
      continue;
    }
    // The portrait path is added as ParseChat leaves it, with no folder put in front. Null lines
    // are passed over.
    for (const auto& line : chat->data)
      if (line) Add(p, line->iconPath, file + " pic (dialogue portraits)");
  }
}

// Pictures whose whole path the code builds from fixed names.
void FromCode(Uses& p) {
  // Nothing ties these entries to the code they describe: the last argument is free text for the
  // report. When code starts or stops building a picture path from fixed names, this list has to
  // be changed by hand.
  Add(p, Const::systemIconPath, "core/ui/Pop.cpp (system pop-ups)");
  // Both uses below name the same path, so they give one inventory entry with two places.
  const std::string elder = std::string(Const::heroTexture) + "cm";
  Add(p, elder, "flow/report/DailyEventPanel.cpp (a calm week's reporter)");
  Add(p, elder, "flow/settings/SettingPanel.cpp (reporter without a tribe)");
  Add(p, std::string(Const::uiPath) + "null", "flow/start/SavesBoxItem.cpp (empty save slot)");
  Add(p, std::string(Const::iconPath) + "building", "economy/building/Building2dUi.cpp (construction bar)");
  Add(p, std::string(Const::iconPath) + "uping", "economy/building/Building2dUi.cpp (upgrade bar)");
  // Cost and reward rows look for "icons/" + id first; the pseudo goods have no other picture
  // of their own outside the goods table, so their small icons are asked for by name.
  for (const char* id : {Const::TimeRewardString, Const::PopulationRewardString, Const::ActiveRewardString})
    Add(p, std::string(Const::iconPath) + id, "core/services/UtilText.cpp (cost and reward rows)");
  // The goods detail's amount slider shows the food or meat icon for what a good turns into.
  for (const char* id : {Const::FoodStr, Const::MeatStr})
    Add(p, std::string(Const::iconPath) + id, "goods detail amount slider");
  // A hero's skill slots: an empty slot and a locked one.
  for (const char* id : {"null", "lock"})
    Add(p, std::string(Const::skillTexture) + id, "hero panel skill slots (empty and locked)");
  // The tribes panel's troop rows: "icons/" + the troop type's name.
  for (HeroType type : {HeroType::infantry, HeroType::mauler, HeroType::cavalryman, HeroType::assassin,
                        HeroType::bowman, HeroType::crossbowman, HeroType::artillery, HeroType::master})
    Add(p, std::string(Const::iconPath) + HeroTypeName(type), "tribes panel troop rows");
}

void FromSoundCode(Uses& clips) {
  // Counts up from 0 until a value has no name, so new sounds are picked up without a change here.
  // This relies on the enum's values being contiguous from 0 and on EfmTypeName giving an empty
  // string past the last one; a gap would end the list early.
  for (int i = 0;; ++i) {
    const std::string name = EfmTypeName(static_cast<EfmType>(i));
    if (name.empty()) break;
    Add(clips, std::string(Const::clipFloder) + name, "core/services/SoundManager.h EfmType (interface sounds)");
  }
  // These names are typed out, so they must be kept in step by hand with the code that plays them.
  // A name the loop above also yields simply gains a second place.
  for (const char* name : {"Click", "finish"})
    Add(clips, std::string(Const::clipFloder) + name, "taps on troops on the map");
  for (const char* name : {"bullet_go", "boom", "skill", "damage", "magic_go", "magic_boom"})
    Add(clips, std::string(Const::clipFloder) + name, "troop attacks");
}

// No sort call is needed: a std::map is iterated in key order, which gives the path order that
// Inventory promises.
std::vector<AssetUse> Sorted(const Uses& uses) {
  std::vector<AssetUse> out;
  out.reserve(uses.size());
  for (const auto& [path, where] : uses) out.push_back({path, where});
  return out;
}

}  // namespace

// This is a text scan, not an XML parser. The tests run in a fixed order and the first that fails
// gives the answer, so a file with two problems shows the second only once the first is gone.
std::string SvgSubsetProblem(const std::string& svg) {
  // The limit itself is already too large: 8191 bytes pass, 8192 do not.
  if (svg.size() >= kMaxSvgBytes)
    return std::to_string(svg.size()) + " bytes, the limit is " + std::to_string(kMaxSvgBytes);
  // The elements the small rasteriser draws as we mean them.
  static const std::set<std::string> kAllowed = {"svg",     "g",        "rect",           "circle",
                                                 "ellipse", "polygon",  "polyline",       "path",
                                                 "line",    "defs",     "linearGradient", "radialGradient",
                                                 "stop",    "title",    "desc"};
  bool root = false;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    // Comments are skipped whole, so an element inside one is not held against the file. This test
    // must come before the one for '!' below, which would otherwise refuse each comment as a
    // declaration.
    if (svg.compare(at, 4, "<!--") == 0) {
      const std::size_t end = svg.find("-->", at + 4);
      if (end == std::string::npos) return "a comment is not closed";
      at = end;
      continue;
    }
    std::size_t start = at + 1;
    // Closing tags were judged when they were opened, and "<?xml ...?>" draws nothing.
    if (start < svg.size() && (svg[start] == '/' || svg[start] == '?')) continue;
    if (start < svg.size() && svg[start] == '!') return "a declaration or CDATA section";
    std::size_t end = start;
    // ':' and '-' belong to the name so that "svg:rect" is read whole and refused; stopping at the
    // colon would leave "svg", which is allowed. The cast is needed because isalnum is undefined
    // for negative char values.
    while (end < svg.size() && (std::isalnum(static_cast<unsigned char>(svg[end])) || svg[end] == ':' || svg[end] == '-'))
      ++end;
    const std::string tag = svg.substr(start, end - start);
    // The comparison is case-sensitive, and a stray '<' with no name after it gives an empty tag,
    // which is refused as well.
    if (!kAllowed.count(tag)) return "element <" + tag + "> is not drawn";
    if (tag == "svg") root = true;
  }
  // The lookup of "<svg" below relies on this return: past it, the text is known to contain one.
  if (!root) return "no <svg> element";
  // A size on the root element is in pixels or bare numbers, never mm, em or percent.
  const std::size_t rootAt = svg.find("<svg");
  const std::string rootTag = svg.substr(rootAt, svg.find('>', rootAt) - rootAt);
  // The leading \s keeps "stroke-width" from matching, since its "width" follows a hyphen. With
  // kPixels, "24", "24.5" and "24px" pass while "100%" and "10mm" are refused. A root with no
  // width or height gives no match and passes.
  static const std::regex kSize(R"re(\s(width|height)="\s*([^"]*)")re");
  static const std::regex kPixels(R"re([0-9]+(\.[0-9]+)?(px)?)re");
  for (std::sregex_iterator it(rootTag.begin(), rootTag.end(), kSize), stop; it != stop; ++it)
    if (!std::regex_match((*it)[2].str(), kPixels)) return "the " + (*it)[1].str() + " is not in pixels";
  // Attributes that pull in what the rasteriser leaves out, or anything from outside the file.
  for (const char* attr : {"clip-path=", "mask=", "filter="})
    if (svg.find(attr) != std::string::npos) return std::string("attribute ") + attr + " is not drawn";
  for (std::size_t at = svg.find("href="); at != std::string::npos; at = svg.find("href=", at + 5)) {
    // Five characters for `href=` and one for the quote: in `href="#a"` the '#' stands at offset
    // 6. The search also finds the tail of "xlink:href=", so both spellings are covered.
    const std::size_t value = at + 6;
    if (value >= svg.size() || svg[value] != '#') return "a reference outside the file (href)";
  }
  // Gradient fills such as url(#sky) point inside the file and pass; anything other than '#' right
  // after the bracket is refused.
  for (std::size_t at = svg.find("url("); at != std::string::npos; at = svg.find("url(", at + 4)) {
    if (at + 4 >= svg.size() || svg[at + 4] != '#') return "a reference outside the file (url)";
  }
  const std::size_t box = svg.find("viewBox=\"");
  if (box == std::string::npos) return "no viewBox";
  double x = -1, y = -1, w = 0, h = 0;
  // The 9 skips `viewBox="`. The numbers must be separated by white space: "0 0 24 24" reads four,
  // while "0,0,24,24" stops after the first and is refused. Writing !(w > 0) instead of w <= 0
  // also turns away NaN, which %lf can read.
  if (std::sscanf(svg.c_str() + box + 9, "%lf %lf %lf %lf", &x, &y, &w, &h) != 4 || x != 0 || y != 0 || !(w > 0) ||
      !(h > 0))
    return "the viewBox must start at 0 0 and have a size";
  return "";
}

void CollectFromScenario(const std::string& file, const DramaData& drama, Uses& p) {
  for (const auto& prop : drama.Enviroments) {
    if (!prop || NoId(prop->id)) continue;
    // One scenery id asks for two pictures: "tree" needs both "tree" and "tree_w" in the scenery
    // folder, and each is looked up on its own.
    const std::string base = std::string(Const::EnviromentsPic) + std::string(prop->id);
    Add(p, base, file + " Enviroments (scenery)");
    // Winter shows the scenery's own winter picture.
    Add(p, base + "_w", file + " Enviroments (scenery in winter)");
  }
  // The id test guards only the emblem, so a tribe without a usable id still has its cards
  // collected.
  for (const auto& party : drama.Parties) {
    if (!party) continue;
    if (!NoId(party->PartyId))
      Add(p, std::string(Const::enemyTexture) + std::string(party->PartyId), file + " Parties (tribe emblems)");
    // A tribe's battle cards show their pictures in the line-up; no scenario gives one today.
    for (const auto& card : party->cards)
      if (card && !NoId(card->id))
        Add(p, std::string(Const::cardTexture) + std::string(card->id), file + " Parties cards (card pictures)");
  }
  for (const auto& hero : drama.heros)
    if (hero && !NoId(hero->HeroId))
      Add(p, std::string(Const::heroTexture) + std::string(hero->HeroId), file + " heros (hero portraits)");
}

bool IsPicturePath(const std::string& value) {
  // rfind with position 0 is a starts-with test: it looks at the first character only, so
  // "MyArt/x" does not match and long strings are not searched.
  return value.rfind("Art/", 0) == 0 || value.rfind(Const::iconPath, 0) == 0;
}

bool PictureResolves(const std::string& path) { return FileUnderRoot(path, {".svg", ".png"}); }

bool ClipResolves(const std::string& path) { return FileUnderRoot(path, {".wav", ".ogg"}); }

void CollectFromTemplate(const std::string& file, const std::string& text, Uses& pictures, Uses& clips,
                         std::vector<std::string>& problems) {
  // The last argument switches exceptions off, so malformed text comes back as a discarded value
  // that can be reported like any other unreadable source.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    problems.push_back(file + ": not a JSON file");
    return;
  }
  Walk(j, file, "", "", "", pictures, clips);
}

Inventory Gather() {
  tribes::RegisterSavedClasses();
  Inventory inv;
  Uses pictures, clips;
  // The template folders: UI panels, map object views, the colour and troop-type table, and the
  // scenario editor's scene and markers.
  std::vector<std::string> templates;
  // The folders are searched with all their subfolders. Were one to lie inside another, its files
  // would be read twice, but Add drops the repeated places.
  for (const char* folder : {Const::uiPanelPath, Const::building2DFolderPath, Const::FbxGo, Const::EditorResPath}) {
    auto files = FilesUnder(folder, ".json", true);
    templates.insert(templates.end(), files.begin(), files.end());
  }
  if (templates.empty()) inv.problems.push_back("no templates found under the resources");
  for (const std::string& file : templates) {
    std::string why;
    auto text = engine::ReadTextChecked(engine::Resources::Root() / file, engine::kMaxTextFileBytes, &why);
    if (!text) {
      inv.problems.push_back(file + ": " + why);
      continue;
    }
    CollectFromTemplate(file, *text, pictures, clips, inv.problems);
  }
  // The order of these calls affects only the order of places within an entry and of the problem
  // lines; the entries themselves come out sorted by path.
  FromTables(pictures, inv.problems);
  FromRewardsAndOffers(pictures, inv.problems);
  FromScenarios(pictures, inv.problems);
  FromDialogues(pictures, inv.problems);
  FromCode(pictures);
  FromSoundCode(clips);
  inv.pictures = Sorted(pictures);
  inv.clips = Sorted(clips);
  return inv;
}

int Print(const Inventory& inventory, std::ostream& out) {
  int missingPictures = 0, missingClips = 0;
  // One loop serves both kinds: the caller passes the resolver for the right extensions and the
  // counter to raise.
  auto list = [&](const std::vector<AssetUse>& uses, bool (*resolves)(const std::string&), int& missing) {
    for (const AssetUse& u : uses) {
      // Files are looked up now, not in Gather, so the inventory holds names only and the result
      // reflects the disk at the moment of printing.
      const bool ok = resolves(u.path);
      if (!ok) ++missing;
      // The state labels, "UNREAD" below included, are padded to eight characters so the paths
      // line up.
      out << (ok ? "ok      " : "MISSING ") << u.path << "  <-";
      for (std::size_t i = 0; i < u.where.size(); ++i) out << (i ? "; " : " ") << u.where[i];
      out << "\n";
    }
  };
  list(inventory.pictures, &PictureResolves, missingPictures);
  list(inventory.clips, &ClipResolves, missingClips);
  for (const std::string& p : inventory.problems) out << "UNREAD  " << p << "\n";
  out << "pictures: " << inventory.pictures.size() << " named, " << missingPictures << " missing; clips: "
      << inventory.clips.size() << " named, " << missingClips << " missing";
  if (!inventory.problems.empty()) out << "; " << inventory.problems.size() << " data files unread";
  out << "\n";
  // Problems count along with missing files: two missing pictures, one missing clip and three
  // problems return 6. Zero therefore means that everything named was found and no problem was
  // recorded.
  return missingPictures + missingClips + static_cast<int>(inventory.problems.size());
}

}  // namespace kiva::art
