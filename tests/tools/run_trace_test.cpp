/*
 * Checks the records TraceWriter puts on a stream, as JSON lines or as plain text. The tests give
 * a writer a string stream, call its event methods with a game time in seconds, and read the
 * stream back. Some compare the output byte for byte, which also fixes member order and number
 * format; others parse it through OneJsonLine and look at values only. SmallBoard feeds the board
 * tests of both formats.
 */
#include "tools/run_trace.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;
using Tessera::GameState;
using Tessera::Tools::BoardItemView;
using Tessera::Tools::BoardView;
using Tessera::Tools::CellView;
using Tessera::Tools::TraceFormat;
using Tessera::Tools::TraceWriter;

// The first newline must be the last character, so a record is one finished line. EXPECT is used
// because ASSERT returns without a value and cannot stand in a function that returns json. Text
// that is not JSON makes parse throw, which fails the test.
json OneJsonLine(const std::string& out) {
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
  return json::parse(out);
}

TEST(RunTrace, StateRecordsNameBothStatesAndGameSeconds) {
  std::ostringstream out;
  // The new state is passed first and the one before it second.
  TraceWriter(out, TraceFormat::Json).State(1.2, GameState::FALLING, GameState::TWEENING);
  EXPECT_EQ(out.str(), "{\"event\":\"state\",\"t\":1.2,\"state\":\"FALLING\",\"prev\":\"TWEENING\"}\n");
}

TEST(RunTrace, MessageBodyIsWrittenOnlyWhenNumberTextOrBoolean) {
  struct Case {
    std::any body;
    json expected;  // null: no body member
  };
  // std::any keeps the exact type, hence the explicit int32_t and std::string. 0.5f is exact in
  // binary, so it equals the double 0.5 after parsing.
  const Case cases[] = {
      {std::any(int32_t{19}), 19},         {std::any(true), true},
      {std::any(std::string("gift")), "gift"}, {std::any(0.5f), 0.5},
      {std::any(), nullptr},               {std::any(std::vector<int>{1}), nullptr},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    TraceWriter(out, TraceFormat::Json).Message(2, "UPDATE_MOVES", c.body);
    const json record = OneJsonLine(out.str());
    EXPECT_EQ(record["event"], "message");
    EXPECT_EQ(record["name"], "UPDATE_MOVES");
    if (c.expected.is_null()) {
      // The member has to be absent, not present with a null value.
      EXPECT_FALSE(record.contains("body")) << record;
    } else {
      EXPECT_EQ(record["body"], c.expected) << record;
    }
  }
}

// A payload that parses is nested as an object, not as a quoted string. One that does not parse is
// kept as a string, so the line stays valid JSON, and nullopt leaves the member out.
TEST(RunTrace, NativeRequestCarriesItsPayloadParsedOrAsTextWhenNotJson) {
  std::ostringstream parsed, text, none;
  TraceWriter(parsed, TraceFormat::Json).NativeRequest(0, 28, std::string(R"({"ID":28,"intValue":3})"));
  TraceWriter(text, TraceFormat::Json).NativeRequest(0, 28, std::string("not {json"));
  TraceWriter(none, TraceFormat::Json).NativeRequest(0, 5, std::nullopt);
  EXPECT_EQ(OneJsonLine(parsed.str())["data"], json::parse(R"({"ID":28,"intValue":3})"));
  EXPECT_EQ(OneJsonLine(text.str())["data"], "not {json");
  EXPECT_FALSE(OneJsonLine(none.str()).contains("data"));
}

TEST(RunTrace, SoundLogAndEndRecords) {
  std::ostringstream out;
  TraceWriter trace(out, TraceFormat::Json);
  trace.Sound(0.25, "Sounds/sound_combo1", 1.0f);
  // Must be written as 0.3: widening this float to double would print 0.30000001192092896.
  trace.Sound(0.25, "Sounds/sound_target_collect", 0.3f);
  trace.Log(0.5, rt::LogLevel::Error, "Level: bad \"thing\"");
  trace.End(9.5, {.result = "win", .score = 640, .moves = 0, .targets = {0, 2}, .stars = 2});
  EXPECT_EQ(out.str(),
            "{\"event\":\"sound\",\"t\":0.25,\"path\":\"Sounds/sound_combo1\",\"volume\":1.0}\n"
            "{\"event\":\"sound\",\"t\":0.25,\"path\":\"Sounds/sound_target_collect\",\"volume\":0.3}\n"
            "{\"event\":\"log\",\"t\":0.5,\"level\":\"error\",\"text\":\"Level: bad \\\"thing\\\"\"}\n"
            "{\"event\":\"end\",\"t\":9.5,\"result\":\"win\",\"score\":640,\"moves\":0,\"targets\":[0,2],"
            "\"stars\":2}\n");
}

// 1 x 3: a countdown piece on an ice floor with a fence on its right, a missing cell, an empty cell.
BoardView SmallBoard() {
  BoardView board;
  board.rows = 1;
  board.cols = 3;
  CellView first;
  first.middle = BoardItemView{.id = Tessera::ITEM_ID{24}, .color = 2, .hp = 1, .remain = 4};
  first.bottom = BoardItemView{.id = Tessera::ITEM_ID::LOCK, .color = 0, .hp = 2, .remain = std::nullopt};
  first.out.push_back({.dir = Tessera::Border::RIGHT, .id = Tessera::ITEM_ID{30}});
  board.cells.push_back(first);
  // The default element stands for a missing cell, while the CellView{} after it is a cell with
  // nothing in it. JSON shows them as null and as an object with null layers, text as x and a dot.
  board.cells.emplace_back();
  board.cells.push_back(CellView{});
  return board;
}

// Ids and directions are written as enum numbers, LOCK as 5 and RIGHT as 3, so renumbering either
// enum changes the trace. remain appears only on a piece that has it.
TEST(RunTrace, BoardListsEveryLayerRowByRowWithNullForMissingCells) {
  std::ostringstream out;
  TraceWriter(out, TraceFormat::Json).Board(3, SmallBoard());
  const json record = OneJsonLine(out.str());
  EXPECT_EQ(record["rows"], 1);
  EXPECT_EQ(record["cols"], 3);
  ASSERT_EQ(record["cells"].size(), 1u);
  EXPECT_EQ(record["cells"][0][0], json::parse(R"({"bottom":{"id":5,"color":0,"hp":2},
      "middle":{"id":24,"color":2,"hp":1,"remain":4},"cover":null,"out":[{"dir":3,"id":30}]})"));
  EXPECT_TRUE(record["cells"][0][1].is_null());
  EXPECT_EQ(record["cells"][0][2], json::parse(R"({"bottom":null,"middle":null,"cover":null,"out":[]})"));
}

TEST(RunTrace, TextLinesStartWithTheTimeAndNameTheEvent) {
  std::ostringstream out;
  TraceWriter trace(out, TraceFormat::Text);
  trace.State(1.2, GameState::FALLING, GameState::TWEENING);
  trace.Message(1.25, "UPDATE_MOVES", std::any(int32_t{4}));
  trace.NativeRequest(1.5, 28, std::string(R"({"ID":28})"));
  trace.NativeRequest(1.5, 5, std::nullopt);
  trace.Board(2, SmallBoard());
  trace.End(3, {.result = "lose", .score = 10, .moves = 0, .targets = {5}, .stars = 0});
  // Times have three decimals, padded to nine characters. The first cell reads 24:2 for the middle
  // piece's id and color, #4 for remain, _5 for the bottom id, and |3:30 for the fence's direction
  // and id; hp is not shown.
  EXPECT_EQ(out.str(),
            "    1.200 state FALLING (was TWEENING)\n"
            "    1.250 message UPDATE_MOVES 4\n"
            "    1.500 sdk 28 {\"ID\":28}\n"
            "    1.500 sdk 5\n"
            "    2.000 board 1 x 3\n"
            "          24:2#4_5|3:30 x .\n"
            "    3.000 end lose: score 10, moves left 0, goals still need [5], 0 stars\n");
}

}  // namespace
