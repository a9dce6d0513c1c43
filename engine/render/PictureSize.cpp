#include "engine/render/PictureSize.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"

namespace engine {
namespace {

// The root element sits at the head of any SVG we ship; an XML declaration, a doctype or a
// comment may come first. Looking no further keeps a huge file from being read for its size.
constexpr std::streamsize kHeadBytes = 8192;

std::string readHead(const std::filesystem::path& file, std::streamsize n) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string head(static_cast<size_t>(n), '\0');
  in.read(head.data(), n);
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

std::optional<Vec2> pngSize(const std::string& h) {
  // The signature, then the IHDR chunk with width and height big-endian at 16 and 20.
  if (h.size() < 24 || static_cast<unsigned char>(h[0]) != 0x89 || h.compare(1, 3, "PNG") != 0 ||
      h.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  auto be = [&](size_t at) {
    return static_cast<float>((static_cast<unsigned>(static_cast<unsigned char>(h[at])) << 24) |
                              (static_cast<unsigned>(static_cast<unsigned char>(h[at + 1])) << 16) |
                              (static_cast<unsigned>(static_cast<unsigned char>(h[at + 2])) << 8) |
                              static_cast<unsigned>(static_cast<unsigned char>(h[at + 3])));
  };
  const Vec2 size{be(16), be(20)};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

// A length in user units: a plain number or one in px. Percentages and other units give
// none, so the viewBox decides, as a length we cannot place would.
std::optional<float> length(const std::string& v) {
  const char* begin = v.c_str();
  char* end = nullptr;
  const float n = std::strtof(begin, &end);
  if (end == begin) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  if (!unit.empty() && unit != "px") return std::nullopt;
  if (!(n > 0)) return std::nullopt;
  return n;
}

std::optional<Vec2> svgSize(const std::string& h) {
  // Find the root element's start tag: "<svg" followed by a space or the tag's end.
  size_t at = 0;
  for (;;) {
    at = h.find("<svg", at);
    if (at == std::string::npos || at + 4 >= h.size()) return std::nullopt;
    const char next = h[at + 4];
    if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
    at += 4;
  }
  size_t i = at + 4;
  std::optional<float> width, height, viewW, viewH;
  while (i < h.size()) {
    while (i < h.size() && std::isspace(static_cast<unsigned char>(h[i]))) ++i;
    if (i >= h.size()) return std::nullopt;  // the tag runs past the head
    if (h[i] == '>' || h[i] == '/') break;
    const size_t nameStart = i;
    while (i < h.size() && h[i] != '=' && h[i] != '>' && !std::isspace(static_cast<unsigned char>(h[i]))) ++i;
    const std::string name = h.substr(nameStart, i - nameStart);
    while (i < h.size() && std::isspace(static_cast<unsigned char>(h[i]))) ++i;
    if (i >= h.size() || h[i] != '=') continue;  // an attribute without a value
    ++i;
    while (i < h.size() && std::isspace(static_cast<unsigned char>(h[i]))) ++i;
    if (i >= h.size() || (h[i] != '"' && h[i] != '\'')) return std::nullopt;
    const char quote = h[i++];
    const size_t close = h.find(quote, i);
    if (close == std::string::npos) return std::nullopt;
    const std::string value = h.substr(i, close - i);
    i = close + 1;
    if (name == "width") {
      width = length(value);
    } else if (name == "height") {
      height = length(value);
    } else if (name == "viewBox") {
      std::string list = value;
      for (char& c : list)
        if (c == ',') c = ' ';
      const char* p = list.c_str();
      float f[4];
      int n = 0;
      for (; n < 4; ++n) {
        char* end = nullptr;
        f[n] = std::strtof(p, &end);
        if (end == p) break;
        p = end;
      }
      if (n == 4 && f[2] > 0 && f[3] > 0) {
        viewW = f[2];
        viewH = f[3];
      }
    }
  }
  // Each side from its own attribute, else from the viewBox.
  const std::optional<float> w = width ? width : viewW, hgt = height ? height : viewH;
  if (!w || !hgt) return std::nullopt;
  return Vec2{*w, *hgt};
}

}  // namespace

std::optional<Vec2> PictureFileSize(const std::filesystem::path& file) {
  const std::string head = readHead(file, kHeadBytes);
  if (head.empty()) return std::nullopt;
  if (auto png = pngSize(head)) return png;
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".svg") return svgSize(head);
  return std::nullopt;
}

std::optional<Vec2> PictureSize(std::string_view path) {
  if (auto file = Resources::Find(path, {".svg", ".png"})) return PictureFileSize(*file);
  return std::nullopt;
}

}  // namespace engine
