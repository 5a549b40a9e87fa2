#include "tools/tool_output.h"

#include <fmt/format.h>

#include <algorithm>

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
  const std::string quoted = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
  // JSON escapes only the controls below U+0020; DEL and the C1 controls (U+0080–U+009F, where
  // U+009B starts an escape sequence on some terminals) are escaped as well. The text is valid
  // UTF-8 here, so a C1 control is always the two bytes C2 80–9F.
  std::string escaped;
  escaped.reserve(quoted.size());
  for (size_t i = 0; i < quoted.size(); ++i) {
    const auto byte = static_cast<unsigned char>(quoted[i]);
    const auto next = i + 1 < quoted.size() ? static_cast<unsigned char>(quoted[i + 1]) : 0;
    if (byte == 0x7f) {
      escaped += "\\u007f";
    } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
      escaped += fmt::format("\\u{:04x}", next);
      ++i;
    } else {
      escaped += quoted[i];
    }
  }
  return escaped;
}

std::string DisplayKey(const std::string& key) {
  const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7f && c != '"' && c != '=';
  });
  return plain ? key : QuotedText(key);
}

}  // namespace Tessera::Tools
