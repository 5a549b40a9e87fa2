/*
 * Builds the one-line text of a problem, leaving out the path part when it is empty.
 */
#include "levels/data_problem.h"

#include <fmt/format.h>

namespace Tessera {

std::string FormatProblem(std::string_view file, const DataProblem& problem) {
  if (problem.path.empty()) return fmt::format("{}: {}", file, problem.message);
  return fmt::format("{}: {}: {}", file, problem.path, problem.message);
}

}  // namespace Tessera
