// Every vector picture shipped under resources/ goes through SDL2_image's rasteriser cleanly:
// no error or log line, a picture of the size its header promises, something actually drawn,
// and only elements the rasteriser draws (it skips the others without a word).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/render/PictureSize.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shippedSvgs() {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(KIVA_RESOURCES_DIR))
    if (e.is_regular_file() && e.path().extension() == ".svg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string>& sdlLog() {
  static std::vector<std::string> lines;
  return lines;
}

void captureLog(void*, int category, SDL_LogPriority priority, const char* message) {
  sdlLog().push_back(std::to_string(category) + "/" + std::to_string(priority) + ": " + message);
}

TEST(ShippedArt, EverySvgRasterisesWithoutAnErrorOrWarning) {
  const std::vector<fs::path> files = shippedSvgs();
  ASSERT_FALSE(files.empty()) << "no SVG under " << KIVA_RESOURCES_DIR;
  // What the rasteriser draws; anything else (text, use, style sheets, filters...) it drops.
  const std::set<std::string> drawn = {"svg",      "g",       "path",    "rect",           "circle",
                                       "ellipse",  "line",    "polyline", "polygon",       "defs",
                                       "linearGradient", "radialGradient", "stop"};
  const std::regex element("<([A-Za-z][A-Za-z0-9:_-]*)");

  SDL_LogOutputFunction oldOut = nullptr;
  void* oldData = nullptr;
  SDL_LogGetOutputFunction(&oldOut, &oldData);
  SDL_LogSetOutputFunction(captureLog, nullptr);
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);

  for (const fs::path& file : files) {
    const std::string rel = fs::relative(file, KIVA_RESOURCES_DIR).generic_string();
    SCOPED_TRACE(rel);
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());

    for (auto it = std::sregex_iterator(text.begin(), text.end(), element); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(drawn.count((*it)[1].str())) << "<" << (*it)[1].str() << "> is not drawn by the rasteriser";

    const auto size = engine::PictureFileSize(file);
    ASSERT_TRUE(size.has_value()) << "no width, height or viewBox";

    sdlLog().clear();
    SDL_ClearError();
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    ASSERT_NE(rw, nullptr);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 64, 64);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_STREQ(SDL_GetError(), "");
    EXPECT_TRUE(sdlLog().empty()) << sdlLog().front();

    // The longer side takes the size asked for and the header's proportions hold.
    EXPECT_EQ(std::max(s->w, s->h), 64);
    // (The shorter side is rounded up to whole pixels.)
    const float ratio = size->x / size->y;
    EXPECT_NEAR(static_cast<float>(s->w) / static_cast<float>(s->h), ratio,
                ratio / static_cast<float>(std::min(s->w, s->h)) + 0.01f);
    // Something is drawn, not an empty sheet (an overlay such as the cracks covers little).
    const int opaque = kivatest::CountPixels(s, {0, 0, s->w, s->h}, [](kivatest::Rgba p) { return p.a > 128; });
    EXPECT_GT(opaque, s->w * s->h / 100);
    SDL_FreeSurface(s);
  }
  SDL_LogSetOutputFunction(oldOut, oldData);
  SDL_LogResetPriorities();
}

}  // namespace
