// The game's own data files in the resources (the item catalogue, the item configuration, the
// preload list) are read the same way: parsed, their records taken out, and kept only when whole.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "levels/data_problem.h"
#include "levels/json_fields.h"
#include "runtime/log/debug.h"

namespace Tessera {

// The records `read` takes out of the JSON text of `file`, or nothing when the text has a problem:
// then every problem is logged at `level` under the file's name.
template <typename Records>
std::optional<Records> ReadDataFile(std::string_view file, std::string_view text,
                                    Records (*read)(const nlohmann::json&, DataProblems&), rt::LogLevel level) {
  DataProblems problems;
  std::optional<Records> records;
  if (const auto document = ParseJsonText(text, problems)) records = read(*document, problems);
  if (problems.empty()) return records;
  for (const auto& problem : problems) rt::Debug::Write(level, FormatProblem(file, problem));
  return std::nullopt;
}

}  // namespace Tessera
