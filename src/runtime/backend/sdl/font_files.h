// Where the font files are. A label names a font resource ("Fonts/Comfortaa-Bold" → a .ttf or .otf under
// the resource root); an empty name is the game's default font: the resource "Fonts/default" when the
// game ships one (Android does), else the first of a list of free fonts from the system's packages.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rt::sdl {

// The font file of a resource path; none when there is no such file or the path leaves the root.
std::optional<std::filesystem::path> FindFontResource(std::string_view path);

// The default font file; none when neither the resource nor any of the system fonts exists.
std::optional<std::filesystem::path> DefaultFontFile();

}  // namespace rt::sdl
