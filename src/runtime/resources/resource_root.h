// The folder that resource paths are relative to. Process-wide: the loader's worker thread reads it too.
#pragma once

#include <filesystem>

namespace rt {

// Sets the root (the programs' --resources option, tests). An empty path goes back to the default.
void SetResourceRoot(std::filesystem::path root);

// The root set, else the default, found once: "resources" next to the executable (a shipped build),
// else $TESSERA_SOURCE_DIR/resources, else the resources/ of a source tree that holds the executable
// (a build folder inside the checkout). Thread-safe.
std::filesystem::path ResourceRoot();

}  // namespace rt
