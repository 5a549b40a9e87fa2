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
constexpr int32_t kEndless = 1'000'000;  // moves and goal count no benchmark reaches

json PieceOf(char cell) {
  if (cell == '.') return nullptr;
  const int32_t colour = cell == '?' ? -1 : cell - '0';
  if (colour < -1 || colour >= kColours) throw std::invalid_argument(std::string("drawn board: bad cell ") + cell);
  return {{"id", 0}, {"color", colour}};
}

}  // namespace

fs::path ResourcesRoot() {
  if (const char* source = std::getenv("TESSERA_SOURCE_DIR"); source != nullptr && *source != '\0') {
    return fs::path(source) / "resources";
  }
  return fs::path(TESSERA_BENCH_SOURCE_DIR) / "resources";
}

json DrawnLevel(int32_t number, const std::vector<std::string>& rows) {
  if (rows.size() != kSide) throw std::invalid_argument("drawn board: expected 9 rows");
  json middle = json::array();
  for (const std::string& row : rows) {
    if (row.size() != kSide) throw std::invalid_argument("drawn board: expected 9 cells in row " + row);
    for (const char cell : row) middle.push_back(PieceOf(cell));
  }
  const json none(std::vector<json>(kSide * kSide, nullptr));
  return {{"level", number},
          {"moves", kEndless},
          {"maxRows", kSide},
          {"maxCols", kSide},
          {"colorLimit", kColours},
          {"squareFlag", std::vector<bool>(kSide * kSide, true)},
          {"bottomItems", none},
          {"middleItems", middle},
          {"coverItems", none},
          {"targetList", {{{"itemData", {{"id", 0}, {"color", 0}}}, {"count", kEndless}}}}};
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

BenchGame::~BenchGame() {
  session_.reset();  // before its App
}

Tessera::LevelManager& BenchGame::StartShipped(int32_t number) {
  Tessera::LevelManager& level = Tessera::LevelManager::Instance();
  session_->StartLevel(number);
  if (!level.gameData || !level.data || level.data->level != number) {
    throw std::runtime_error("level " + std::to_string(number) + " did not start");
  }
  return level;
}

Tessera::LevelManager& BenchGame::StartDrawn(const json& level) {
  Tessera::Tools::ChosenLevel standIn;
  standIn.level = level.at("level").get<int32_t>();
  standIn.standIn = level.dump();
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
