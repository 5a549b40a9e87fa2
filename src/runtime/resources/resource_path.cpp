/*
 * Picks the file extensions to try for a resource kind and checks, from the characters of a path
 * alone, that it stays inside the root.
 */
#include "runtime/resources/resource_path.h"

#include <array>

namespace rt {
namespace {

constexpr std::array<std::string_view, 3> kTextExtensions{".json", ".txt", ""};
constexpr std::array<std::string_view, 3> kSpriteExtensions{".svg", ".png", ""};
constexpr std::array<std::string_view, 3> kSoundExtensions{".wav", ".ogg", ""};

}  // namespace

std::string_view ToString(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return "text";
    case ResourceKind::Sprite: return "sprite";
    case ResourceKind::Sound: return "sound";
  }
  return "text";
}

std::span<const std::string_view> CandidateExtensions(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return kTextExtensions;
    case ResourceKind::Sprite: return kSpriteExtensions;
    case ResourceKind::Sound: return kSoundExtensions;
  }
  return kTextExtensions;
}

bool IsInsideRoot(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    // With no slash left, end is the size, so start becomes size + 1 and the loop stops after this
    // part.
    if (end == std::string_view::npos) end = path.size();
    // Compares whole parts: "a/../b" is refused for its middle part, while "a..b" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace rt
