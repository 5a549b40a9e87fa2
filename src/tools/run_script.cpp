#include "tools/run_script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "tools/tool_output.h"

namespace Tessera::Tools {
namespace {

// A word of the script as an error shows it: quoted, with control bytes escaped and bytes that are
// not UTF-8 replaced, so that nothing raw reaches the terminal.
std::string Quoted(std::string_view word) { return QuotedText(std::string(word)); }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const size_t end = line.find_first_of(" \t", start);
    words.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    at = end == std::string_view::npos ? line.size() : end;
  }
  return words;
}

// A coordinate: digits only, within int32.
std::optional<int32_t> Coordinate(std::string_view word) {
  if (word.empty() || word.front() < '0' || word.front() > '9') return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<double> Seconds(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

struct Shape {
  std::string_view verb;
  ScriptVerb kind;
  size_t arguments;
  std::string_view usage;
};

constexpr Shape kShapes[] = {
    {"swap", ScriptVerb::Swap, 4, "swap R1 C1 R2 C2"},
    {"drag", ScriptVerb::Drag, 4, "drag R1 C1 R2 C2"},
    {"tap", ScriptVerb::Tap, 2, "tap R C"},
    {"booster", ScriptVerb::Booster, 3, "booster hammer|cross|colorful R C"},
    {"wait", ScriptVerb::Wait, 1, "wait SECONDS"},
    {"settle", ScriptVerb::Settle, 0, "settle"},
    {"continue", ScriptVerb::Continue, 0, "continue"},
    {"dump", ScriptVerb::Dump, 0, "dump"},
};

std::optional<PropType> BoosterNamed(std::string_view name) {
  if (name == "hammer") return PropType::HAMMER;
  if (name == "cross") return PropType::CROSS;
  if (name == "colorful") return PropType::COLORFUL;
  return std::nullopt;
}

// Reads `words[first]`, `words[first + 1]` as a cell; an error text when either is not a coordinate.
std::string ReadCell(const std::vector<std::string_view>& words, size_t first, BoardCell& cell) {
  for (size_t i = first; i < first + 2; ++i) {
    if (!Coordinate(words[i])) {
      return fmt::format("expected a row or column number (0 or more), found {}", Quoted(words[i]));
    }
  }
  cell = BoardCell{*Coordinate(words[first]), *Coordinate(words[first + 1])};
  return {};
}

// One line without its comment; an error text, or empty with `command` filled in.
std::string ParseLine(const std::vector<std::string_view>& words, ScriptCommand& command) {
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes) {
    if (candidate.verb == words.front()) shape = &candidate;
  }
  if (shape == nullptr) {
    return fmt::format("unknown command {} (swap, drag, tap, booster, wait, settle, continue, dump)",
                       Quoted(words.front()));
  }
  const size_t found = words.size() - 1;
  if (found != shape->arguments) {
    return fmt::format("{} takes {} {}, found {} (write: {})", shape->verb, shape->arguments,
                       shape->arguments == 1 ? "argument" : "arguments", found, shape->usage);
  }
  command.verb = shape->kind;
  switch (shape->kind) {
    case ScriptVerb::Swap:
    case ScriptVerb::Drag: {
      std::string error = ReadCell(words, 1, command.from);
      return error.empty() ? ReadCell(words, 3, command.to) : error;
    }
    case ScriptVerb::Tap:
      return ReadCell(words, 1, command.from);
    case ScriptVerb::Booster: {
      const auto booster = BoosterNamed(words[1]);
      if (!booster) return fmt::format("unknown booster {} (hammer, cross, colorful)", Quoted(words[1]));
      command.booster = *booster;
      return ReadCell(words, 2, command.from);
    }
    case ScriptVerb::Wait: {
      const auto seconds = Seconds(words[1]);
      if (!seconds) return fmt::format("expected seconds (a number, 0 or more), found {}", Quoted(words[1]));
      command.seconds = *seconds;
      return {};
    }
    case ScriptVerb::Settle:
    case ScriptVerb::Continue:
    case ScriptVerb::Dump:
      return {};
  }
  return {};
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  int32_t number = 0;
  while (!text.empty() || number == 0) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kLongestLine) {
      script.errors.push_back(ScriptError{
          number, fmt::format("the line is {} bytes long; a line holds at most {}", line.size(), kLongestLine)});
      continue;
    }
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    ScriptCommand command;
    command.line = number;
    std::string error = ParseLine(words, command);
    if (error.empty()) {
      script.commands.push_back(command);
    } else {
      script.errors.push_back(ScriptError{number, std::move(error)});
    }
  }
  return script;
}

std::string FormatScriptError(std::string_view scriptName, const ScriptError& error) {
  return fmt::format("{}:{}: {}", scriptName, error.line, error.message);
}

}  // namespace Tessera::Tools
