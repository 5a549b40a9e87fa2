/*
 * Looks for a font on disk by testing candidate paths in order and returning the first that is a
 * regular file. DefaultFontFile goes through FindFontResource before it falls back to the system
 * list. Results are not cached, so each call asks the file system again.
 */
#include "runtime/backend/sdl/font_files.h"

#include "runtime/resources/resource_path.h"
#include "runtime/resources/resources.h"

#include <array>
#include <string>
#include <system_error>

namespace rt::sdl {

namespace {

// Rounded, friendly faces first; DejaVu comes with every Debian desktop.
constexpr std::array<std::string_view, 7> kSystemFonts = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dosis/Dosis-Bold.ttf",
    "/usr/share/fonts/truetype/cabin/Cabin-Bold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// With the error_code overload, a missing or unreachable path gives false instead of an exception.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> FindFontResource(std::string_view path) {
  // Must come before the join: appending an absolute path with `/` would replace the root.
  if (!IsInsideRoot(path)) return std::nullopt;
  const std::filesystem::path base = Resources::Root() / std::string(path);
  for (const char* extension : {".ttf", ".otf", ""}) {
    std::filesystem::path candidate = base;
    // += adds to the file name, so a dot already in it survives, which replace_extension would not
    // allow.
    candidate += extension;
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> DefaultFontFile() {
  if (auto shipped = FindFontResource("Fonts/default")) return shipped;
  for (const std::string_view file : kSystemFonts) {
    if (IsFile(std::filesystem::path(file))) return std::filesystem::path(file);
  }
  return std::nullopt;
}

}  // namespace rt::sdl
