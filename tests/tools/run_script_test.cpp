/*
 * Checks how script text becomes commands and errors, in the default dialect and in Play, which is
 * chosen by a second argument. The tests hand ParseScript a whole script as one string and look at
 * the two lists it returns: commands in script order, and errors with a line number and a message.
 * A bad line adds an error and no command while its neighbours are still read. The two bad-line
 * tables share one struct but run through separate fixtures, one for each dialect. Messages are
 * compared in full, so new wording in the parser has to be repeated here.
 */
#include "tools/run_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessera::PropType;
using Tessera::Tools::ParseScript;
using Tessera::Tools::ScriptDialect;
using Tessera::Tools::ScriptVerb;
using Query = Tessera::RecordingNativeBridge::Query;

TEST(RunScript, ReadsEveryCommandWithItsLineSkippingCommentsAndBlankLines) {
  const auto script = ParseScript(
      "# opening moves\n"
      "swap 8 0 8 1\r\n"
      "\n"
      "  drag\t3 4 2 4   # up\n"
      "tap 0 10\n"
      "booster colorful 4 5\n"
      "wait 1.5\n"
      "settle\n"
      "continue\n"
      "dump");
  // Calling front() in the message is fine: GoogleTest evaluates the streamed part only when the
  // check fails, which is when the list has an element.
  ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
  // An ASSERT, because the lines below index the list and must not run on a shorter one.
  ASSERT_EQ(script.commands.size(), 8u);

  const auto& swap = script.commands[0];
  EXPECT_EQ(swap.verb, ScriptVerb::Swap);
  EXPECT_EQ(swap.line, 2);
  EXPECT_EQ(swap.from.row, 8);
  EXPECT_EQ(swap.from.col, 0);
  EXPECT_EQ(swap.to.row, 8);
  // This number stands right before the carriage return, so it reads as 1 only when the CRLF
  // ending is dropped whole.
  EXPECT_EQ(swap.to.col, 1);

  const auto& drag = script.commands[1];
  EXPECT_EQ(drag.verb, ScriptVerb::Drag);
  EXPECT_EQ(drag.line, 4);
  EXPECT_EQ(drag.from.row, 3);
  EXPECT_EQ(drag.to.row, 2);
  EXPECT_EQ(drag.to.col, 4);

  EXPECT_EQ(script.commands[2].verb, ScriptVerb::Tap);
  // Commands with a single cell keep it in from.
  EXPECT_EQ(script.commands[2].from.col, 10);
  EXPECT_EQ(script.commands[3].verb, ScriptVerb::Booster);
  EXPECT_EQ(script.commands[3].booster, PropType::COLORFUL);
  EXPECT_EQ(script.commands[3].from.row, 4);
  EXPECT_EQ(script.commands[3].from.col, 5);
  EXPECT_EQ(script.commands[4].verb, ScriptVerb::Wait);
  EXPECT_DOUBLE_EQ(script.commands[4].seconds, 1.5);
  EXPECT_EQ(script.commands[5].verb, ScriptVerb::Settle);
  EXPECT_EQ(script.commands[6].verb, ScriptVerb::Continue);
  EXPECT_EQ(script.commands[7].verb, ScriptVerb::Dump);
  EXPECT_EQ(script.commands[7].line, 10);
}

TEST(RunScript, BoosterNamesMapToTheirProps) {
  for (const auto& [name, prop] : {std::pair{"hammer", PropType::HAMMER}, std::pair{"cross", PropType::CROSS},
                                   std::pair{"colorful", PropType::COLORFUL}}) {
    // The name is a const char*, so one side has to be a std::string for + to join them.
    const auto script = ParseScript(std::string("booster ") + name + " 0 0");
    ASSERT_EQ(script.commands.size(), 1u) << name;
    EXPECT_EQ(script.commands[0].booster, prop) << name;
  }
}

// A line with only spaces, a carriage return or a comment is skipped silently: it yields neither a
// command nor an error.
TEST(RunScript, EmptyOrCommentOnlyScriptHasNoCommands) {
  for (const char* text : {"", "\n\n", "# nothing\n   # still nothing", "\r\n"}) {
    const auto script = ParseScript(text);
    EXPECT_TRUE(script.commands.empty()) << text;
    EXPECT_TRUE(script.errors.empty()) << text;
  }
}

// One row of a bad-line table: the script line and the exact message it must give. The line is a
// std::string because one row holds a NUL byte.
struct BadLine {
  std::string line;
  std::string message;
};

class RunScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(RunScriptErrors, NamesTheLineAndWhatIsWrong) {
  const auto script = ParseScript(std::string("settle\n# fine\n") + GetParam().line + "\ndump\n");
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors[0].line, 3);
  EXPECT_EQ(script.errors[0].message, GetParam().message);
  // The good lines around it are still read.
  EXPECT_EQ(script.commands.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RunScriptErrors,
    testing::Values(
        BadLine{"swp 1 2 1 3", "unknown command \"swp\" (swap, drag, tap, booster, wait, settle, continue, dump)"},
        BadLine{"Swap 1 2 1 3", "unknown command \"Swap\" (swap, drag, tap, booster, wait, settle, continue, dump)"},
        BadLine{"swap 1 2 1", "swap takes 4 arguments, found 3 (write: swap R1 C1 R2 C2)"},
        BadLine{"drag 1 2 1 3 4", "drag takes 4 arguments, found 5 (write: drag R1 C1 R2 C2)"},
        BadLine{"tap 1", "tap takes 2 arguments, found 1 (write: tap R C)"},
        BadLine{"settle now", "settle takes 0 arguments, found 1 (write: settle)"},
        BadLine{"wait", "wait takes 1 argument, found 0 (write: wait SECONDS)"},
        BadLine{"swap 1 -2 1 3", "expected a row or column number (0 or more), found \"-2\""},
        BadLine{"swap 1 2 1 x", "expected a row or column number (0 or more), found \"x\""},
        BadLine{"tap 1.5 2", "expected a row or column number (0 or more), found \"1.5\""},
        BadLine{"tap +1 2", "expected a row or column number (0 or more), found \"+1\""},
        BadLine{"tap 99999999999 2", "expected a row or column number (0 or more), found \"99999999999\""},
        BadLine{"booster bomb 1 2", "unknown booster \"bomb\" (hammer, cross, colorful)"},
        BadLine{"booster hammer 1", "booster takes 3 arguments, found 2 (write: booster hammer|cross|colorful R C)"},
        BadLine{"wait -1", "expected seconds (a number, 0 or more), found \"-1\""},
        BadLine{"wait inf", "expected seconds (a number, 0 or more), found \"inf\""},
        BadLine{"wait nan", "expected seconds (a number, 0 or more), found \"nan\""},
        BadLine{"wait 2s", "expected seconds (a number, 0 or more), found \"2s\""},
        // Nothing raw from the script reaches the terminal: no NUL, no escape sequence, no broken UTF-8.
        BadLine{std::string("ta\0p 1 2", 8),
                "unknown command \"ta\\u0000p\" (swap, drag, tap, booster, wait, settle, continue, dump)"},
        BadLine{"wait \x1b[2J", "expected seconds (a number, 0 or more), found \"\\u001b[2J\""},
        BadLine{"wait \x7f\xc2\x9b" "2J", "expected seconds (a number, 0 or more), found \"\\u007f\\u009b2J\""},
        BadLine{"booster \xff\xfe 1 2", "unknown booster \"\xEF\xBF\xBD\xEF\xBF\xBD\" (hammer, cross, colorful)"},
        BadLine{"tap 1 " + std::string(995, '2'), "the line is 1001 bytes long; a line holds at most 1000"}));

// The comment on the last line is cut before arguments are counted. Otherwise wait would have
// three arguments and the message would be about their number, not about x.
TEST(RunScript, ReportsEveryBadLineInOrder) {
  const auto script = ParseScript("jump\nsettle\ntap 1\r\nwait x # late\n");
  ASSERT_EQ(script.errors.size(), 3u);
  EXPECT_EQ(script.errors[0].line, 1);
  EXPECT_EQ(script.errors[1].line, 3);
  EXPECT_EQ(script.errors[2].line, 4);
  // The parser sees only text, so the file name is supplied here, when the error is formatted as
  // name, line and message.
  EXPECT_EQ(Tessera::Tools::FormatScriptError("moves.txt", script.errors[2]),
            "moves.txt:4: expected seconds (a number, 0 or more), found \"x\"");
}

// A path runs to the end of the line instead of being split into words, so it can contain spaces.
// For press, a last word nowait after a path is taken off and becomes a flag.
TEST(PlayScript, ReadsTheWholeProgramCommands) {
  const auto script = ParseScript(
      "press LoginPage/Buttons/Button-Play   # the first Play\n"
      "press GameLevelPage/level:12\n"
      "back\n"
      "clock +90\n"
      "clock +2h\n"
      "clock +1.5d\n"
      "restart\n"
      "avail hasVideo gift on\n"
      "avail hasMore off\n"
      "answer {\"ID\":40,\"stringValue\":\"pack #2\",\"stringValue2\":\"order-1\"}\n"
      "pages\n"
      "read GamePlayPage/Banner/Label Moves\n"
      "prefs\n"
      "swap 1 2 1 3\n"
      "press GameLevelPage/Scroll View  nowait   # a quick finger\n"
      "press nowait\n",
      ScriptDialect::Play);
  ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
  ASSERT_EQ(script.commands.size(), 16u);
  EXPECT_EQ(script.commands[0].verb, ScriptVerb::Press);
  EXPECT_EQ(script.commands[0].text, "LoginPage/Buttons/Button-Play");
  EXPECT_EQ(script.commands[1].text, "GameLevelPage/level:12");
  EXPECT_EQ(script.commands[2].verb, ScriptVerb::Back);
  // clock stores its shift in the same field as wait, always in seconds. Without a unit the number
  // is seconds already; +2h gives 2 * 3600 = 7200 and +1.5d gives 129600.
  EXPECT_DOUBLE_EQ(script.commands[3].seconds, 90);
  EXPECT_DOUBLE_EQ(script.commands[4].seconds, 7200);
  EXPECT_DOUBLE_EQ(script.commands[5].seconds, 1.5 * 86400);
  EXPECT_EQ(script.commands[6].verb, ScriptVerb::Restart);
  // avail spreads over three fields: the query, the page in text, and the switch in on.
  EXPECT_EQ(script.commands[7].query, Query::HasVideo);
  EXPECT_EQ(script.commands[7].text, "gift");
  EXPECT_TRUE(script.commands[7].on);
  EXPECT_EQ(script.commands[8].query, Query::HasMore);
  EXPECT_EQ(script.commands[8].text, "");
  EXPECT_FALSE(script.commands[8].on);
  // A JSON text keeps its '#'.
  EXPECT_EQ(script.commands[9].text, R"({"ID":40,"stringValue":"pack #2","stringValue2":"order-1"})");
  EXPECT_EQ(script.commands[10].verb, ScriptVerb::Pages);
  EXPECT_EQ(script.commands[11].text, "GamePlayPage/Banner/Label Moves") << "a child name may have spaces";
  EXPECT_EQ(script.commands[12].verb, ScriptVerb::Prefs);
  EXPECT_EQ(script.commands[13].verb, ScriptVerb::Swap);
  EXPECT_FALSE(script.commands[0].nowait);
  // The space inside the name stays, while the two before nowait go.
  EXPECT_EQ(script.commands[14].text, "GameLevelPage/Scroll View");
  EXPECT_TRUE(script.commands[14].nowait);
  EXPECT_EQ(script.commands[15].text, "nowait") << "a word alone is the path";
  EXPECT_FALSE(script.commands[15].nowait);
}

// The list in the message is that of the dialect in use, so adding a command to one means updating
// its text here and in the table rows that quote it.
TEST(PlayScript, EachDialectRefusesTheOthersCommands) {
  const auto play = ParseScript("continue\n", ScriptDialect::Play);
  ASSERT_EQ(play.errors.size(), 1u);
  EXPECT_EQ(play.errors[0].message,
            "unknown command \"continue\" (press, back, swap, drag, tap, booster, wait, settle, clock, restart, "
            "avail, answer, dump, pages, read, where, prefs)");
  const auto run = ParseScript("press LoginPage/Buttons/Button-Play\n");
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].message,
            "unknown command \"press\" (swap, drag, tap, booster, wait, settle, continue, dump)");
}

class PlayScriptErrors : public testing::TestWithParam<BadLine> {};

// The row's line is the whole script, without a newline at its end. Only the message is checked,
// not the line number.
TEST_P(PlayScriptErrors, NamesWhatIsWrong) {
  const auto script = ParseScript(GetParam().line, ScriptDialect::Play);
  ASSERT_EQ(script.errors.size(), 1u) << GetParam().line;
  EXPECT_EQ(script.errors[0].message, GetParam().message);
}

// clock needs a plus, an unsigned number and, if there is a unit, a known one; the four clock rows
// break these one at a time. "avail hasMore main on" has a valid argument count but is refused
// because that query has no page. A cut-off object and a well-formed array give answer the same
// message, as only a JSON object will do.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayScriptErrors,
    testing::Values(
        BadLine{"press", "press takes a path (write: press PAGE/CHILD/PATH [nowait])"},
        BadLine{"read   # nothing", "read takes a path (write: read PAGE/CHILD/PATH)"},
        BadLine{"back now", "back takes 0 arguments, found 1 (write: back)"},
        BadLine{"clock 1d", "expected +N with s, m, h or d (clock +90s, clock +1d), found \"1d\""},
        BadLine{"clock +1w", "expected +N with s, m, h or d (clock +90s, clock +1d), found \"+1w\""},
        BadLine{"clock +-1h", "expected +N with s, m, h or d (clock +90s, clock +1d), found \"+-1h\""},
        BadLine{"clock +d", "expected +N with s, m, h or d (clock +90s, clock +1d), found \"+d\""},
        BadLine{"avail hasVideo", "avail takes 2 or 3 arguments, found 1 (write: avail QUERY [PAGE] on|off)"},
        BadLine{"avail hasBanner on",
                "unknown query \"hasBanner\" (hasVideo, hasNative, hasInterstitialGift, hasMore, hasOffer)"},
        BadLine{"avail hasMore main on", "hasMore takes no page (write: avail hasMore on|off)"},
        BadLine{"avail hasVideo gift yes", "expected on or off, found \"yes\""},
        BadLine{"answer {\"ID\":40", "answer takes a JSON object, found \"{\\\"ID\\\":40\""},
        BadLine{"answer [40]", "answer takes a JSON object, found \"[40]\""}));

}  // namespace
