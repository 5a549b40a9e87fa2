/*
 * Turns the text or parsed JSON of a level into LevelData and gathers what is wrong with it in one
 * DataProblems list. Text first passes a size check and the JSON parser; ReadLevelFields then
 * fills the records, and CheckLevelRules judges the result. Small functions for single records are
 * handed to generic helpers that walk lists and extend the JSON path. The rules must run after the
 * reading and on the same list, because they skip places the reading already rejected. The
 * validating functions return that list, ReadLevel logs it and refuses the level, and
 * ParseLevelData drops it and runs no rules.
 */
#include "levels/level_reader.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/json_fields.h"
#include "levels/level_rules.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

void ReadBaseItem(const FieldReader& in, BaseItemData& item) {
  in.Read("id", item.id);
  in.Read("hp", item.hp);
  in.Read("color", item.color);
}

void ReadOutItem(const FieldReader& in, OutItemData& item) {
  ReadBaseItem(in, item);
  in.Read("row", item.row);
  in.Read("col", item.col);
  in.Read("direction", item.direction);
}

// Reads the object member `key` into `out` when it is present.
template <typename T, typename ReadFn>
void ReadMember(const FieldReader& in, std::string_view key, T& out, ReadFn read, bool required = false) {
  // A null result covers both an absent member and one of the wrong type, so in either case `out`
  // keeps its defaults; `required` only decides whether absence is noted as a problem.
  if (const auto* value = in.FindObject(key, required)) {
    read(FieldReader(*value, MemberPath(in.path(), key), in.problems()), out);
  }
}

// Every element must be an object; one that is not keeps the record's defaults (and its place).
template <typename T, typename ReadFn>
std::vector<T> ReadRecords(const nlohmann::json& array, const std::string& path, DataProblems& problems, ReadFn read) {
  // Sized up front so that record i belongs to array element i even when an element is rejected.
  // Later rule checks build their paths from the same index.
  std::vector<T> records(array.size());
  for (size_t i = 0; i < array.size(); ++i) read(FieldReader(array[i], IndexPath(path, i), problems), records[i]);
  return records;
}

// Replaces `out` as a whole when the member is an array, and leaves it untouched otherwise. T has
// to be named in the ReadRecords call because no argument there reveals it.
template <typename T, typename ReadFn>
void ReadList(const FieldReader& in, std::string_view key, std::vector<T>& out, ReadFn read, bool required = false) {
  if (const auto* array = in.FindArray(key, required)) {
    out = ReadRecords<T>(*array, MemberPath(in.path(), key), in.problems(), read);
  }
}

// A per-cell layer: an item record or null for an empty layer.
void ReadCellItems(const FieldReader& in, std::string_view key, std::vector<ItemRecord>& out) {
  const auto* array = in.FindArray(key, true);
  if (array == nullptr) return;
  const std::string path = MemberPath(in.path(), key);
  // Every entry starts as null, so a rejected one stays an empty layer and the entries after it
  // keep their row-major position.
  out.assign(array->size(), nullptr);
  for (size_t i = 0; i < array->size(); ++i) {
    const auto& entry = (*array)[i];
    if (entry.is_null()) continue;
    if (!entry.is_object()) {
      in.problems().push_back({IndexPath(path, i), fmt::format("expected object or null, found {}", JsonKindName(entry))});
      continue;
    }
    out[i] = std::make_shared<BaseItemData>();
    ReadBaseItem(FieldReader(entry, IndexPath(path, i), in.problems()), *out[i]);
  }
}

void ReadSquareFlags(const FieldReader& in, std::vector<bool>& out) {
  const auto* array = in.FindArray("squareFlag", true);
  if (array == nullptr) return;
  const std::string path = MemberPath(in.path(), "squareFlag");
  out.assign(array->size(), false);
  for (size_t i = 0; i < array->size(); ++i) {
    // An element of std::vector<bool> is a proxy and cannot bind to the bool& that ReadBool fills,
    // hence the local. It starts at false, so a value of the wrong type leaves the cell
    // non-existent.
    bool flag = false;
    ReadBool((*array)[i], IndexPath(path, i), flag, in.problems());
    out[i] = flag;
  }
}

// The elements here are arrays rather than objects, so ReadList does not fit the outer level; each
// road is then read as an ordinary list of records. A rejected road stays empty but keeps its
// index.
void ReadRoads(const FieldReader& in, std::vector<std::vector<OutItemData>>& out) {
  const auto* roads = in.FindArray("roadList");
  if (roads == nullptr) return;
  const std::string path = MemberPath(in.path(), "roadList");
  out.assign(roads->size(), {});
  for (size_t i = 0; i < roads->size(); ++i) {
    const auto& road = (*roads)[i];
    if (!road.is_array()) {
      in.problems().push_back({IndexPath(path, i), fmt::format("expected array, found {}", JsonKindName(road))});
      continue;
    }
    out[i] = ReadRecords<OutItemData>(road, IndexPath(path, i), in.problems(), ReadOutItem);
  }
}

void ReadGenData(const FieldReader& in, GenData& gen) {
  ReadMember(in, "itemData", gen.itemData, ReadBaseItem);
  in.Read("Probability", gen.Probability);
  in.Read("index", gen.index);
}

void ReadCollectData(const FieldReader& in, CollectData& goal) {
  // Required here, unlike in a generation table, where an absent "itemData" simply means the
  // default item: a goal without it would silently collect that default.
  ReadMember(in, "itemData", goal.itemData, ReadBaseItem, true);
  in.Read("count", goal.count);
  in.Read("index", goal.index);
}

void ReadGenSquare(const FieldReader& in, GenSquareData& square) {
  in.Read("row", square.row);
  in.Read("col", square.col);
  in.Read("useDefault", square.useDefault);
  // Assigned only when an array is present, so an absent list stays nullopt and an empty one
  // becomes an engaged, empty vector. GenSquareData gives the two different meanings.
  if (const auto* list = in.FindArray("genList")) {
    square.genList = ReadRecords<GenData>(*list, MemberPath(in.path(), "genList"), in.problems(), ReadGenData);
  }
}

void ReadRelation(const FieldReader& in, RelationData& gate) {
  in.Read("beginRow", gate.beginRow);
  in.Read("beginCol", gate.beginCol);
  in.Read("endRow", gate.endRow);
  in.Read("endCol", gate.endCol);
}

void ReadPoint(const FieldReader& in, Point& point) {
  in.Read("x", point.x);
  in.Read("y", point.y);
}

void ReadGuide(const FieldReader& in, LevelGuideData& guide) {
  ReadList(in, "inputPoints", guide.inputPoints, ReadPoint);
  ReadList(in, "ViewPoints", guide.ViewPoints, ReadPoint);
  ReadMember(in, "pagePoint", guide.pagePoint, ReadPoint);
  in.Read("imageUrl", guide.imageUrl);
  in.Read("textUrl", guide.textUrl);
}

// The order of the reads is the order in which type problems are listed. The paths built here must
// stay the same as those in the rule checks, which compare path strings to find out whether a
// value was already rejected.
LevelData ReadLevelFields(const nlohmann::json& document, DataProblems& problems) {
  LevelData level;
  const FieldReader in(document, "", problems);
  if (!in.IsObject()) return level;
  in.Read("level", level.level);
  in.Read("target", level.target);
  in.Read("moves", level.moves);
  in.Read("star1", level.star1);
  in.Read("star2", level.star2);
  in.Read("star3", level.star3);
  in.Read("maxRows", level.maxRows);
  in.Read("maxCols", level.maxCols);
  in.Read("colorLimit", level.colorLimit);
  ReadList(in, "targetList", level.targetList, ReadCollectData, true);
  ReadList(in, "defaultGenList", level.defaultGenList, ReadGenData);
  ReadList(in, "genSquareList", level.genSquareList, ReadGenSquare);
  ReadCellItems(in, "bottomItems", level.bottomItems);
  ReadCellItems(in, "middleItems", level.middleItems);
  ReadCellItems(in, "coverItems", level.coverItems);
  // Read as plain values first because ReadOutItem fills an existing record, while the elements of
  // level.outItems are pointers that would start as null. Each edge is then moved into its own
  // shared record, so no pointer in the list is null; the edge rules dereference them without a
  // test.
  std::vector<OutItemData> edges;
  ReadList(in, "outItems", edges, ReadOutItem);
  for (auto& edge : edges) level.outItems.push_back(std::make_shared<OutItemData>(std::move(edge)));
  ReadSquareFlags(in, level.squareFlag);
  ReadRoads(in, level.roadList);
  ReadList(in, "doorList", level.doorList, ReadRelation);
  ReadList(in, "exitList", level.exitList, ReadOutItem);
  ReadList(in, "guideDataList", level.guideDataList, ReadGuide);
  return level;
}

// The document of a level file, or none with the problem: a file past the size limit is not
// parsed at all.
std::optional<nlohmann::json> ParseLevelText(std::string_view text, DataProblems& problems) {
  // The limit is inclusive: 1048576 bytes are still parsed, one more is refused before the parser
  // spends memory on the text.
  if (text.size() > LevelLimits::kLargestFileBytes) {
    problems.push_back({"", fmt::format("the file is {} bytes; a level is at most {}", text.size(),
                                        LevelLimits::kLargestFileBytes)});
    return std::nullopt;
  }
  return ParseJsonText(text, problems);
}

// Reads and checks one document; `problems` receives everything found.
LevelData ReadCheckedLevel(const nlohmann::json& document, const ItemDataMap& catalogue,
                           std::optional<int32_t> fileNumber, DataProblems& problems) {
  LevelData level = ReadLevelFields(document, problems);
  // For a document that is not an object the reader has already noted the one real problem.
  // Running the rules on the untouched defaults would add misleading ones, such as "maxRows" being
  // 0.
  if (document.is_object()) CheckLevelRules(level, catalogue, fileNumber, problems);
  return level;
}

}  // namespace

DataProblems ValidateLevel(const nlohmann::json& level, const ItemDataMap& catalogue,
                           std::optional<int32_t> fileNumber) {
  DataProblems problems;
  // Only the problems matter here; the records built on the way are discarded.
  ReadCheckedLevel(level, catalogue, fileNumber, problems);
  return problems;
}

DataProblems ValidateLevelText(std::string_view text, const ItemDataMap& catalogue,
                               std::optional<int32_t> fileNumber) {
  DataProblems problems;
  if (const auto document = ParseLevelText(text, problems)) {
    ReadCheckedLevel(*document, catalogue, fileNumber, problems);
  }
  return problems;
}

LevelData ParseLevelData(const nlohmann::json& level) {
  // The reader needs a list to write to. Because it is dropped, a value of the wrong type silently
  // becomes the field's default.
  DataProblems ignored;
  return ReadLevelFields(level, ignored);
}

std::optional<LevelData> ReadLevel(std::string_view resourcePath, std::string_view text,
                                   const ItemDataMap& catalogue, std::optional<int32_t> fileNumber) {
  DataProblems problems;
  const auto document = ParseLevelText(text, problems);
  std::optional<LevelData> level;
  if (document) level = ReadCheckedLevel(*document, catalogue, fileNumber, problems);
  // A text that could not be parsed leaves `level` empty but also leaves a problem in the list, so
  // this return hands out a level that was read and passed the rules.
  if (problems.empty()) return level;
  for (const auto& problem : problems) rt::Debug::LogError(FormatProblem(resourcePath, problem));
  return std::nullopt;
}

}  // namespace Tessera
