// The pixel size a picture file declares, read from its header without decoding it: the PNG header, or
// the width/height (else the viewBox) of an SVG's root element. Sprites use it headless.
#pragma once

#include "runtime/core/math.h"

#include <filesystem>
#include <optional>

namespace rt {

// None when the file cannot be read or declares no positive, finite size.
std::optional<Vec2> ReadPictureSize(const std::filesystem::path& file);

}  // namespace rt
