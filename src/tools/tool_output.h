// Output helpers shared by the commands: JSON Lines records and plain-text counts. Records keep their
// members in the order written, "event" first.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "levels/data_problem.h"

namespace Tessera::Tools {

// Writes one JSON object on its own line. Text that is not UTF-8 (a damaged store) shows as U+FFFD
// instead of stopping the output.
void WriteJsonLine(std::ostream& out, const nlohmann::ordered_json& record);

// {"event":"problem","file":…,"path":…,"message":…}: a problem line of `lint --json` and `save import --json`.
nlohmann::ordered_json ProblemRecord(std::string_view file, const DataProblem& problem);

// "1 level", "3 levels".
std::string CountOf(size_t count, std::string_view noun);

// A text as a JSON string literal ("\"a b\""), with U+FFFD for bytes that are not UTF-8 and every
// control character escaped (DEL and U+0080–U+009F too), so that it never drives a terminal.
std::string QuotedText(const std::string& text);

// A store key as plain text shows it: bare as the game writes keys, quoted when it could be misread
// (spaces, quotes, '=', control characters, nothing at all).
std::string DisplayKey(const std::string& key);

}  // namespace Tessera::Tools
