#include "bench_game.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "runtime/resources/resources.h"
#include "session/program.h"
#include "tools/level_file_overlay.h"

namespace bench {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int32_t kSide = 9;
constexpr int32_t kColours = 5;
// The most moves and the biggest goal count a level may have: no benchmark reaches either.
constexpr int32_t kMostMoves = 999;
constexpr int32_t kBiggestGoal = 9999;

json PieceOf(char cell, int32_t row, int32_t col) {
  if (cell == '.') return nullptr;
  if (cell == 'C') return {{"id", 8}};
  // Specials take their colour from their place, so that specials side by side never line up.
  const int32_t placed = (row + 2 * col) % kColours;
  // The colour steps by 2 along a row and by 1 down a column, modulo 5, so neighbours differ: row
  // 4 gives 4, 1, 3 in columns 0 to 2.
  if (cell == 'B') return {{"id", 7}, {"color", placed}};
  if (cell == 'H') return {{"id", 1}, {"color", placed}};
  if (cell == 'V') return {{"id", 2}, {"color", placed}};
  // '?' becomes -1 and passes; '4' is the last digit allowed, so '5' throws.
  const int32_t colour = cell == '?' ? -1 : cell - '0';
  if (colour < -1 || colour >= kColours) throw std::invalid_argument(std::string("drawn board: bad cell ") + cell);
  return {{"id", 0}, {"color", colour}};
}

}  // namespace

fs::path ResourcesRoot() {
  // An empty variable counts as unset.
  if (const char* source = std::getenv("TESSERA_SOURCE_DIR"); source != nullptr && *source != '\0') {
    return fs::path(source) / "resources";
  }
  return fs::path(TESSERA_BENCH_SOURCE_DIR) / "resources";
}

json DrawnLevel(int32_t number, const std::vector<std::string>& rows) {
  if (rows.size() != kSide) throw std::invalid_argument("drawn board: expected 9 rows");
  json middle = json::array();
  for (int32_t row = 0; row < kSide; ++row) {
    const std::string& cells = rows[static_cast<size_t>(row)];
    if (cells.size() != kSide) throw std::invalid_argument("drawn board: expected 9 cells in row " + cells);
    // Row by row, so the cell at row 4, column 3 lands at index 39.
    for (int32_t col = 0; col < kSide; ++col) middle.push_back(PieceOf(cells[static_cast<size_t>(col)], row, col));
  }
  const json none(std::vector<json>(kSide * kSide, nullptr));
  return {{"level", number},
          {"moves", kMostMoves},
          {"maxRows", kSide},
          {"maxCols", kSide},
          {"colorLimit", kColours},
          {"squareFlag", std::vector<bool>(kSide * kSide, true)},
          {"bottomItems", none},
          {"middleItems", middle},
          {"coverItems", none},
          {"targetList", {{{"itemData", {{"id", 0}, {"color", 0}}}, {"count", kBiggestGoal}}}}};
}

namespace {

rt::HeadlessOptions Seeded(uint32_t seed) {
  rt::HeadlessOptions options;
  options.seed = seed;
  return options;
}

}  // namespace

BenchGame::BenchGame(uint32_t seed) : headless(Seeded(seed)) {
  rt::Resources::SetRoot(ResourcesRoot());
  session_ = std::make_unique<Tessera::Program>();
  session_->RunUntilReady();
}

// Defined here because unique_ptr needs the complete Program type to delete it, and the header
// only declares it.
BenchGame::~BenchGame() {
  session_.reset();  // before its App
}

Tessera::LevelManager& BenchGame::StartShipped(int32_t number) {
  Tessera::LevelManager& level = Tessera::LevelManager::Instance();
  session_->StartLevel(number);
  // Success is read from the level manager's state. The number check matters when an earlier level
  // is still in place: asking for 9 and finding 7 throws instead of handing back the old board.
  if (!level.gameData || !level.data || level.data->level != number) {
    // The game's own log says why.
    std::string why;
    if (const rt::LogCapture* log = headless.Log()) {
      for (const rt::LogLine& line : log->Lines()) {
        if (line.level != rt::LogLevel::Info) why += "\n  " + line.text;
      }
    }
    throw std::runtime_error("level " + std::to_string(number) + " did not start" + why);
  }
  return level;
}

Tessera::LevelManager& BenchGame::StartDrawn(const json& level) {
  Tessera::Tools::ChosenLevel standIn;
  standIn.level = level.at("level").get<int32_t>();
  standIn.standIn = level.dump();
  // Installed before the start, under the same number StartShipped then asks for and checks.
  Tessera::Tools::InstallStandIn(standIn);
  return StartShipped(standIn.level);
}

bool BenchGame::AcceptsInput() const {
  const Tessera::LevelManager& level = Tessera::LevelManager::Instance();
  return level.GameState() == Tessera::GameState::PLAYING && !level.IsPause() && !level.IsWin() &&
         !level.IsLose();
}

bool BenchGame::SettleToPlay(float maxSeconds) {
  return headless.AdvanceUntil([this] { return AcceptsInput(); }, maxSeconds);
}

}  // namespace bench
