// What the engine benchmarks share: the shipped resources, a whole game session in a headless App on
// the game's fixed 1/60 s step, and 9 x 9 boards drawn here. A drawn board is started the way a shipped
// level is (it stands in for a level number), so re-tuning the shipped levels does not move its numbers.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/backend/headless/headless_app.h"

namespace Tessera {
class Program;
class LevelManager;
}  // namespace Tessera

namespace bench {

// The checkout's resources/: under $TESSERA_SOURCE_DIR when set (as for the tests), else under the
// checkout this benchmark was built from.
std::filesystem::path ResourcesRoot();

// A 9 x 9 level of plain pieces, drawn row by row from row 0: a digit is a piece of that colour, '?' one
// of a random colour that starts no line, '.' an empty cell for the fall to fill, 'C' a colourful piece,
// 'B' a bomb, 'H' a row stripe, 'V' a column stripe (specials coloured by their place, never in line). Its goal is never met
// and its moves do not run out, so play goes on for as long as a benchmark runs.
nlohmann::json DrawnLevel(int32_t number, const std::vector<std::string>& rows);

class BenchGame {
 public:
  explicit BenchGame(uint32_t seed = 1);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // Starts "Levels/<number>" as the level-start command does; throws when it did not start.
  Tessera::LevelManager& StartShipped(int32_t number);
  // Starts a drawn level (DrawnLevel) as though it were shipped under its number.
  Tessera::LevelManager& StartDrawn(const nlohmann::json& level);
  // Play waits for the player's touch.
  bool AcceptsInput() const;
  // Steps frames until play accepts input; false if it does not within `maxSeconds` of game time.
  bool SettleToPlay(float maxSeconds = 60);

  rt::HeadlessApp headless;

 private:
  std::unique_ptr<Tessera::Program> session_;
};

}  // namespace bench
