// The game records of autoplay runs read back, so that the shards of one run, played anywhere, make
// the report one run would have made.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/autoplay_report.h"

namespace Tessera::Tools {

// Every "game" record of the files (JSON Lines of `autoplay --json`; their "level" records are
// dropped, as they are made again), by level and then seed. None, with each problem on `err` as
// "FILE:LINE: what", when a line is not a record of autoplay or when a game is in two records.
std::optional<std::vector<GameRecord>> ReadGameRecords(const std::vector<std::string>& files, std::ostream& err);

}  // namespace Tessera::Tools
