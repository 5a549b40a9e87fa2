#include "tools/run_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessera::PropType;
using Tessera::Tools::ParseScript;
using Tessera::Tools::ScriptVerb;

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
  ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
  ASSERT_EQ(script.commands.size(), 8u);

  const auto& swap = script.commands[0];
  EXPECT_EQ(swap.verb, ScriptVerb::Swap);
  EXPECT_EQ(swap.line, 2);
  EXPECT_EQ(swap.from.row, 8);
  EXPECT_EQ(swap.from.col, 0);
  EXPECT_EQ(swap.to.row, 8);
  EXPECT_EQ(swap.to.col, 1);

  const auto& drag = script.commands[1];
  EXPECT_EQ(drag.verb, ScriptVerb::Drag);
  EXPECT_EQ(drag.line, 4);
  EXPECT_EQ(drag.from.row, 3);
  EXPECT_EQ(drag.to.row, 2);
  EXPECT_EQ(drag.to.col, 4);

  EXPECT_EQ(script.commands[2].verb, ScriptVerb::Tap);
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
    const auto script = ParseScript(std::string("booster ") + name + " 0 0");
    ASSERT_EQ(script.commands.size(), 1u) << name;
    EXPECT_EQ(script.commands[0].booster, prop) << name;
  }
}

TEST(RunScript, EmptyOrCommentOnlyScriptHasNoCommands) {
  for (const char* text : {"", "\n\n", "# nothing\n   # still nothing", "\r\n"}) {
    const auto script = ParseScript(text);
    EXPECT_TRUE(script.commands.empty()) << text;
    EXPECT_TRUE(script.errors.empty()) << text;
  }
}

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
        BadLine{"booster \xff\xfe 1 2", "unknown booster \"\xEF\xBF\xBD\xEF\xBF\xBD\" (hammer, cross, colorful)"},
        BadLine{"tap 1 " + std::string(995, '2'), "the line is 1001 bytes long; a line holds at most 1000"}));

TEST(RunScript, ReportsEveryBadLineInOrder) {
  const auto script = ParseScript("jump\nsettle\ntap 1\r\nwait x # late\n");
  ASSERT_EQ(script.errors.size(), 3u);
  EXPECT_EQ(script.errors[0].line, 1);
  EXPECT_EQ(script.errors[1].line, 3);
  EXPECT_EQ(script.errors[2].line, 4);
  EXPECT_EQ(Tessera::Tools::FormatScriptError("moves.txt", script.errors[2]),
            "moves.txt:4: expected seconds (a number, 0 or more), found \"x\"");
}

}  // namespace
