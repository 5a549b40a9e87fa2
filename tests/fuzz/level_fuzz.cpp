// A level file as anyone may write it: lint and the game check it with one validator, and a level it
// accepts must read into a board whose every cell list and index is within the board.
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_input.h"
#include "levels/item_catalogue.h"
#include "levels/json_fields.h"
#include "levels/level_limits.h"
#include "levels/level_reader.h"

namespace {

// The catalogue is read from the checkout on the first call and kept for the whole run, so each
// later input is checked against the same ids without touching the disk. A missing file yields
// empty text, which does not parse, so the check below aborts the run before the document is
// dereferenced.
const Tessera::ItemDataMap& ShippedCatalogue() {
  static const Tessera::ItemDataMap catalogue = [] {
    std::ifstream in(fuzz::SourceRoot() / "resources/Config/ItemInfo.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Tessera::DataProblems problems;
    const auto document = Tessera::ParseJsonText(text, problems);
    fuzz::Require(document.has_value() && problems.empty(), "the shipped catalogue reads");
    return Tessera::ReadItemTables(*document, problems).datas;
  }();
  return catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SilenceLog();
  using namespace Tessera;
  const std::string_view text = fuzz::AsText(data, size);
  // Validator and loader get the same text and the same catalogue, so a difference between their
  // verdicts can only come from their own rules.
  const DataProblems problems = ValidateLevelText(text, ShippedCatalogue());
  const bool accepted = ReadLevel("level.json", text, ShippedCatalogue()).has_value();
  fuzz::Require(accepted == problems.empty(), "the loader accepts exactly what the validator accepts");
  if (!accepted) return 0;

  // This parse throws on malformed text, so it must stay below the return for refused levels.
  const LevelData level = ParseLevelData(nlohmann::json::parse(text));
  fuzz::Require(level.maxRows >= 1 && level.maxRows <= LevelLimits::kMostRows, "rows within the limit");
  fuzz::Require(level.maxCols >= 1 && level.maxCols <= LevelLimits::kMostCols, "columns within the limit");
  // Both factors are widened before multiplying. The range checks above must come first, since a
  // negative count would turn into a huge size here.
  const size_t cells = static_cast<size_t>(level.maxRows) * static_cast<size_t>(level.maxCols);
  fuzz::Require(level.squareFlag.size() >= cells && level.middleItems.size() >= cells &&
                    level.bottomItems.size() >= cells && level.coverItems.size() >= cells,
                "every cell list covers the board");
  for (int32_t row = 0; row < level.maxRows; ++row) {
    for (int32_t col = 0; col < level.maxCols; ++col) {
      fuzz::Require(level.CellIndex(row, col) < cells, "cell indices stay on the board");
      // A cell without a square is skipped, so whatever its lists hold is not compared with the
      // catalogue.
      if (!level.HasSquare(row, col)) continue;
      for (const ItemRecord& item : {level.bottomItems[level.CellIndex(row, col)],
                                     level.middleItems[level.CellIndex(row, col)],
                                     level.coverItems[level.CellIndex(row, col)]}) {
        // A null record means that the layer is empty at this cell.
        fuzz::Require(item == nullptr || ShippedCatalogue().contains(item->id), "items of existing cells are known");
      }
    }
  }
  return 0;
}
