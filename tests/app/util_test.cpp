// Score weights, the board mask and the date text of preference keys.
#include "app/util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/log/debug.h"
#include "runtime/time/clock.h"
#include "support/source_tree.h"

namespace app_test {
namespace {

using Tessera::CrashType;

// Values outside the enum, such as 42 and -1, fall back to the plain weight 1. Exact comparison is
// fine for these floats because multiples of 0.5 have exact binary forms.
TEST(ScoreWeight, EachCauseHasItsWeight) {
  const struct {
    CrashType type;
    float weight;
  } cases[] = {
      {CrashType::NONE, 1.0f},
      {CrashType::MATCH, 1.0f},
      {CrashType::STRIPE, 1.5f},
      {CrashType::COLORFUL, 2.5f},
      {CrashType::SUDOKU, 2.0f},
      {CrashType::STRIPE_AND_STRIPE, 3.0f},
      {CrashType::STRIPE_AND_SUDOKU, 3.5f},
      {CrashType::SUDOKU_AND_SUDOKU, 4.0f},
      {CrashType::COLOR_AND_COLOR, 5.0f},
      {CrashType::HAMMER, 1.0f},
      {static_cast<CrashType>(42), 1.0f},
      {static_cast<CrashType>(-1), 1.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Util::GetSocreWeight(c.type), c.weight) << "crash type " << static_cast<int>(c.type);
  }
}

// Checks every pixel: black, opaque where `expectOpaque(x, y)` says, transparent elsewhere.
template <typename Expect>
void ExpectMask(const rt::Texture& mask, Expect expectOpaque) {
  int wrong = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      const rt::Color32 pixel = mask.GetPixel(x, y);
      const uint8_t alpha = expectOpaque(x, y) ? 255 : 0;
      // The counter goes up for mismatched pixels alone, since && skips it when the pixel is
      // right. The first five are reported one by one and later ones are just counted, so a wholly
      // wrong mask does not flood the output.
      if (pixel != rt::Color32{0, 0, 0, alpha} && wrong++ < 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") has alpha " << int{pixel.a} << ", expected "
                      << int{alpha};
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(MaskTexture, OneCellBoardIsOneOpaqueBlock) {
  // One cell is 51 pixels on each side, so the other boards here measure 51 times their columns by
  // 51 times their rows.
  const auto mask = Util::CreateMaskTexture([](int32_t, int32_t) { return true; }, 1, 1);
  ASSERT_EQ(mask->width(), 51);
  ASSERT_EQ(mask->height(), 51);
  ExpectMask(*mask, [](int, int) { return true; });
  EXPECT_GT(mask->version(), 0u);  // applied, so a backend uploads it
}

TEST(MaskTexture, AHoleInRowZeroIsTransparentAtTheTop) {
  // Two rows, three columns; (row 0, col 2) is a hole. Pixel rows count from the bottom.
  static const int cell = 0;
  // A null pointer marks a hole; what a non-null pointer points to plays no part, so one shared
  // cell will do.
  const std::vector<std::vector<const int*>> squares = {{&cell, &cell, nullptr}, {&cell, &cell, &cell}};
  const auto mask = Util::CreateMaskTexture(squares, 2, 3);
  ASSERT_EQ(mask->width(), 153);
  ASSERT_EQ(mask->height(), 102);
  // Column 2 starts at x = 2 * 51 = 102. Row 0 is the upper of two rows, so it starts at y = 51,
  // and the transparent corner is x from 102 and y from 51.
  ExpectMask(*mask, [](int x, int y) { return !(x >= 102 && y >= 51); });
}

TEST(MaskTexture, CellsTheGridDoesNotReachAreHoles) {
  static const int cell = 0;
  // The grid is smaller than the 3 x 2 board asked for: row 0 lacks its second cell and row 2 is
  // missing altogether. Both must be treated as holes, without reading past the vectors.
  const std::vector<std::vector<const int*>> ragged = {{&cell}, {&cell, &cell}};
  const auto mask = Util::CreateMaskTexture(ragged, 3, 2);
  ASSERT_EQ(mask->width(), 102);
  ASSERT_EQ(mask->height(), 153);
  // Board row r covers pixel rows (2 - r) * 51 ... + 50: only (0, 0), (1, 0), (1, 1) exist.
  ExpectMask(*mask, [](int x, int y) { return (y >= 102 && x < 51) || (y >= 51 && y < 102); });
}

TEST(MaskTexture, EmptyOrImpossibleBoardsGiveAnEmptyTexture) {
  const auto all = [](int32_t, int32_t) { return true; };
  const struct {
    int32_t rows;
    int32_t cols;
    // Tells quiet cases from logged ones: zero or negative sizes give an empty texture silently,
    // while 65 rows or 1 << 30 columns also log an error. At 51 pixels a cell, the latter width
    // would not fit in 32 bits.
    bool error;
  } cases[] = {{0, 3, false}, {3, 0, false}, {-1, 5, false}, {65, 1, true}, {1, 1 << 30, true}};
  for (const auto& c : cases) {
    // A new capture for each case keeps an error logged by one case out of the next one's count.
    const rt::LogCapture log;
    const auto mask = Util::CreateMaskTexture(all, c.rows, c.cols);
    // The product is 0 if either side is 0, so the check does not depend on which one is.
    EXPECT_EQ(mask->width() * mask->height(), 0) << c.rows << " x " << c.cols;
    EXPECT_EQ(log.Count(rt::LogLevel::Error), c.error ? 1u : 0u) << c.rows << " x " << c.cols;
  }
}

TEST(DateText, IsZeroPaddedYearMonthDayWhateverTheTime) {
  const struct {
    rt::LocalDateTime date;
    const char* text;
  } cases[] = {
      {{.year = 2024, .month = 3, .day = 7}, "2024-03-07"},
      {{.year = 2024, .month = 3, .day = 7, .hour = 23, .minute = 59, .second = 59, .millisecond = 999},
       "2024-03-07"},
      {{.year = 2025, .month = 10, .day = 15, .hour = 8}, "2025-10-15"},
      {{.year = 2023, .month = 12, .day = 31}, "2023-12-31"},
      {{.year = 2024, .month = 1, .day = 1}, "2024-01-01"},
      {{.year = 1, .month = 1, .day = 1}, "0001-01-01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::DateToString(c.date), c.text);
}

TEST(DateText, YesterdayOfNewYearsDayIsTheLastDayOfTheYearBefore) {
  const rt::LocalDateTime newYear{.year = 2024, .month = 1, .day = 1, .hour = 0, .minute = 5};
  // Five past midnight minus one day crosses the month and the year together.
  EXPECT_EQ(Util::DateToString(rt::Clock::AddDays(newYear, -1)), "2023-12-31");
  const rt::LocalDateTime leapDay{.year = 2024, .month = 2, .day = 29, .hour = 12};
  EXPECT_EQ(Util::DateToString(rt::Clock::AddDays(leapDay, 1)), "2024-03-01");
}

// A file that cannot be opened gives an empty string and no error here; the guide test then fails
// on its count of examples.
std::string ReadSourceFile(const std::string& relativePath) {
  std::ifstream file(rt::testing::SourceTree() / relativePath);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The cells of a Markdown table row, trimmed: "| a | b |" gives {"a", "b"}.
std::vector<std::string> TableCells(const std::string& line) {
  std::vector<std::string> cells;
  // The length test comes first because front and back need a non-empty string, and the substr
  // below takes two characters off.
  if (line.size() < 2 || line.front() != '|' || line.back() != '|') return cells;
  // The outer bars are cut off first; otherwise the leading one would produce an extra empty cell.
  std::istringstream row(line.substr(1, line.size() - 2));
  for (std::string cell; std::getline(row, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    // A blank cell is kept as an empty string, so the number of cells still matches the number of
    // columns.
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// Accepts digits only: an empty text, a sign or a space makes it false, which also rules out
// header and separator rows.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The stored-formats guide shows the date text by example; the examples must be what the game writes.
TEST(DateText, TheStoredFormatsGuideShowsWhatTheGameWrites) {
  std::istringstream guide(ReadSourceFile("docs/stored-formats.md"));
  int examples = 0;
  for (std::string line; std::getline(guide, line);) {
    const std::vector<std::string> cells = TableCells(line);
    // A date example has four cells, the first three numeric: year, month, day and then the
    // expected text. Other tables and plain prose lines are skipped.
    if (cells.size() != 4 || !IsNumber(cells[0]) || !IsNumber(cells[1]) || !IsNumber(cells[2])) continue;
    // stoi reads in base 10, so a padded month such as 08 becomes 8.
    const rt::LocalDateTime date{.year = std::stoi(cells[0]), .month = std::stoi(cells[1]), .day = std::stoi(cells[2])};
    EXPECT_EQ(Util::DateToString(date), cells[3]) << line;
    ++examples;
  }
  // Without this minimum the test would pass when the guide is missing or its table has changed
  // shape, as the loop would then compare nothing.
  EXPECT_GE(examples, 3);
}

}  // namespace
}  // namespace app_test
