/*
 * Reads a whole file into memory, or replaces one as a whole, and reports file errors as text.
 * Reading checks the kind and size of the file before opening it, then strips a leading byte order
 * mark. Writing fills, flushes and closes a temporary file, and only then renames it over the
 * target.
 */
#include "tools/text_file.h"

#include <fcntl.h>   // open flags for the temporary file
#include <unistd.h>  // write, fsync, close

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Tessera::Tools {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

TextFile Failure(std::string error) { return TextFile{std::nullopt, std::move(error)}; }

std::string ErrnoText() { return std::strerror(errno); }

// Writes everything or says why not; short writes are retried.
bool WriteAll(int fd, std::string_view text) {
  // Each pass drops what was written: if 4 of 10 bytes go out, the next call starts at byte 4 with
  // 6 left. Empty text succeeds without a call.
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    // Must precede the next test, which takes any negative result as a failure.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

TextFile ReadTextFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // Tested before `error`, which may be set for a missing file too and would then give the
  // system's wording.
  if (status.type() == fs::file_type::not_found) return Failure("no such file");
  if (error) return Failure(error.message());
  if (fs::is_directory(status)) return Failure("it is a folder, not a file");
  if (!fs::is_regular_file(status)) return Failure("it is not a regular file");
  const uintmax_t size = fs::file_size(path, error);
  // The limit is inclusive: 67108864 bytes pass, one more is refused. If the size query fails, the
  // read goes ahead.
  if (!error && size > kLargestTextFile) return Failure("it is too large (" + std::to_string(size) + " bytes)");

  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure(ErrnoText());
  std::ostringstream contents;
  contents << in.rdbuf();
  // An empty file sets the fail bit on `contents`, not the bad bit on `in`, so it reads as empty
  // text.
  if (in.bad()) return Failure("read error");
  std::string text = std::move(contents).str();
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return TextFile{std::move(text), {}};
}

std::string WriteTextFile(const fs::path& path, std::string_view text) {
  // Renaming over a link or a device would replace it by a regular file, not write where it points.
  std::error_code statusError;
  const fs::file_status existing = fs::symlink_status(path, statusError);
  if (fs::is_symlink(existing)) return path.string() + " is a symbolic link; name the file it points to";
  if (fs::exists(existing) && !fs::is_regular_file(existing)) return path.string() + " is not a regular file";
  // mkstemp's mode (owner only) is kept: a save document holds the player's purchases.
  std::string temporary = path.string() + ".XXXXXX";
  // Replaces the X's in place, so `temporary` holds the real name from here on.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return "cannot create " + temporary + ": " + ErrnoText();
  // Flushed before the rename, so that the target's name doesn't come to point at data not yet on
  // disk.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Taken before close, which can overwrite errno.
  const std::string writeError = written ? std::string() : ErrnoText();
  const bool closed = ::close(fd) == 0;
  std::error_code error;
  if (!written || !closed) {
    fs::remove(temporary, error);
    return "cannot write " + temporary + ": " + (written ? ErrnoText() : writeError);
  }
  fs::rename(temporary, path, error);
  if (error) {
    // A separate code keeps the rename's error for the message below.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return "cannot replace " + path.string() + ": " + error.message();
  }
  return {};
}

}  // namespace Tessera::Tools
