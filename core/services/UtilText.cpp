// Util's message, picture, palette and number-text helpers.
#include <charconv>
#include <cmath>
#include <string>

#include "core/rules/HeroType.h"
#include "core/services/ColorConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/Util.h"
#include "core/ui/PanelBase.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

engine::Hook<void(engine::GameObject*, const std::string&, std::function<void()>)> Util::GapInitHook{
    "Util.GapInitHook"};

namespace {
constexpr const char* kPanelPath = "PanelPrefabs/";
// Every tribe's reporter picture.
constexpr const char* kReporter = "cm";
}  // namespace

// Returns quietly when the screen can't be created. A screen without a PanelBase is only logged:
// it stays open with no text set.
void Util::TitlePop(const std::string& str) {
  const std::string path = std::string(kPanelPath) + "pop";
  engine::GameObject* go = UIManager::CreateScreen(path);
  if (!go) return;
  if (auto* tip = go->GetComponent<PanelBase>()) {
    tip->Init(str);
  } else {
    DevelopHelper::LogError("the template pop carries no tip");
  }
}

PopData Util::GetReporterPopData(const std::string& content, bool isTip, const std::string& title) {
  return PopData(isTip, title, content, kReporter, PopType::hero, nullptr, "了解", "不", nullptr);
}

void Util::LoadGap(const std::string& sName, std::function<void()> beforeLoad) {
  engine::GameObject* screen = nullptr;
  // The screen is created only when a hook is there to drive it. Without a hook, or when creation
  // gives null, control falls through to the direct switch below.
  if (GapInitHook) screen = UIManager::CreateScreen(std::string(kPanelPath) + "Gap");
  if (screen) {
    // `beforeLoad` is moved from on this path alone, so the fallback below still holds the action
    // intact.
    GapInitHook(screen, sName, std::move(beforeLoad));
    return;
  }
  // No loading screen yet: run the action and switch scenes without one.
  if (!GapInitHook) GapInitHook.NoteMissing();
  DevelopHelper::LogError("no scene loader (PanelPrefabs/Gap and Util::GapInitHook): switching to " + sName +
                          " at once");
  // Runs before LoadScene so the new scene starts with its effects in place; the test matters
  // because calling an empty std::function throws.
  if (beforeLoad) beforeLoad();
  engine::World::LoadScene(sName);
}

std::string Util::Fill(std::string format, std::initializer_list<std::string> values) {
  int index = 0;
  for (const std::string& value : values) {
    const std::string key = "{" + std::to_string(index++) + "}";
    // The search resumes behind the text just inserted, so a value holding its own key, such as
    // "{0}" passed first, can't be replaced forever.
    for (std::size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + value.size()))
      format.replace(at, key.size(), value);
  }
  return format;
}

std::string Util::GetNumStr(int num) {
  // Negative numbers take this branch too, however large. From 10000 up, integer division cuts the
  // decimal: 12999 gives 1 and 2999 / 1000 = 2, so "1.2万", and 10000 gives "1.0万".
  if (num < 10000) return std::to_string(num);
  return std::to_string(num / 10000) + "." + std::to_string((num % 10000) / 1000) + "万";
}

std::string Util::FloatText(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // Without a format argument to_chars picks the shorter notation, so 1e20f becomes "1e+20". It
  // writes no terminating zero, hence the string built from the range buf to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return std::to_string(v);
  return std::string(buf, end);
}

std::string Util::GetSingleRewardTexture(const std::string& id, int kind) {
  switch (kind) {
    case 0: {
      // Goods prefer a picture under "icons/" and fall back to the "Art/goods/" folder that kind 3
      // uses directly.
      const std::string icon = "icons/" + id;
      return engine::PictureExists(icon) ? icon : "Art/goods/" + id;
    }
    case 1: return "Art/HeroPic/" + id;
    case 2: return "Art/SkillPic/" + id;
    case 3: return "Art/goods/" + id;
    case 4: return "Art/cardPic/" + id;
    default: return "";
  }
}

engine::Color Util::GetColor(const std::string& id) {
  ColorConfig palette;
  // A palette that fails to load yields black, which callers can't tell from an entry that is
  // black.
  if (!ColorConfig::LoadPalette(palette)) return engine::Color::Black();
  return palette.Get(id);
}

std::string Util::GetHeroTypeImg(const std::string& id) {
  ColorConfig palette;
  if (!ColorConfig::LoadPalette(palette)) return "";
  return palette.GetImg(id);
}

std::string Util::GetHeroTypeName(HeroType tp) {
  // The shown names don't all translate the enumerators: mauler reads as shield troops and master
  // as a sorcerer.
  switch (tp) {
    case HeroType::infantry: return "步兵";
    case HeroType::mauler: return "盾兵";
    case HeroType::cavalryman: return "骑兵";
    case HeroType::assassin: return "刺客";
    case HeroType::bowman: return "弓兵";
    case HeroType::crossbowman: return "弩兵";
    case HeroType::artillery: return "炮兵";
    case HeroType::master: return "巫师";
    default: return "";
  }
}

int Util::GetTribeBetweenWeek(const std::string&, const std::string&) { return 1; }
