// One problem found in a data file (a level, the item catalogue): where it is, as a JSON path
// such as "middleItems[12].id" ("" for the whole document), and what is wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessera {

struct DataProblem {
  std::string path;
  std::string message;

  bool operator==(const DataProblem&) const = default;
};

using DataProblems = std::vector<DataProblem>;

// "FILE: JSON-PATH: message", or "FILE: message" for a problem of the whole document; the loader's
// log lines and `tessera-cli lint` print problems this way.
std::string FormatProblem(std::string_view file, const DataProblem& problem);

}  // namespace Tessera
