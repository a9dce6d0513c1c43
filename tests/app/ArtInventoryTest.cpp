// The shipped pictures and sounds: every picture and clip the game names has its file (or is
// on the checked-in list of those still to be made), and every SVG is one the game can draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ArtInventory.h"
#include "core/state/DramaData.h"
#include "engine/Resources.h"

#ifdef KIVA_HAVE_SDL
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace {

namespace fs = std::filesystem;
using kiva::art::AssetUse;
using kiva::art::Inventory;

// Paths named by the game whose files are still to be made; the list may only shrink.
const char* kMissingList = KIVA_TEST_DATA_DIR "/app/data/missing_art.txt";

// Reads the missing list, one path per line. Trailing carriage returns and spaces are cut first,
// so a line of spaces counts as empty, and lines starting with # are skipped. Duplicates are kept,
// because the test for repeated entries needs to see them. A file that cannot be opened gives an
// empty list, and each path without a file is then reported as a failure.
std::vector<std::string> ReadMissingList() {
  std::vector<std::string> out;
  std::ifstream in(kMissingList);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    out.push_back(line);
  }
  return out;
}

// Gathers the inventory once for the whole suite, since the tests only read it. The resource root
// is shared state outside the fixture, so the earlier root is remembered and put back at the end.
class ShippedArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The old root is copied before SetRoot replaces it. The caches are cleared and the shipped
    // root is in place before Gather runs, so the inventory is not built from what an earlier root
    // had loaded.
    oldRoot_ = new fs::path(engine::Resources::Root());
    engine::Resources::SetRoot(KIVA_RESOURCES_DIR);
    engine::Resources::ClearCaches();
    inventory_ = new Inventory(kiva::art::Gather());
  }
  static void TearDownTestSuite() {
    // The root is restored from oldRoot_ before that object is deleted, and the caches are emptied
    // so that later suites do not see pictures loaded here.
    engine::Resources::SetRoot(*oldRoot_);
    engine::Resources::ClearCaches();
    delete inventory_;
    delete oldRoot_;
  }
  // Set again before each test, so a root changed during one test does not carry over to the next.
  void SetUp() override { engine::Resources::SetRoot(KIVA_RESOURCES_DIR); }

  // Searches by exact path. The result points into the given vector, so it holds only while that
  // vector is unchanged; null means that nothing names the path.
  static const AssetUse* Find(const std::vector<AssetUse>& uses, const std::string& path) {
    auto it = std::find_if(uses.begin(), uses.end(), [&](const AssetUse& u) { return u.path == path; });
    return it == uses.end() ? nullptr : &*it;
  }

  // Every named path either resolves or is on the missing list, never both.
  static void CheckAgainstList(const std::vector<AssetUse>& uses, bool (*resolves)(const std::string&),
                               const std::set<std::string>& listed) {
    for (const AssetUse& u : uses) {
      const bool ok = resolves(u.path);
      // Exactly one of the two flags may be true. A path with neither fails the first check, and a
      // path with both fails the second, which forces the list to shrink once a file arrives. The
      // message reads where.front(), so a failing entry must have at least one place.
      const bool onList = listed.count(u.path) > 0;
      EXPECT_TRUE(ok || onList) << u.path << " has no file (named by " << u.where.front() << ")";
      EXPECT_FALSE(ok && onList) << u.path << " exists now: take it off " << kMissingList;
    }
  }

  // Both objects belong to the suite: made in SetUpTestSuite, deleted in TearDownTestSuite.
  static Inventory* inventory_;
  static fs::path* oldRoot_;
};

Inventory* ShippedArt::inventory_ = nullptr;
fs::path* ShippedArt::oldRoot_ = nullptr;

// Each kind of source feeds the inventory: a gatherer that silently lost one would let its
// pictures go unchecked.
TEST_F(ShippedArt, GathersFromEveryKindOfSource) {
  // One path with one of the places that must name it. A path may stand in several rows, each
  // checked by itself: "Art/ui/null" has to be named by both StartPage.json and SavesBoxItem.cpp.
  struct Case {
    const char* path;
    const char* namedBy;  // part of one of the places
  };
  const Case cases[] = {
      {"Art/ui/popBg", "PanelPrefabs/PopPanel.json"},
      {"Art/ui/null", "PanelPrefabs/StartPage.json"},
      {"Art/ui/null", "SavesBoxItem.cpp"},
      {"Art/buildings/totem1_lv5_winter", "building2d/buildings/totem1.json"},
      {"Art/ground/winter", "building2d/buildings/house.json"},
      {"Art/HeroTypePic/master", "FBX/color.json"},
      {"Art/goods/coin", "Configs/GoodsConfig GoodsId"},
      {"Art/HeroPic/h113", "Csv/chats/new0.txt"},
      {"Art/HeroPic/h1", "Configs/HeroConfig HeroId"},
      {"Art/SkillPic/w1", "Configs/WeaponConfig WeaponId"},
      {"Art/buffs/激昂", "Configs/WeaponConfig BuffId"},
      {"Art/enemyPic/Party3", "Dramas/drama001 Parties"},
      {"Art/enemyPic/Wild", "Configs/PartyConfig PartyId"},
      {"Art/buildingIcon/bartizan", "Configs/BuildingShopConfig PrefabID"},
      {"Art/books/book1", "Configs/BookConfig GoodsId"},
      {"Art/EnviromentsPic/grass1", "Configs/EnviromentConfig PrefabId"},
      {"Art/systemPic/systemIcon", "core/ui/Pop.cpp"},
      {"icons/uping", "Building2dUi.cpp"},
      {"icons/people", "UtilText.cpp"},
      {"icons/meat", "amount slider"},
      // A chest's good shows its small icon where there is one, else the goods picture.
      {"icons/coin", "Configs/ChestRewardConfig"},
      {"Art/goods/chicken", "Configs/ChestRewardConfig"},
      {"Art/HeroPic/h10", "Configs/ChestRewardConfig"},
      {"Art/SkillPic/w3", "Configs/ChestRewardConfig"},
      {"Art/HeroPic/h2", "Configs/MarketGoodsConfig"},
      {"Art/SkillPic/w1", "Configs/MarketGoodsConfig"},
      {"Art/goods/book3", "Configs/MarketGoodsConfig"},
      {"icons/crossbowman", "troop rows"},
      {"Art/SkillPic/lock", "skill slots"},
  };
  for (const Case& c : cases) {
    const AssetUse* u = Find(inventory_->pictures, c.path);
    // This has to stop the test, because u is dereferenced just below.
    ASSERT_NE(u, nullptr) << c.path << " is not in the inventory";
    // A match on part of one place is enough, so the rows need not spell out object paths or field
    // names.
    const bool named = std::any_of(u->where.begin(), u->where.end(),
                                   [&](const std::string& w) { return w.find(c.namedBy) != std::string::npos; });
    EXPECT_TRUE(named) << c.path << " is not named by " << c.namedBy;
  }
  // Scenery of the scenarios: each prop in its own and its winter picture.
  const auto scenery = std::count_if(inventory_->pictures.begin(), inventory_->pictures.end(), [](const AssetUse& u) {
    // rfind with position 0 is a starts-with test. The size check keeps size() - 2 from wrapping
    // around on a very short path. A path such as "Art/EnviromentsPic/fern1_w" counts only if a
    // place starting with "Dramas/" names it, so props known from the config table alone do not
    // satisfy the check.
    return u.path.rfind("Art/EnviromentsPic/", 0) == 0 && u.path.size() > 2 &&
           u.path.compare(u.path.size() - 2, 2, "_w") == 0 &&
           std::any_of(u.where.begin(), u.where.end(),
                       [](const std::string& w) { return w.rfind("Dramas/", 0) == 0; });
  });
  EXPECT_GT(scenery, 0) << "no scenery of the scenarios in the inventory";
  for (const char* clip : {"Audio/OpenPanel", "Audio/ClosePanel", "Audio/Click", "Audio/Boo", "Audio/gapover",
                           "Audio/finish", "Audio/bullet_go", "Audio/boom", "Audio/skill", "Audio/damage",
                           "Audio/magic_go", "Audio/magic_boom"})
    EXPECT_NE(Find(inventory_->clips, clip), nullptr) << clip;
  // "none" ids of the tables ("0", "false") name no picture.
  for (const char* none : {"Art/buffs/0", "Art/buffs/false", "Art/goods/", "Art/HeroPic/"})
    EXPECT_EQ(Find(inventory_->pictures, none), nullptr) << none;
  // The message is built only on failure, when problems has a first entry to show.
  EXPECT_TRUE(inventory_->problems.empty()) << inventory_->problems.front();
}

TEST_F(ShippedArt, EveryNamedPictureHasAFileOrIsListedMissing) {
  const auto list = ReadMissingList();
  // Building a set drops repeated entries without a word; MissingListNamesOnlyNamedPathsOnce is
  // the test that catches them.
  CheckAgainstList(inventory_->pictures, &kiva::art::PictureResolves, {list.begin(), list.end()});
}

TEST_F(ShippedArt, EveryClipTheCodePlaysHasAFileOrIsListedMissing) {
  const auto list = ReadMissingList();
  // Clips have a resolver of their own but share the one list with the pictures.
  CheckAgainstList(inventory_->clips, &kiva::art::ClipResolves, {list.begin(), list.end()});
}

// The list holds only paths the game names, once each, so it cannot hide a renamed picture.
TEST_F(ShippedArt, MissingListNamesOnlyNamedPathsOnce) {
  std::set<std::string> seen;
  for (const std::string& entry : ReadMissingList()) {
    // The second member of insert's result is false when the entry was already in the set.
    EXPECT_TRUE(seen.insert(entry).second) << entry << " is listed twice";
    // The list mixes both kinds, so an entry is accepted if either half of the inventory names it.
    const bool named = Find(inventory_->pictures, entry) || Find(inventory_->clips, entry);
    EXPECT_TRUE(named) << entry << " is on the missing list but the game no longer names it";
  }
}

// An empty picture field names no path, so the checks above cannot see it: the HUD's season box
// and action-point bar, and the resource bars' icons, must each show a picture of their own.
TEST_F(ShippedArt, TheHudHasAPictureForEverySeasonAndResourceBar) {
  std::ifstream in(fs::path(KIVA_RESOURCES_DIR) / "PanelPrefabs/MainPage.json");
  ASSERT_TRUE(in) << "no HUD template";
  const nlohmann::json page = nlohmann::json::parse(in);
  // Points into page, which must stay alive and unchanged while hud is in use. Should several
  // components have the type MainPage, the last one is taken.
  const nlohmann::json* hud = nullptr;
  for (const auto& c : page.at("components"))
    if (c.value("type", "") == "MainPage") hud = &c;
  ASSERT_NE(hud, nullptr);
  std::set<std::string> seasons;
  for (const char* season : {"spring", "summer", "autumn", "winter"}) {
    // A field that is absent reads as an empty string, so it is treated like one left blank and
    // the failure message shows the empty quotes.
    const std::string picture = hud->value(season, "");
    EXPECT_TRUE(kiva::art::PictureResolves(picture)) << season << ": '" << picture << "'";
    seasons.insert(picture);
  }
  // Equal paths collapse in the set, so four entries prove that the four pictures differ.
  EXPECT_EQ(seasons.size(), 4u) << "two seasons share one picture";

  // The bars' icons, found by name wherever the box sits in the template.
  std::map<std::string, std::string> icons;
  // The lambda calls itself, so it lives in a std::function that it captures by reference. For a
  // bar it looks at the direct children called "icon" and takes the sprite of their Image
  // component; a later match replaces an earlier one. Missing keys read as empty values, so a node
  // without children simply ends the descent.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    const std::string name = node.value("name", "");
    if (name == "CoinBar" || name == "FoodBar" || name == "MaterialBar")
      for (const auto& child : node.value("children", nlohmann::json::array()))
        if (child.value("name", "") == "icon")
          for (const auto& c : child.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Image") icons[name] = c.value("sprite", "");
    for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
  };
  walk(page);
  for (const char* bar : {"CoinBar", "FoodBar", "MaterialBar"}) {
    // count comes before operator[], which would insert an empty entry for a missing bar. Stopping
    // here also means that the comparison after the loop has all three icons to work with.
    ASSERT_TRUE(icons.count(bar)) << bar << " has no icon image";
    EXPECT_TRUE(kiva::art::PictureResolves(icons[bar])) << bar << ": '" << icons[bar] << "'";
  }
  // Two bars sharing an icon would leave fewer than three entries in the set.
  EXPECT_EQ(std::set<std::string>({icons["CoinBar"], icons["FoodBar"], icons["MaterialBar"]}).size(), 3u);
}

// The listing a developer reads: one line per path with its state and places, and a total.
TEST_F(ShippedArt, PrintShowsStateAndPlaces) {
  // A hand-made inventory with one picture that is in the shipped resources, one picture that is
  // not, and one clip that is not. The fixture's root matters here, since "Art/ui/okBtn" has to
  // resolve.
  Inventory small;
  small.pictures = {{"Art/ui/okBtn", {"PanelPrefabs/PopPanel.json PopPanel/okBtn Image.sprite"}},
                    {"Art/ui/noSuchPicture", {"a.json x Image.sprite", "b.json y Image.sprite"}}};
  small.clips = {{"Audio/noSuchClip", {"code"}}};
  std::ostringstream out;
  const int missing = kiva::art::Print(small, out);
  const std::string text = out.str();
  // The result adds up both kinds: one missing picture and one missing clip.
  EXPECT_EQ(missing, 2);
  // "ok" is padded to the eight columns that "MISSING " takes, so the paths line up. Several
  // places for one path are joined by "; ", as the next check shows.
  EXPECT_NE(text.find("ok      Art/ui/okBtn  <- PanelPrefabs/PopPanel.json PopPanel/okBtn Image.sprite\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("MISSING Art/ui/noSuchPicture  <- a.json x Image.sprite; b.json y Image.sprite\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("MISSING Audio/noSuchClip"), std::string::npos) << text;
  // The total line counts pictures and clips apart, with named paths first and the missing ones
  // among them after.
  EXPECT_NE(text.find("pictures: 2 named, 1 missing; clips: 1 named, 1 missing\n"), std::string::npos) << text;
}

// What a template names: picture paths in any field and depth, with the object path and field
// that name them, and clip names of audio sources and playlists.
TEST(ArtTemplates, CollectsPicturePathsAndClipsWithTheirPlaces) {
  // Mixes paths that must be found with strings that must not: the title "Art", the bare word
  // "icon", an empty sprite and a colour. The frames sit in an array inside an array, and the
  // playlist lies outside the components, so both depth and position are covered.
  const std::string json = R"({
    "name": "Root",
    "components": [{"type": "Panel", "bgPic": "Art/ui/popBg", "title": "Art", "child": "icon"}],
    "children": [
      {"name": "okBtn", "components": [{"type": "Image", "sprite": "Art/ui/okBtn"}]},
      {"name": "empty", "components": [{"type": "Image", "sprite": ""}]},
      {"name": "unit", "children": [
        {"name": "body", "components": [
          {"type": "Animator", "states": [{"name": "Idle", "frames": ["Art/units/a0", "Art/units/a1"]}]},
          {"type": "AudioSource", "clip": "Click"}]}]},
      {"name": "hud", "components": [{"type": "Image", "sprite": "icons/coin", "color": "#ffffffff"}]}
    ],
    "sound": {"bgms": ["song1", "song2"]}
  })";
  std::map<std::string, std::vector<std::string>> pictures, clips;
  std::vector<std::string> problems;
  kiva::art::CollectFromTemplate("PanelPrefabs/T.json", json, pictures, clips, problems);
  EXPECT_TRUE(problems.empty());
  // A place is the template file, the object names from the root joined by slashes, then the
  // component type and field. Array elements add their index, as in
  // "Animator.states[0].frames[1]".
  const std::map<std::string, std::string> expectPictures = {
      {"Art/ui/popBg", "PanelPrefabs/T.json Root Panel.bgPic"},
      {"Art/ui/okBtn", "PanelPrefabs/T.json Root/okBtn Image.sprite"},
      {"Art/units/a0", "PanelPrefabs/T.json Root/unit/body Animator.states[0].frames[0]"},
      {"Art/units/a1", "PanelPrefabs/T.json Root/unit/body Animator.states[0].frames[1]"},
      {"icons/coin", "PanelPrefabs/T.json Root/hud Image.sprite"},
  };
  // The sizes are compared as well as the entries, because the loop below would not notice an
  // extra path.
  EXPECT_EQ(pictures.size(), expectPictures.size());
  for (const auto& [path, where] : expectPictures) {
    ASSERT_TRUE(pictures.count(path)) << path;
    EXPECT_EQ(pictures[path], std::vector<std::string>{where}) << path;
  }
  // Clips are written as bare names and collected with the folder in front: "Click" becomes
  // "Audio/Click". The playlist belongs to no component, so its place goes straight from the
  // object name to "sound.bgms[0]".
  const std::map<std::string, std::string> expectClips = {
      {"Audio/Click", "PanelPrefabs/T.json Root/unit/body AudioSource.clip"},
      {"Audio/song1", "PanelPrefabs/T.json Root sound.bgms[0]"},
      {"Audio/song2", "PanelPrefabs/T.json Root sound.bgms[1]"},
  };
  EXPECT_EQ(clips.size(), expectClips.size());
  for (const auto& [path, where] : expectClips) {
    ASSERT_TRUE(clips.count(path)) << path;
    EXPECT_EQ(clips[path], std::vector<std::string>{where}) << path;
  }

  // Text that does not parse must be reported as a single problem that names the file, rather than
  // end the gathering. The same problems vector is reused, which works because it was checked to
  // be empty above.
  kiva::art::CollectFromTemplate("PanelPrefabs/Bad.json", "{ not json", pictures, clips, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("PanelPrefabs/Bad.json"), std::string::npos);
}

// What a scenario names: each scenery prop in its own and its winter picture, each tribe's
// emblem and battle cards, each hero's portrait; empty and "none" ids name nothing.
TEST(ArtScenarios, CollectsSceneryTribesCardsAndHeroes) {
  DramaData drama;
  // Only the first of the three may name pictures: the second has an empty id and the third is
  // null.
  drama.Enviroments = {std::make_shared<EnvironmentPropData>("fern1", Dot{}),
                       std::make_shared<EnvironmentPropData>("", Dot{}), nullptr};
  auto party = std::make_shared<PartyData>("Party2");
  auto card = std::make_shared<CardSkillData>();
  card->id = "c1";
  // This card keeps its default id and must add nothing to the result.
  auto noCard = std::make_shared<CardSkillData>();
  party->cards = {card, noCard};
  // "0" stands for no tribe, so of these three entries only Party2 yields an emblem.
  drama.Parties = {party, std::make_shared<PartyData>("0"), nullptr};
  auto hero = std::make_shared<HeroData>();
  hero->HeroId = "h7";
  drama.heros = {hero, std::make_shared<HeroData>()};

  std::map<std::string, std::vector<std::string>> pictures;
  kiva::art::CollectFromScenario("Dramas/test", drama, pictures);
  // One prop gives two paths, fern1 and fern1_w, while a tribe, a card and a hero give one each.
  // Comparing whole maps makes a surplus path fail just as a missing one does.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"Art/EnviromentsPic/fern1", {"Dramas/test Enviroments (scenery)"}},
      {"Art/EnviromentsPic/fern1_w", {"Dramas/test Enviroments (scenery in winter)"}},
      {"Art/enemyPic/Party2", {"Dramas/test Parties (tribe emblems)"}},
      {"Art/cardPic/c1", {"Dramas/test Parties cards (card pictures)"}},
      {"Art/HeroPic/h7", {"Dramas/test heros (hero portraits)"}},
  };
  EXPECT_EQ(pictures, expected);
}

// SvgSubsetProblem answers with an empty string for a drawing it accepts and with some text for
// one it rejects, so both halves of the test compare with "".
TEST(ArtSvgSubset, AcceptsPlainShapesAndRejectsWhatTheRasteriserLeavesOut) {
  // The shared opening tag already has a viewBox starting at 0 0, so a case built on it is about
  // the element or attribute that is added.
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)";
  // The literal needs its own delimiter: the drawing contains a closing bracket followed by a
  // quote, as in url(#g)", which would end a plain raw string early. It also shows what stays
  // allowed next to the rejected cases: a gradient reference inside the same file, and sizes given
  // as "64px" or a plain "64".
  const std::string good = R"svg(<?xml version="1.0"?>
<!-- a coin -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 64 64" width="64px" height="64">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/></linearGradient>
<radialGradient id="r" xlink:href="#g"/></defs>
<g transform="translate(2 2)"><circle cx="30" cy="30" r="26" fill="url(#g)" stroke="#2b2118"/>
<rect x="1" y="1" width="4" height="4"/><ellipse cx="1" cy="1" rx="1" ry="1"/><polygon points="0,0 1,1 0,1"/>
<polyline points="0,0 1,1"/><path d="M0 0L1 1Z"/><line x1="0" y1="0" x2="1" y2="1"/></g></svg>)svg";
  EXPECT_EQ(kiva::art::SvgSubsetProblem(good), "");

  struct Case {
    const char* what;
    std::string svg;
  };
  // Some features appear twice, as an element and as an attribute, because either form alone must
  // be rejected. The "too big" case puts kMaxSvgBytes characters into the path data, so the markup
  // around them takes the text past the limit.
  const Case bad[] = {
      {"text", head + "<text x=\"1\" y=\"1\">A</text></svg>"},
      {"use", head + "<use href=\"#a\"/></svg>"},
      {"symbol", head + "<symbol id=\"a\"/></svg>"},
      {"style block", head + "<style>rect{fill:red}</style></svg>"},
      {"clipPath element", head + "<clipPath id=\"c\"><rect/></clipPath></svg>"},
      {"clip-path attribute", head + "<rect clip-path=\"url(#c)\"/></svg>"},
      {"mask element", head + "<mask id=\"m\"/></svg>"},
      {"mask attribute", head + "<rect mask=\"url(#m)\"/></svg>"},
      {"filter element", head + "<filter id=\"f\"/></svg>"},
      {"filter attribute", head + "<rect filter=\"url(#f)\"/></svg>"},
      {"embedded image", head + "<image href=\"data:image/png;base64,AAAA\"/></svg>"},
      {"external gradient", head + "<linearGradient xlink:href=\"other.svg#g\"/></svg>"},
      {"external paint", head + "<rect fill=\"url(other.svg#g)\"/></svg>"},
      {"no viewBox", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>"},
      {"viewBox not at 0 0", "<svg viewBox=\"10 0 64 64\"><rect/></svg>"},
      {"size in mm", "<svg viewBox=\"0 0 64 64\" width=\"20mm\"><rect/></svg>"},
      {"not an svg", "<html><body/></html>"},
      {"too big", head + "<path d=\"" + std::string(kiva::art::kMaxSvgBytes, '1') + "\"/></svg>"},
  };
  // Any reason will do; the wording is not checked, and the label tells which case got through.
  for (const Case& c : bad) EXPECT_NE(kiva::art::SvgSubsetProblem(c.svg), "") << c.what;
}

// Every SVG under the resources, the shipped art of every kind: within the subset, and decoded
// by SDL2_image to a picture with something visible on it.
TEST(ShippedSvgs, EveryOneKeepsToTheSubsetAndDecodes) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(KIVA_RESOURCES_DIR))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  // Without this check a wrong folder would pass, since the loop below would have nothing to test.
  ASSERT_FALSE(files.empty()) << "no SVG under " << KIVA_RESOURCES_DIR;
#ifdef KIVA_HAVE_SDL
  // With no flags SDL starts no video or audio subsystem; decoding into memory needs no window.
  ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
  // Whatever SDL or its image loader logs while decoding is a warning about our file.
  struct Logged {
    std::vector<std::string> lines;
    // The previous log function and its data are kept here so that they can be put back after the
    // loop.
    SDL_LogOutputFunction oldFn = nullptr;
    void* oldData = nullptr;
  } logged;
  // The old function is read before it is replaced. SDL keeps the address of logged, which
  // therefore has to live until the function is restored.
  SDL_LogGetOutputFunction(&logged.oldFn, &logged.oldData);
  SDL_LogSetOutputFunction(
      [](void* data, int, SDL_LogPriority, const char* message) {
        // The callback captures nothing, since SDL takes a plain function pointer, and reaches the
        // list through data. A null message is stored as an empty string, because building a
        // std::string from null is undefined.
        static_cast<Logged*>(data)->lines.push_back(message ? message : "");
      },
      &logged);
#endif
  for (const fs::path& file : files) {
    // Binary mode keeps the bytes as they are on disk, without line-end conversion.
    std::ifstream in(file, std::ios::binary);
    // The extra brackets around the first iterator are needed: without them the line would declare
    // a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kiva::art::SvgSubsetProblem(text), "") << file;
#ifdef KIVA_HAVE_SDL
    // The stream reads straight from text's memory and makes no copy, so text has to outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    ASSERT_NE(rw, nullptr);
    // A height of 0 lets SDL_image derive it from the width of 64 and the drawing's proportions.
    // The loader does not close the stream, so it is closed here, before the check that may leave
    // the test.
    SDL_Surface* decoded = IMG_LoadSizedSVG_RW(rw, 64, 0);
    SDL_RWclose(rw);
    ASSERT_NE(decoded, nullptr) << file << ": " << IMG_GetError();
    // A fixed 32-bit format puts alpha in the top byte of each pixel, whatever format the loader
    // returned. The first surface is freed as soon as the copy is made.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(argb, nullptr) << file;
    EXPECT_GT(argb->w, 0) << file;
    EXPECT_GT(argb->h, 0) << file;
    int visible = 0;
    for (int y = 0; y < argb->h; ++y) {
      // Rows are pitch bytes apart, which can be more than the width times four, so the offset is
      // added to a byte pointer before the cast to pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      // Shifting by 24 leaves the alpha: 0x80FFFFFF gives 0x80 and counts, 0x00FFFFFF gives 0 and
      // does not.
      for (int x = 0; x < argb->w; ++x)
        if ((row[x] >> 24) != 0) ++visible;
    }
    SDL_FreeSurface(argb);
    EXPECT_GT(visible, 0) << file << " decodes to a fully transparent picture";
    for (const std::string& line : logged.lines) ADD_FAILURE() << file << " logs while decoding: " << line;
    // Emptied after each file, so a message is charged only to the file that caused it.
    logged.lines.clear();
#endif
  }
#ifdef KIVA_HAVE_SDL
  // SDL must stop using logged before it goes out of scope at the end of the test.
  SDL_LogSetOutputFunction(logged.oldFn, logged.oldData);
  SDL_Quit();
#endif
}

// The whole picture set stays small: it ships inside the game's download.
TEST(ShippedArtSize, WholeSetStaysUnderAFewMegabytes) {
  // 4 * 1024 * 1024 is 4,194,304 bytes; a set of exactly that size still passes.
  constexpr std::uintmax_t kMaxSetBytes = 4u * 1024 * 1024;
  std::uintmax_t total = 0;
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(KIVA_RESOURCES_DIR)) {
    if (!e.is_regular_file()) continue;
    const auto ext = e.path().extension();
    // The match is exact and in lower case. Templates, sounds and other files under the same
    // folder do not count towards the limit.
    if (ext != ".svg" && ext != ".png") continue;
    total += e.file_size();
    ++files;
  }
  // An empty set would meet the limit trivially, so at least one picture must have been counted.
  EXPECT_GT(files, 0u);
  EXPECT_LE(total, kMaxSetBytes) << files << " pictures take " << total << " bytes";
}

}  // namespace
