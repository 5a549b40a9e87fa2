/*
 * Saves a replay in a folder under a name made of time and level, then deletes recordings beyond
 * the number to keep. Filesystem calls report through an error code, and KeepReplay returns an
 * empty string on success or else a message. Each regular .json file in the folder counts as a
 * recording, so other .json files there can be deleted too.
 */
#include "session/replay_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace Tessera {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> RecordingsIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // A ".json.partial" file has the extension ".partial" and is not counted.
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") found.push_back(entry.path());
  }
  // The names start with the time, so their order is the order they were made in.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::string KeepReplay(const fs::path& folder, const Replay& replay, const rt::LocalDateTime& when) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return fmt::format("cannot make {}: {}", folder.string(), error.message());
  const std::string stem = fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}-level{}", when.year, when.month, when.day,
                                       when.hour, when.minute, when.second, replay.level);
  fs::path file = folder / (stem + ".json");
  // A second level 3 game in the same second gets a name ending in "-level3-2.json".
  for (int again = 2; fs::exists(file, error); ++again) file = folder / fmt::format("{}-{}.json", stem, again);

  // Written beside its place and renamed, so that a kill mid-write leaves no half recording.
  const fs::path partial = fs::path(file).concat(".partial");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << WriteReplay(replay).dump(1) << '\n';
    if (!out.flush()) {
      fs::remove(partial, error);
      return fmt::format("cannot write {}", partial.string());
    }
  }
  fs::rename(partial, file, error);
  if (error) {
    // Copied out first, because the remove below overwrites `error`.
    const std::string reason = error.message();
    fs::remove(partial, error);
    return fmt::format("cannot write {}: {}", file.string(), reason);
  }
  std::vector<fs::path> kept = RecordingsIn(folder);
  // Adding on the left avoids an unsigned wrap when there are few files. Were 50 kept, 52 files
  // would lose indexes 0 and 1.
  for (size_t index = 0; index + kReplaysKept < kept.size(); ++index) fs::remove(kept[index], error);
  return {};
}

}  // namespace Tessera
