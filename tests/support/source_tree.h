// The source tree this build was configured from, for tests that read its shipped content or files:
// $TESSERA_SOURCE_DIR when set (CTest sets it), else the tree the build remembers, so a suite run by
// hand from any folder finds it too.
#pragma once

#include <filesystem>

#include "runtime/resources/resource_root.h"

namespace rt::testing {

inline std::filesystem::path ShippedResources() { return DefaultResourceRoot({}); }
inline std::filesystem::path SourceTree() { return ShippedResources().parent_path(); }

}  // namespace rt::testing
