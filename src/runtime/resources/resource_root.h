// The folder that resource paths are relative to. Process-wide: the loader's worker thread reads it too.
#pragma once

#include <filesystem>

namespace rt {

// Sets the root (the programs' --resources option, tests). An empty path goes back to the default.
void SetResourceRoot(std::filesystem::path root);

// The root set, else the default for the running program (DefaultResourceRoot), found once.
// Thread-safe.
std::filesystem::path ResourceRoot();

// Where a program in `programFolder` finds its content, first match wins: ../share/tessera (an
// installed program), resources/ beside it (a shipped folder), $TESSERA_SOURCE_DIR/resources, the
// source tree the build was configured from, the resources/ of a checkout above the program. With
// none, programFolder/resources, so the failing loads name a sensible place.
std::filesystem::path DefaultResourceRoot(const std::filesystem::path& programFolder);

}  // namespace rt
