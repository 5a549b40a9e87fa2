// The steps of a load, without logging or caching: the loader runs them on its worker thread and reports
// on the main thread; the synchronous loads run them in place.
#pragma once

#include "runtime/resources/resource_path.h"
#include "runtime/resources/resource_problem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

template <typename T>
struct LoadOutcome {
  std::optional<T> value;
  std::optional<ResourceProblem> problem;  // set when value is none
};

// The file a resource path names under the current root, trying the kind's extensions in order.
LoadOutcome<std::filesystem::path> ResolveResource(std::string_view path, ResourceKind kind);

// Called with the fraction of the file read so far (0–1).
using ReadProgress = std::function<void(float fraction)>;

// The whole text of a text resource; a leading UTF-8 byte order mark is dropped.
LoadOutcome<std::string> ReadTextResource(std::string_view path, const ReadProgress& progress = {});

// Parses text read for `path`; a failure names the path, the file and the parser's position.
LoadOutcome<nlohmann::json> ParseJsonResource(std::string_view path, std::string_view text);

}  // namespace rt
