// Draws an SVG file at a given size into a PNG file (the desktop icon's sizes are made this way).
#pragma once

#include <filesystem>

namespace rt::sdl {

// `width` x `height` pixels; false, with a log line, when the SVG cannot be read or the PNG written.
bool SvgToPng(const std::filesystem::path& svg, int width, int height, const std::filesystem::path& png);

}  // namespace rt::sdl
