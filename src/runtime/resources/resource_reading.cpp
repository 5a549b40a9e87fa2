/*
 * Turns a resource path into a file, the file into text, and text into JSON, handing back a value
 * or a problem at each step instead of logging. ReadTextResource resolves the path first and
 * passes on any problem from that; ParseJsonResource works on text that has already been read.
 */
#include "runtime/resources/resource_reading.h"

#include "runtime/resources/resource_root.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace rt {
namespace {

namespace fs = std::filesystem;

// Progress is reported once per chunk, so this also sets its steps: a 160 KiB file reports 0.4,
// 0.8 and 1.0.
constexpr size_t kChunkBytes = 64 * 1024;
// Far above any level, table or template; a bigger file is a mistake, not something to read into memory.
constexpr uintmax_t kMaxTextBytes = 64 * 1024 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

ResourceProblem Problem(LogLevel level, std::string line) { return {level, std::move(line)}; }

}  // namespace

LoadOutcome<fs::path> ResolveResource(std::string_view path, ResourceKind kind) {
  if (!IsInsideRoot(path)) {
    return {std::nullopt, Problem(LogLevel::Error, fmt::format("Resources: rejected \"{}\": resource paths are "
                                                               "relative and stay inside the resource root",
                                                               path))};
  }
  // Taken once, so all extensions are tried under the same root even if another thread changes it
  // meanwhile.
  const fs::path root = ResourceRoot();
  for (std::string_view extension : CandidateExtensions(kind)) {
    fs::path file = root / fmt::format("{}{}", path, extension);
    std::error_code error;
    // With an error_code this does not throw: a file that cannot be examined counts as absent and
    // the next extension is tried.
    if (fs::is_regular_file(file, error)) return {std::move(file), std::nullopt};
  }
  return {std::nullopt, Problem(LogLevel::Warning, fmt::format("Resources: no {} resource \"{}\" under {}",
                                                               ToString(kind), path, root.string()))};
}

LoadOutcome<std::string> ReadTextResource(std::string_view path, const ReadProgress& progress) {
  LoadOutcome<fs::path> file = ResolveResource(path, ResourceKind::Text);
  if (!file.value) return {std::nullopt, std::move(file.problem)};

  std::error_code sizeError;
  const uintmax_t size = fs::file_size(*file.value, sizeError);
  if (!sizeError && size > kMaxTextBytes) {
    return {std::nullopt, Problem(LogLevel::Warning, fmt::format("Resources: \"{}\" ({}) is too large for a text "
                                                                 "resource ({} bytes)",
                                                                 path, file.value->string(), size))};
  }
  std::ifstream in(*file.value, std::ios::binary);
  std::string text;
  if (in && !sizeError) text.reserve(static_cast<size_t>(size));
  while (in) {
    const size_t before = text.size();
    text.resize(before + kChunkBytes);
    in.read(text.data() + before, kChunkBytes);
    // The buffer grew by a full chunk; this cuts it back to the bytes that arrived. A short read
    // also puts the stream in a failed state, which ends the loop.
    text.resize(before + static_cast<size_t>(in.gcount()));
    // The clamp matters when the file has grown since its size was taken.
    if (progress && !sizeError && size > 0) progress(std::min(1.0f, static_cast<float>(text.size()) / size));
  }
  // Only a stream that reached the end has the whole text. A file that failed to open skips the
  // loop without the eof flag and ends up here, while an empty file passes with empty text.
  if (!in.eof()) {
    return {std::nullopt, Problem(LogLevel::Warning, fmt::format("Resources: cannot read \"{}\" ({})", path,
                                                                 file.value->string()))};
  }
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return {std::move(text), std::nullopt};
}

LoadOutcome<nlohmann::json> ParseJsonResource(std::string_view path, std::string_view text) {
  try {
    return {nlohmann::json::parse(text), std::nullopt};
  } catch (const nlohmann::json::exception& error) {
    // Resolved again just to name the file in the message; if it no longer resolves, the resource
    // path stands in.
    const fs::path file = ResolveResource(path, ResourceKind::Text).value.value_or(fs::path(path));
    return {std::nullopt, Problem(LogLevel::Error, fmt::format("Resources: malformed JSON in \"{}\" ({}): {}", path,
                                                               file.string(), error.what()))};
  }
}

}  // namespace rt
