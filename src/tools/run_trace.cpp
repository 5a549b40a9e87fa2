/*
 * Each public method turns one event into either a JSON object on a line of its own or plain text
 * led by a time stamp, depending on the format chosen at construction. The writer keeps nothing
 * between calls, so the trace runs in the order of the calls. Messages and native requests share
 * one helper, because both have a name and an optional JSON value. A board is the one event whose
 * text form takes several lines; both of its forms walk the same flat cell array row by row.
 */
#include "tools/run_trace.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/tool_output.h"
#include "tools/trace_record.h"

namespace Tessera::Tools {
namespace {

// The bodies a trace can show; none for any other kind of object.
std::optional<ordered_json> SimpleBody(const std::any& body) {
  // any_cast matches the exact type held and converts nothing, so every type needs a test of its
  // own. An int64_t 5 fails the first two tests and is taken by the third; a type not listed here
  // ends as nullopt.
  if (const auto* value = std::any_cast<bool>(&body)) return *value;
  if (const auto* value = std::any_cast<int32_t>(&body)) return *value;
  if (const auto* value = std::any_cast<int64_t>(&body)) return *value;
  if (const auto* value = std::any_cast<uint32_t>(&body)) return *value;
  // JSON has no NaN or infinity, so these become a JSON null. That still counts as a body and is
  // written as null, unlike nullopt, which leaves the body out.
  if (const auto* value = std::any_cast<float>(&body)) return std::isfinite(*value) ? ordered_json(*value) : nullptr;
  if (const auto* value = std::any_cast<double>(&body)) return std::isfinite(*value) ? ordered_json(*value) : nullptr;
  if (const auto* value = std::any_cast<std::string>(&body)) return *value;
  if (const auto* value = std::any_cast<std::string_view>(&body)) return std::string(*value);
  // The pointer inside is tested as well, since building a string from a null pointer is
  // undefined; a null one counts as no body.
  if (const auto* value = std::any_cast<const char*>(&body); value && *value) return std::string(*value);
  return std::nullopt;
}

// An absent item becomes null instead of being dropped, so a cell's object has the same keys
// whatever it holds. Only "remain" comes and goes, with the item's countdown.
ordered_json ItemJson(const std::optional<BoardItemView>& item) {
  if (!item) return nullptr;
  ordered_json json{{"id", item->id}, {"color", item->color}, {"hp", item->hp}};
  if (item->remain) json["remain"] = *item->remain;
  return json;
}

// Text board: one line per row, a cell as its middle piece "id:color" ("." when empty, "x" for no cell),
// then "#N" for a countdown, "_id" for a floor item, "^id" for a cover, "|dir:id" per border item.
std::string CellText(const std::optional<CellView>& cell) {
  // A middle with id 3, color 2 and countdown 5, on floor item 7, under cover 9, with border item
  // 4 in direction 1, gives "3:2#5_7^9|1:4".
  if (!cell) return "x";
  std::string text = cell->middle ? fmt::format("{}:{}", cell->middle->id, cell->middle->color) : ".";
  if (cell->middle && cell->middle->remain) text += fmt::format("#{}", *cell->middle->remain);
  if (cell->bottom) text += fmt::format("_{}", cell->bottom->id);
  if (cell->cover) text += fmt::format("^{}", cell->cover->id);
  for (const BorderItemView& border : cell->out) text += fmt::format("|{}:{}", border.dir, border.id);
  return text;
}

// An event that names what it is about (`key`: `name`) and may carry a JSON value (`bodyKey`): in
// text, the name and then the value's JSON on one line.
void WriteNamedEvent(std::ostream& out, TraceFormat format, double t, std::string_view event, std::string_view key,
                     const ordered_json& name, std::string_view bodyKey, const std::optional<ordered_json>& body) {
  if (format == TraceFormat::Json) {
    ordered_json record = Record(event, t);
    record[key] = name;
    if (body) record[bodyKey] = *body;
    WriteJsonLine(out, record);
    return;
  }
  // A string name is printed bare, as dump() would put it in quotes; a numeric id goes through
  // dump() and comes out as its digits.
  out << fmt::format("{:9.3f} {} {}", Stamp(t), event, name.is_string() ? name.get_ref<const std::string&>() : name.dump());
  // Indent -1 keeps the value on one line, and line breaks inside strings come out escaped. The
  // replace handler swaps bytes that are not UTF-8 for a substitute character, where the default
  // would throw.
  if (body) out << ' ' << body->dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  out << '\n';
}

}  // namespace

void TraceWriter::State(double t, GameState state, GameState previous) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("state", t);
    record["state"] = ToString(state);
    record["prev"] = ToString(previous);
    WriteJsonLine(out_, record);
  } else {
    out_ << fmt::format("{:9.3f} state {} (was {})\n", Stamp(t), ToString(state), ToString(previous));
  }
}

void TraceWriter::Message(double t, std::string_view name, const std::any& body) {
  WriteNamedEvent(out_, format_, t, "message", "name", name, "body", SimpleBody(body));
}

void TraceWriter::NativeRequest(double t, int32_t id, const std::optional<std::string>& payload) {
  std::optional<ordered_json> data;
  if (payload) {
    // The false argument turns exceptions off: bad JSON comes back as a discarded value, and the
    // payload is then kept as a JSON string.
    ordered_json parsed = ordered_json::parse(*payload, nullptr, false);
    data = parsed.is_discarded() ? ordered_json(*payload) : std::move(parsed);
  }
  WriteNamedEvent(out_, format_, t, "sdk", "id", id, "data", data);
}

void TraceWriter::Sound(double t, std::string_view path, float volume) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("sound", t);
    record["path"] = path;
    record["volume"] = Stamp(volume);
    WriteJsonLine(out_, record);
  } else {
    // The g format drops trailing zeros, so a half is written 0.5 and full volume 1.
    out_ << fmt::format("{:9.3f} sound {} {:g}\n", Stamp(t), path, Stamp(volume));
  }
}

void TraceWriter::Log(double t, rt::LogLevel level, std::string_view text) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("log", t);
    record["level"] = rt::ToString(level);
    record["text"] = text;
    WriteJsonLine(out_, record);
  } else {
    out_ << fmt::format("{:9.3f} log {} {}\n", Stamp(t), rt::ToString(level), text);
  }
}

void TraceWriter::Board(double t, const BoardView& board) {
  if (format_ == TraceFormat::Json) {
    ordered_json rows = ordered_json::array();
    for (int32_t row = 0; row < board.rows; ++row) {
      ordered_json cells = ordered_json::array();
      for (int32_t col = 0; col < board.cols; ++col) {
        // Cells lie row after row: with 9 columns, row 2 and column 3 is index 21. The view must
        // hold rows times cols entries.
        const auto& cell = board.cells[static_cast<size_t>(row * board.cols + col)];
        // A place without a cell is null, while an empty cell is an object whose layers are null;
        // readers can tell the two apart.
        if (!cell) {
          cells.push_back(nullptr);
          continue;
        }
        ordered_json out = ordered_json::array();
        for (const BorderItemView& border : cell->out) out.push_back({{"dir", border.dir}, {"id", border.id}});
        cells.push_back({{"bottom", ItemJson(cell->bottom)},
                         {"middle", ItemJson(cell->middle)},
                         {"cover", ItemJson(cell->cover)},
                         {"out", std::move(out)}});
      }
      rows.push_back(std::move(cells));
    }
    ordered_json record = Record("board", t);
    // "rows" and "cols" are counts; the nested arrays go under "cells".
    record["rows"] = board.rows;
    record["cols"] = board.cols;
    record["cells"] = std::move(rows);
    WriteJsonLine(out_, record);
    return;
  }
  out_ << fmt::format("{:9.3f} board {} x {}\n", Stamp(t), board.rows, board.cols);
  for (int32_t row = 0; row < board.rows; ++row) {
    std::vector<std::string> cells;
    for (int32_t col = 0; col < board.cols; ++col) {
      cells.push_back(CellText(board.cells[static_cast<size_t>(row * board.cols + col)]));
    }
    // The ten spaces match the nine-wide stamp and its blank, so the rows line up under the word
    // "board".
    out_ << fmt::format("          {}\n", fmt::join(cells, " "));
  }
}

void TraceWriter::End(double t, const RunEnd& end) {
  if (format_ == TraceFormat::Json) {
    ordered_json record = Record("end", t);
    record["result"] = end.result;
    record["score"] = end.score;
    record["moves"] = end.moves;
    record["targets"] = end.targets;
    record["stars"] = end.stars;
    WriteJsonLine(out_, record);
  } else {
    // Goals are joined inside the brackets, so a level without goals shows [].
    out_ << fmt::format("{:9.3f} end {}: score {}, moves left {}, goals still need [{}], {} stars\n", Stamp(t),
                        end.result, end.score, end.moves, fmt::join(end.targets, ", "), end.stars);
  }
}

}  // namespace Tessera::Tools
