// Resources by path: "Levels/3" is <root>/Levels/3.json (or .txt, or the bare name), "Sounds/x" a .wav or
// .ogg, "Textures/x" an .svg or .png. Failures are quiet: none, and one log line per distinct problem.
// Paths that would leave the root ("..", absolute) are rejected: they come from level files and templates.
#pragma once

#include "runtime/resources/load_request.h"
#include "runtime/resources/resource_path.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Resources {
 public:
  // The folder paths are relative to (see resource_root.h for the default). Setting it forgets cached
  // resources and reported problems; an empty path goes back to the default.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();

  // The file a path names, trying the kind's extensions in order. Quiet when there is none (a probe);
  // a rejected path is logged.
  static std::optional<std::filesystem::path> Resolve(std::string_view path, ResourceKind kind);
  // As Resolve, but a missing resource is logged too (once per path).
  static std::optional<std::filesystem::path> Find(std::string_view path, ResourceKind kind);

  // The text of a text resource (a leading byte order mark dropped).
  static std::optional<std::string> LoadText(std::string_view path);
  // A text resource parsed as JSON; malformed JSON is logged as an error naming the path and position.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);

  // Loads off the main thread, completing during a later frame of the current App (resource_loader.h).
  [[nodiscard]] static std::shared_ptr<TextRequest> LoadTextAsync(std::string_view path);
  [[nodiscard]] static std::shared_ptr<JsonRequest> LoadJsonAsync(std::string_view path);

  // Forgets loaded texts and documents (files changed on disk) and the problems already reported.
  static void ClearCache();
  // Changes whenever loaded resources are forgotten (SetRoot, ClearCache): what is made from them and
  // kept beyond one App notes it, and makes itself afresh once it differs.
  static uint64_t Generation();
};

}  // namespace rt
