// A sound by its resource path ("Sounds/sound_combo2") and the file found for it. Decoding samples is the
// backend's business: headless runs only need to know the file is there.
#pragma once

#include <filesystem>
#include <string>

namespace rt {

struct AudioClip {
  std::string path;            // the resource path it was asked for by
  std::filesystem::path file;  // .wav or .ogg under the resource root
};

}  // namespace rt
