// Whole-file reads and writes for the tools: a level or save document named on the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Tools {

struct TextFile {
  std::optional<std::string> text;  // the contents, a leading UTF-8 byte order mark dropped
  std::string error;                // why it could not be read, when text is none
};

// A bigger file is a mistake, not a level, a save or a script.
inline constexpr uintmax_t kLargestTextFile = 64 * 1024 * 1024;

// Reads a regular file of at most kLargestTextFile bytes.
TextFile ReadTextFile(const std::filesystem::path& path);

// Replaces `path` with `text` as a whole: written beside it under a temporary name, then renamed, so a
// failed write leaves any previous file untouched. A path that is a symbolic link or anything but a
// regular file is refused and left as it is. Empty on success, else why it failed.
std::string WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace Tessera::Tools
