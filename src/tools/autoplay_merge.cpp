/*
 * Gathers the games of several files into one sorted list, all or nothing. A line that is not
 * blank is tried as a game, then as a level summary, and anything else is a problem. A problem
 * goes to the error stream and fails the whole read, yet reading goes on, so that one run shows
 * the later problems too.
 */
#include "tools/autoplay_merge.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "tools/text_file.h"

namespace Tessera::Tools {

std::optional<std::vector<GameRecord>> ReadGameRecords(const std::vector<std::string>& files, std::ostream& err) {
  std::vector<GameRecord> records;
  std::map<std::pair<int32_t, uint32_t>, std::string> seen;  // where each game was read
  bool valid = true;
  for (const std::string& file : files) {
    const TextFile text = ReadTextFile(file);
    if (!text.text) {
      err << fmt::format("autoplay: cannot read {}: {}\n", file, text.error);
      valid = false;
      continue;
    }
    std::istringstream lines(*text.text);
    int32_t number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      const std::string where = fmt::format("{}:{}", file, number);
      if (std::optional<GameRecord> record = ParseGameRecord(line)) {
        // try_emplace leaves an existing entry alone, so `known` still gives the place where the
        // game was first read, which the message quotes.
        const auto [known, added] = seen.try_emplace({record->level, record->seed}, where);
        if (!added) {
          err << fmt::format("{}: the game of level {} with seed {} is in {} too\n", where, record->level,
                             record->seed, known->second);
          valid = false;
          continue;
        }
        records.push_back(std::move(*record));
        continue;
      }
      // With exceptions off, broken JSON comes back as a discarded value; that is no object, so it
      // ends at the message below, as does a game record that lacks a field.
      const auto json = nlohmann::json::parse(line, nullptr, false);
      if (json.is_object() && json.value("event", "") == "level") continue;
      err << fmt::format("{}: not a game or level record of autoplay --json\n", where);
      valid = false;
    }
  }
  if (!valid) return std::nullopt;
  std::sort(records.begin(), records.end(), [](const GameRecord& a, const GameRecord& b) {
    return std::pair{a.level, a.seed} < std::pair{b.level, b.seed};
  });
  return records;
}

}  // namespace Tessera::Tools
