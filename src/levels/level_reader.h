// Level documents: reading a level file into LevelData and checking it before any board is
// built. A level is checked in one pass that reports every problem, each with its JSON path.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

#include "levels/data_problem.h"
#include "levels/item_catalogue.h"
#include "levels/level_data.h"

namespace Tessera {

// Every problem of a level document, in a fixed order (the document's keys, then the rules of the
// board); empty when the level may be played. The rules: the required lists are present
// ("squareFlag", "bottomItems", "middleItems", "coverItems", "targetList", and "itemData" in
// every goal), every value has its JSON type, "maxRows" and "maxCols" are at least 1,
// "colorLimit" is 1-6, the per-cell arrays hold maxRows x maxCols entries, edge directions are
// 0-3, road directions are not negative, every item id is in `catalogue`, colours are -1-5, road,
// gate and exit cells lie on the board, and, when `fileNumber` is given, "level" equals it.
// Entries of cells that do not exist are not read by the game and are checked for type only.
DataProblems ValidateLevel(const nlohmann::json& level, const ItemDataMap& catalogue,
                           std::optional<int32_t> fileNumber = std::nullopt);

// As ValidateLevel, for the text of a file; text that is not JSON is one problem of the document.
DataProblems ValidateLevelText(std::string_view text, const ItemDataMap& catalogue,
                               std::optional<int32_t> fileNumber = std::nullopt);

// Builds the records of a level document; absent keys keep the records' defaults and unknown keys
// are ignored. Only a document that ValidateLevel accepts gives data a board can be built from.
LevelData ParseLevelData(const nlohmann::json& level);

// Parses and checks the text of the level resource `resourcePath` (for example "Levels/7"). A level
// with problems is rejected: each problem is logged as an error "Levels/7: JSON-PATH: message"
// and none is returned.
std::optional<LevelData> ReadLevel(std::string_view resourcePath, std::string_view text,
                                   const ItemDataMap& catalogue, std::optional<int32_t> fileNumber = std::nullopt);

}  // namespace Tessera
