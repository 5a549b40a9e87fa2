#include "tools/tool_output.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tessera::Tools {

using nlohmann::json;

void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& record) {
  out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

nlohmann::ordered_json ProblemRecord(std::string_view file, const DataProblem& problem) {
  return {{"event", "problem"}, {"file", file}, {"path", problem.path}, {"message", problem.message}};
}

std::string CountOf(size_t count, std::string_view noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

std::string QuotedText(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string DisplayKey(const std::string& key) {
  const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7f && c != '"' && c != '=';
  });
  return plain ? key : QuotedText(key);
}

}  // namespace Tessera::Tools
