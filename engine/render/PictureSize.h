#pragma once
// The size of a picture file without drawing it: what layout needs (an image keeping its
// proportions) on every backend, the headless one included. Reads a few hundred bytes of the
// file's head; never rasterises.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// Width and height in pixels of a PNG (from its header) or an SVG (its root element's width and
// height, else its viewBox, as the rasteriser sizes it). None when the file is missing,
// unreadable, of another kind or gives no positive size.
std::optional<Vec2> PictureFileSize(const std::filesystem::path& file);

// The same for a resource path without extension, looked up as "<path>.svg" before ".png".
std::optional<Vec2> PictureSize(std::string_view path);

}  // namespace engine
