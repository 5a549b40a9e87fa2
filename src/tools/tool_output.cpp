/*
 * Formats records, counts and quoted text for the commands' output.
 */
#include "tools/tool_output.h"

#include <fmt/format.h>

namespace Tessera::Tools {

using nlohmann::json;

void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& record) {
  // An indent of -1 keeps the record on one line; line breaks inside strings are escaped.
  out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

nlohmann::ordered_json ProblemRecord(std::string_view file, const DataProblem& problem) {
  return {{"event", "problem"}, {"file", file}, {"path", problem.path}, {"message", problem.message}};
}

// Only adds an "s": 0 gives "0 levels", 1 gives "1 level".
std::string CountOf(size_t count, std::string_view noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

std::string QuotedText(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Tessera::Tools
