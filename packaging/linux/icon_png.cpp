// Build step: the desktop icon at one of its hicolor sizes, drawn from the SVG.
//   icon_png ICON.svg SIZE OUT.png
#include <charconv>
#include <cstdio>
#include <string_view>

#include "runtime/backend/sdl/svg_to_png.h"

int main(int argc, char** argv) {
  int size = 0;
  const std::string_view text = argc == 4 ? argv[2] : "";
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (argc != 4 || error != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
    std::fprintf(stderr, "usage: icon_png ICON.svg SIZE OUT.png (SIZE 1 to 4096)\n");
    return 2;
  }
  return rt::sdl::SvgToPng(argv[1], size, size, argv[3]) ? 0 : 1;
}
