/*
 * Carries finished games from records to figures, and both to text or JSON. GameRecordJson and
 * ParseGameRecord are two halves of one format: a key changed in one must change in the other, or
 * records written earlier no longer read back. Summarise boils the games of a level down to one
 * LevelSummary, which WriteSummaryText and SummaryJson then print without working out further
 * figures. ParseShard stands apart and only reads the K/N text of a command line.
 */
#include "tools/autoplay_report.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace Tessera::Tools {
namespace {

// An empty whole gives 0 rather than a division by zero.
double Rate(int32_t part, int32_t whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

// The nearest-rank percentile of sorted values.
int32_t Percentile(const std::vector<int32_t>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // Ten values at 0.95 give 9.5, rounded up to rank 10, which is index 9. The clamp keeps the rank
  // from 1 to the size, so a fraction of 0 picks the first value.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::optional<int32_t> ParseCount(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end is checked too: "8x"
  // would otherwise pass as 8. Empty text comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

nlohmann::ordered_json GameRecordJson(const GameRecord& record) {
  return {{"event", "game"},         {"level", record.level},         {"seed", record.seed},
          {"result", record.result}, {"score", record.score},         {"movesUsed", record.movesUsed},
          {"movesLeft", record.movesLeft}, {"stars", record.stars}};
}

std::optional<GameRecord> ParseGameRecord(std::string_view line) {
  const auto json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object() || json.value("event", "") != "game") return std::nullopt;
  // at() throws on a missing key and get() on a value it cannot convert, such as text for a
  // number; either way the line is no record, instead of a record with defaults in the gaps.
  try {
    GameRecord record;
    record.level = json.at("level").get<int32_t>();
    record.seed = json.at("seed").get<uint32_t>();
    record.result = json.at("result").get<std::string>();
    record.score = json.at("score").get<int32_t>();
    record.movesUsed = json.at("movesUsed").get<int32_t>();
    record.movesLeft = json.at("movesLeft").get<int32_t>();
    record.stars = json.at("stars").get<int32_t>();
    return record;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

LevelSummary Summarise(int32_t level, const std::vector<GameRecord>& games, int32_t moveLimit) {
  LevelSummary summary;
  summary.level = level;
  summary.games = static_cast<int32_t>(games.size());
  // The means below divide by the number of games; with none, the zeros of a new summary stand.
  if (games.empty()) return summary;
  std::vector<int32_t> moves;
  // A double, as the scores of many games added up could overflow an int32_t.
  double scores = 0;
  for (const GameRecord& game : games) {
    summary.wins += game.won() ? 1 : 0;
    summary.losses += game.result == "lose" ? 1 : 0;
    summary.undecided += game.result == "undecided" ? 1 : 0;
    summary.timeouts += game.result == "timeout" ? 1 : 0;
    summary.errors += game.result == "error" ? 1 : 0;
    moves.push_back(game.movesUsed);
    scores += game.score;
    // The clamp keeps the index inside the four counters, whatever a record read from a file says.
    ++summary.stars[static_cast<size_t>(std::clamp(game.stars, 0, 3))];
  }
  // Timeouts and errors stay in the divisor, so they lower the win rate although they are not
  // counted as losses.
  summary.winRate = Rate(summary.wins, summary.games);
  summary.movesUsedMean = std::accumulate(moves.begin(), moves.end(), 0.0) / summary.games;
  // Percentile reads by position and needs the values in order.
  std::sort(moves.begin(), moves.end());
  summary.movesUsedP95 = Percentile(moves, 0.95);
  summary.scoreMean = scores / summary.games;

  // Best first: wins by moves left, then the rest; a stable sort keeps seed order among equals.
  std::vector<const GameRecord*> ranked;
  for (const GameRecord& game : games) ranked.push_back(&game);
  // A win with no moves left stands at 0, still above the -1 of a game that was not won.
  const auto standing = [](const GameRecord* game) { return game->won() ? game->movesLeft : -1; };
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const GameRecord* a, const GameRecord* b) { return standing(a) > standing(b); });
  // 25 games give 2.5, rounded up to a best group of 3. With only 2 wins among them, the third
  // place goes to a game not won and the rate is 2/3.
  const auto best = std::max<size_t>(1, static_cast<size_t>(std::ceil(ranked.size() / 10.0)));
  const auto bestWins = std::count_if(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(best),
                                      [](const GameRecord* game) { return game->won(); });
  summary.bestTenthWinRate = Rate(static_cast<int32_t>(bestWins), static_cast<int32_t>(best));

  // The limit only switches this table on; its range comes from the wins themselves.
  if (moveLimit <= 0) return summary;
  std::vector<int32_t> winMoves;
  for (const GameRecord& game : games) {
    if (game.won()) winMoves.push_back(game.movesUsed);
  }
  if (!winMoves.empty()) {
    std::sort(winMoves.begin(), winMoves.end());
    // Wins at 10, 12 and 12 moves among 4 games give 10: 0.25, 11: 0.25, 12: 0.75. Limits no win
    // used exactly get a row too, and the last row equals the overall win rate.
    for (int32_t limit = winMoves.front(); limit <= winMoves.back(); ++limit) {
      const auto within = std::upper_bound(winMoves.begin(), winMoves.end(), limit) - winMoves.begin();
      summary.winRateByMoves.emplace_back(limit, Rate(static_cast<int32_t>(within), summary.games));
    }
  }
  return summary;
}

// The summary holds rates as fractions from 0 to 1; they become percentages only here, while
// SummaryJson writes the fractions.
void WriteSummaryText(std::ostream& out, const LevelSummary& s) {
  out << fmt::format(
      "Levels/{}: {} games, {} wins, win rate {:.1f}%\n"
      "  ends: {} won, {} lost, {} undecided, {} timed out, {} failed to run\n"
      "  moves used: mean {:.1f}, p95 {}\n"
      "  score: mean {:.0f}\n"
      "  stars: 0: {}, 1: {}, 2: {}, 3: {}\n"
      "  best 10% by moves left: win rate {:.1f}%\n",
      s.level, s.games, s.wins, 100 * s.winRate, s.wins, s.losses, s.undecided, s.timeouts, s.errors,
      s.movesUsedMean, s.movesUsedP95, s.scoreMean, s.stars[0], s.stars[1], s.stars[2], s.stars[3],
      100 * s.bestTenthWinRate);
  if (s.winRateByMoves.empty()) return;
  std::vector<std::string> rates;
  for (const auto& [moves, rate] : s.winRateByMoves) rates.push_back(fmt::format("{}: {:.1f}%", moves, 100 * rate));
  out << fmt::format("  win rate with at most N moves: {}\n", fmt::join(rates, ", "));
}

nlohmann::ordered_json SummaryJson(const LevelSummary& s) {
  nlohmann::ordered_json json = {{"event", "level"},
                                 {"level", s.level},
                                 {"games", s.games},
                                 {"wins", s.wins},
                                 {"ends",
                                  {{"lose", s.losses}, {"undecided", s.undecided}, {"timeout", s.timeouts},
                                   {"error", s.errors}}},
                                 {"winRate", s.winRate},
                                 {"movesUsed", {{"mean", s.movesUsedMean}, {"p95", s.movesUsedP95}}},
                                 {"scoreMean", s.scoreMean},
                                 {"stars", s.stars},
                                 {"bestTenthWinRate", s.bestTenthWinRate}};
  // Without rows the key is left out, not written empty. Otherwise it is an array of [moves, rate]
  // pairs.
  if (!s.winRateByMoves.empty()) json["winRateByMoves"] = s.winRateByMoves;
  return json;
}

std::optional<Shard> ParseShard(std::string_view text, std::string& error) {
  // The first slash divides the text, so "1/2/3" leaves "2/3" as the count, which ParseCount turns
  // down.
  const size_t slash = text.find('/');
  const auto index = slash == std::string_view::npos ? std::nullopt : ParseCount(text.substr(0, slash));
  const auto count = slash == std::string_view::npos ? std::nullopt : ParseCount(text.substr(slash + 1));
  if (!index || !count) {
    error = fmt::format("--shard: expected K/N (e.g. 2/8), got \"{}\"", text);
    return std::nullopt;
  }
  // Shard::Plays takes a remainder by the count and compares it with index - 1: a count of 0 would
  // divide by zero, and an index of 9 of 8 would match no seed.
  if (*count < 1 || *index < 1 || *index > *count) {
    error = fmt::format("--shard: K must be from 1 to N, and N at least 1, got \"{}\"", text);
    return std::nullopt;
  }
  return Shard{*index, *count};
}

}  // namespace Tessera::Tools
