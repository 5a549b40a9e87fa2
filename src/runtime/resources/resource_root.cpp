#include "runtime/resources/resource_root.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace rt {
namespace {

namespace fs = std::filesystem;

struct RootState {
  std::mutex mutex;
  std::optional<fs::path> root;  // set, or found on first use
};

RootState& State() {
  static RootState state;
  return state;
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

// A checkout is recognised by its build script beside resources/, so a stray "resources" folder higher up
// (a home directory's, say) is not taken for ours.
std::optional<fs::path> SourceTreeAbove(const fs::path& folder) {
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    std::error_code error;
    if (IsFolder(at / "resources") && fs::is_regular_file(at / "CMakeLists.txt", error)) return at / "resources";
    if (at == at.root_path()) break;
  }
  return std::nullopt;
}

// The source tree's resources as the build saw them; moved or removed trees are passed over.
fs::path ConfiguredSourceResources() {
#ifdef TESSERA_SOURCE_RESOURCES
  return TESSERA_SOURCE_RESOURCES;
#else
  return {};
#endif
}

}  // namespace

fs::path DefaultResourceRoot(const fs::path& programFolder) {
  if (!programFolder.empty()) {
    const fs::path installed = programFolder.parent_path() / "share" / "tessera";
    if (IsFolder(installed)) return installed.lexically_normal();
    if (IsFolder(programFolder / "resources")) return programFolder / "resources";
  }
  if (const char* source = std::getenv("TESSERA_SOURCE_DIR"); source != nullptr && *source != '\0') {
    if (IsFolder(fs::path(source) / "resources")) return fs::path(source) / "resources";
  }
  if (const fs::path configured = ConfiguredSourceResources(); !configured.empty() && IsFolder(configured)) {
    return configured;
  }
  if (!programFolder.empty()) {
    if (std::optional<fs::path> tree = SourceTreeAbove(programFolder)) return *tree;
  }
  std::error_code error;
  return (programFolder.empty() ? fs::current_path(error) : programFolder) / "resources";
}

void SetResourceRoot(fs::path root) {
  RootState& state = State();
  std::lock_guard lock(state.mutex);
  if (root.empty()) {
    state.root.reset();
  } else {
    std::error_code error;
    fs::path absolute = fs::absolute(root, error);
    state.root = error ? root : absolute;
  }
}

fs::path ResourceRoot() {
  RootState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.root) state.root = DefaultResourceRoot(ExecutableFolder());
  return *state.root;
}

}  // namespace rt
