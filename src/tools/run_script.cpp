/*
 * Turns script text into a list of commands and a list of errors, each tied to its line number.
 * ReadScriptText fetches the text, ParseScript cuts it into lines and strips comments, and
 * ParseLine looks the first word up in kShapes, which decides the dialect, the argument count and
 * how the rest is read. Helpers report a problem as a returned text, where empty means success, so
 * a bad line is recorded and parsing goes on with the next. Commands copy what they keep, so a
 * Script does not depend on the text it came from.
 */
#include "tools/run_script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "tools/text_file.h"
#include "tools/tool_output.h"

namespace Tessera::Tools {
namespace {

// A word of the script as an error shows it: quoted, with control bytes escaped and bytes that are
// not UTF-8 replaced, so that nothing raw reaches the terminal.
std::string Quoted(std::string_view word) { return QuotedText(std::string(word)); }

// Splits on runs of spaces and tabs, so repeated blanks give no empty words and a blank line gives
// an empty list. The words are views into the line and must not outlive its text.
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
  // The first character is tested because from_chars would accept a minus sign. The end is
  // compared with the end of the word so that "12x" is refused instead of read as 12, and
  // 2147483648 fails as out of range.
  if (word.empty() || word.front() < '0' || word.front() > '9') return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<double> Seconds(std::string_view word) {
  double value = 0;
  // from_chars also reads "inf" and "nan", hence the finite test. Exponents are allowed, so "1e3"
  // is 1000, while a leading plus sign is refused; ClockStep strips its own before calling this.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

// Where a verb may appear.
enum Dialects : unsigned { kRun = 1, kPlay = 2, kBoth = kRun | kPlay };

// Commands whose argument is the rest of the line, spaces and all (a child path, a JSON text).
constexpr size_t kRestOfLine = static_cast<size_t>(-1);

// The word after a quick press's path.
constexpr std::string_view kNoWait = "nowait";

// One row of the command table. The argument count leaves out the verb itself, and the usage text
// is quoted in error messages, so both must change together. A new verb with a fixed, nonzero
// count also needs a case in ParseLine to read its words.
struct Shape {
  std::string_view verb;
  ScriptVerb kind;
  size_t arguments;  // or kRestOfLine
  std::string_view usage;
  unsigned dialects;
};

// In the order the help lists them.
constexpr Shape kShapes[] = {
    {"press", ScriptVerb::Press, kRestOfLine, "press PAGE/CHILD/PATH [nowait]", kPlay},
    {"back", ScriptVerb::Back, 0, "back", kPlay},
    {"swap", ScriptVerb::Swap, 4, "swap R1 C1 R2 C2", kBoth},
    {"drag", ScriptVerb::Drag, 4, "drag R1 C1 R2 C2", kBoth},
    {"tap", ScriptVerb::Tap, 2, "tap R C", kBoth},
    {"booster", ScriptVerb::Booster, 3, "booster hammer|cross|colorful R C", kBoth},
    {"wait", ScriptVerb::Wait, 1, "wait SECONDS", kBoth},
    {"settle", ScriptVerb::Settle, 0, "settle", kBoth},
    {"continue", ScriptVerb::Continue, 0, "continue", kRun},
    {"clock", ScriptVerb::Clock, 1, "clock +N[s|m|h|d]", kPlay},
    {"restart", ScriptVerb::Restart, 0, "restart", kPlay},
    {"avail", ScriptVerb::Avail, 0, "avail QUERY [PAGE] on|off", kPlay},  // 1 or 2 and on|off
    {"answer", ScriptVerb::Answer, kRestOfLine, "answer JSON", kPlay},
    {"dump", ScriptVerb::Dump, 0, "dump", kBoth},
    {"pages", ScriptVerb::Pages, 0, "pages", kPlay},
    {"read", ScriptVerb::Read, kRestOfLine, "read PAGE/CHILD/PATH", kPlay},
    {"where", ScriptVerb::Where, kRestOfLine, "where PAGE/CHILD/PATH", kPlay},
    {"prefs", ScriptVerb::Prefs, 0, "prefs", kPlay},
};

unsigned DialectBit(ScriptDialect dialect) { return dialect == ScriptDialect::Run ? kRun : kPlay; }

std::string VerbList(ScriptDialect dialect) {
  std::string list;
  for (const Shape& shape : kShapes) {
    if ((shape.dialects & DialectBit(dialect)) == 0) continue;
    if (!list.empty()) list += ", ";
    list += shape.verb;
  }
  return list;
}

std::optional<PropType> BoosterNamed(std::string_view name) {
  if (name == "hammer") return PropType::HAMMER;
  if (name == "cross") return PropType::CROSS;
  if (name == "colorful") return PropType::COLORFUL;
  return std::nullopt;
}

using Query = RecordingNativeBridge::Query;

struct QueryName {
  std::string_view name;
  Query query;
  bool takesPage;
};

constexpr QueryName kQueries[] = {
    {"hasVideo", Query::HasVideo, true},
    {"hasNative", Query::HasNative, true},
    {"hasInterstitialGift", Query::HasInterstitialGift, true},
    {"hasMore", Query::HasMore, false},
    {"hasOffer", Query::HasOffer, false},
};

// Reads `words[first]`, `words[first + 1]` as a cell; an error text when either is not a coordinate.
std::string ReadCell(const std::vector<std::string_view>& words, size_t first, BoardCell& cell) {
  // The caller must have checked that both words exist. The cell is assigned after both have
  // passed, so an error leaves it as it was.
  for (size_t i = first; i < first + 2; ++i) {
    if (!Coordinate(words[i])) {
      return fmt::format("expected a row or column number (0 or more), found {}", Quoted(words[i]));
    }
  }
  cell = BoardCell{*Coordinate(words[first]), *Coordinate(words[first + 1])};
  return {};
}

// "+90", "+5m", "+2h", "+1d": seconds to move the clock on.
std::optional<double> ClockStep(std::string_view word) {
  if (word.size() < 2 || word.front() != '+') return std::nullopt;
  word.remove_prefix(1);
  // A unit of 0 marks a word without a known suffix, whose last character must then stay part of
  // the number. "+2h" becomes 2 times 3600, or 7200; "+90" keeps its final 0 and is multiplied by
  // 1. "+s" has nothing left once the suffix is gone and is refused.
  double unit = 1;
  switch (word.back()) {
    case 's': unit = 1; break;
    case 'm': unit = 60; break;
    case 'h': unit = 3600; break;
    case 'd': unit = 86400; break;
    default: unit = 0; break;
  }
  if (unit != 0) word.remove_suffix(1);
  const auto amount = Seconds(word);
  if (!amount || word.empty()) return std::nullopt;
  return *amount * (unit != 0 ? unit : 1);
}

// The optional page shifts the last word, so the answer is taken from the back. "avail hasVideo
// Shop on" has 3 arguments: the page is words[2] and the answer words[3]. Without a page,
// command.text is left alone.
std::string ParseAvail(const std::vector<std::string_view>& words, ScriptCommand& command) {
  const size_t found = words.size() - 1;
  if (found < 2 || found > 3) {
    return fmt::format("avail takes 2 or 3 arguments, found {} (write: avail QUERY [PAGE] on|off)", found);
  }
  const QueryName* query = nullptr;
  for (const QueryName& candidate : kQueries) {
    if (candidate.name == words[1]) query = &candidate;
  }
  if (query == nullptr) {
    // The names are written out here, so a query added to kQueries must be added to this text too.
    return fmt::format("unknown query {} (hasVideo, hasNative, hasInterstitialGift, hasMore, hasOffer)",
                       Quoted(words[1]));
  }
  if (found == 3 && !query->takesPage) {
    return fmt::format("{} takes no page (write: avail {} on|off)", words[1], words[1]);
  }
  const std::string_view answer = words.back();
  if (answer != "on" && answer != "off") return fmt::format("expected on or off, found {}", Quoted(answer));
  command.query = query->query;
  command.on = answer == "on";
  if (found == 3) command.text = std::string(words[2]);
  return {};
}

std::string_view Trim(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// One line without its comment (`raw` keeps it, for a JSON text); an error text, or empty with
// `command` filled in.
std::string ParseLine(const std::vector<std::string_view>& words, std::string_view line, std::string_view raw,
                      ScriptDialect dialect, ScriptCommand& command) {
  // A verb of the other dialect is treated as unknown: "clock" in a run script gets the same error
  // as a misspelt word, with the list of verbs that dialect accepts.
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes) {
    if (candidate.verb == words.front() && (candidate.dialects & DialectBit(dialect)) != 0) shape = &candidate;
  }
  if (shape == nullptr) return fmt::format("unknown command {} ({})", Quoted(words.front()), VerbList(dialect));
  command.verb = shape->kind;
  // Has to come before the count check below, which would refuse every argument because the table
  // gives avail a count of 0.
  if (shape->kind == ScriptVerb::Avail) return ParseAvail(words, command);
  if (shape->arguments == kRestOfLine) {
    // The verb is the first word of both texts.
    const auto rest = [&](std::string_view text) { return Trim(Trim(text).substr(shape->verb.size())); };
    // JSON may hold a '#' inside a string, as in {"color":"#fff"}, so the answer is taken from the
    // raw line and cannot be followed by a comment. With exceptions turned off, a malformed text
    // parses to a discarded value, which is not an object either, so one test covers both
    // mistakes.
    if (shape->kind == ScriptVerb::Answer) {
      command.text = std::string(rest(raw));
      const auto json = nlohmann::json::parse(command.text, nullptr, false);
      if (!json.is_object()) return fmt::format("answer takes a JSON object, found {}", Quoted(command.text));
      return {};
    }
    std::string_view path = rest(line);
    // More than two words are required so that "press nowait" still presses a path of that name.
    // For "press Home/Play nowait" the path starts as 16 characters; dropping the last 6 leaves
    // "Home/Play " and the trim removes the space.
    if (shape->kind == ScriptVerb::Press && words.size() > 2 && words.back() == kNoWait) {
      command.nowait = true;
      path = Trim(path.substr(0, path.size() - kNoWait.size()));
    }
    command.text = std::string(path);
    if (command.text.empty()) return fmt::format("{} takes a path (write: {})", shape->verb, shape->usage);
    return {};
  }
  const size_t found = words.size() - 1;
  // The switch below indexes words without further checks and relies on this exact count. "swap 1
  // 2 3" stops here with 3 arguments found where 4 are needed.
  if (found != shape->arguments) {
    return fmt::format("{} takes {} {}, found {} (write: {})", shape->verb, shape->arguments,
                       shape->arguments == 1 ? "argument" : "arguments", found, shape->usage);
  }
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
    case ScriptVerb::Clock: {
      const auto seconds = ClockStep(words[1]);
      if (!seconds) {
        return fmt::format("expected +N with s, m, h or d (clock +90s, clock +1d), found {}", Quoted(words[1]));
      }
      command.seconds = *seconds;
      return {};
    }
    default:
      return {};
  }
}

}  // namespace

Script ParseScript(std::string_view text, ScriptDialect dialect) {
  Script script;
  int32_t number = 0;
  // Each pass takes one line off the front of the text. The test on number lets an empty text
  // through once, which yields no command and no error. A final newline leaves nothing behind it,
  // so it does not count as a further line.
  while (!text.empty() || number == 0) {
    const size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Measured before the comment is cut off, so a long comment counts towards the limit. The line
    // has already been numbered, so later errors still point to the right place.
    if (raw.size() > kLongestLine) {
      script.errors.push_back(ScriptError{
          number, fmt::format("the line is {} bytes long; a line holds at most {}", raw.size(), kLongestLine)});
      continue;
    }
    const std::string_view line = raw.substr(0, raw.find('#'));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    ScriptCommand command;
    command.line = number;
    std::string error = ParseLine(words, line, raw, dialect, command);
    if (error.empty()) {
      script.commands.push_back(std::move(command));
    } else {
      script.errors.push_back(ScriptError{number, std::move(error)});
    }
  }
  return script;
}

// No path is not an error: it gives an empty script, and the game is simply left to settle. A
// missing text, as opposed to an empty one, is what tells the caller that reading failed.
ScriptText ReadScriptText(const std::string& path) {
  if (path.empty()) return {std::string(), "script", {}};
  if (path == "-") {
    std::string text;
    char chunk[4096];
    // read reports failure on a last, partly filled chunk, so gcount decides whether bytes are
    // left to take. For 5000 bytes the first read gives 4096, the second fails but gives 904, and
    // the third gives 0 and ends the loop. The size is tested after each chunk, so an endless
    // input is cut off soon after the limit.
    while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
      text.append(chunk, static_cast<size_t>(std::cin.gcount()));
      if (text.size() > kLargestTextFile) return {std::nullopt, "stdin", "the script on stdin is too large"};
    }
    // The loop also ends on a normal end of input, which sets the eof and fail bits; the bad bit
    // is what tells a real read error apart.
    if (std::cin.bad()) return {std::nullopt, "stdin", "the script could not be read from stdin"};
    return {std::move(text), "stdin", {}};
  }
  TextFile file = ReadTextFile(path);
  return {std::move(file.text), path, std::move(file.error)};
}

std::string FormatScriptError(std::string_view scriptName, const ScriptError& error) {
  return fmt::format("{}:{}: {}", scriptName, error.line, error.message);
}

}  // namespace Tessera::Tools
