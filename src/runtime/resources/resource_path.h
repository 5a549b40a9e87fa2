// Resource paths: "Levels/3", "Sounds/sound_combo2", "Textures/magic_hammer". They come from level files and
// templates, so they are checked before they touch the filesystem.
#pragma once

#include <span>
#include <string_view>

namespace rt {

// What a path names; each kind has its own file extensions, tried in order.
enum class ResourceKind {
  Text,    // text, JSON, templates: .json, .txt
  Sprite,  // .svg, .png
  Sound,   // .wav, .ogg
};

std::string_view ToString(ResourceKind kind);

// Extensions tried for a kind, in order; the last one is "" (the path as written, for paths that carry
// their own extension).
std::span<const std::string_view> CandidateExtensions(ResourceKind kind);

// True when the path stays inside the resource root: relative, not empty, no ".." part, no backslash
// (read as a separator on other platforms) and no NUL.
bool IsInsideRoot(std::string_view path);

}  // namespace rt
