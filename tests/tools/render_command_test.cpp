// `tessera-cli render` and the picture it draws: a fixture level with a missing cell, drawn through the
// software renderer on the shipped art, checked at the pixels a player looks at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_run.h"

#ifdef TESSERA_HAS_RENDERER
#include "board/middle_item.h"
#include "board/out_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "tools/game_picture.h"
#include "tools/level_file_overlay.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/brui_root.h"
#include "ui/framework/class_name.h"
#include "ui/screens/buy_props_page.h"
#include "ui/screens/game_level_page.h"
#include "ui/screens/get_prop_page.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/game_screens.h"
#endif

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;


// Bad requests fall in two groups. A malformed or incomplete command line exits with 2, while a
// well-formed one that cannot be carried out, such as an unknown level or a button that is not
// showing, exits with 1. The second group needs the game itself, so its rows exist only in builds
// with the renderer.
TEST(RenderCommandTest, RejectsBadArgumentsAndLevels) {
  const rt::testing::TempDir dir;
  const fs::path out = dir / "rejected.png";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    // A fragment looked for anywhere in stderr, so the rest of the wording may change freely.
    std::string message;
  };
  const std::vector<Case> cases{
      {{"--out", out.string()}, 2, "give --level N or --level-file FILE"},
      {{"--level", "1", "--out", out.string(), "--size", "480"}, 2, "--size must be WxH"},
      {{"--level", "1", "--out", out.string(), "--size", "0x800"}, 2, "--size must be WxH"},
      {{"--level", "1", "--out", out.string(), "--size", "480x800x2"}, 2, "--size must be WxH"},
      {{"--level", "1", "--out", out.string(), "--at", "-1"}, 2, "--at must be"},
      {{"--level", "1", "--out", out.string(), "--at", "inf"}, 2, "--at must be"},
#ifdef TESSERA_HAS_RENDERER
      {{"--level", "99999", "--out", out.string()}, 1, "cannot be drawn"},
      {{"--level-file", (Fixtures() / "run" / "win-in-one.txt").string(), "--out", out.string()}, 1,
       "cannot be drawn"},
      {{"--level", "1", "--out", out.string(), "--page", "NoSuchPage"}, 1, "there is no page \"NoSuchPage\""},
      {{"--level", "1", "--out", out.string(), "--press", "GameWinPage/Frame/Button-next"}, 1,
       "cannot press \"GameWinPage/Frame/Button-next\": the page \"GameWinPage\" has not been shown"},
      // The badge that offers the store shows only with no hammer left.
      {{"--level", "5", "--at", "4", "--out", out.string(), "--press", "GamePlayPage/Banner/hammer/Button-hammer/add"},
       1, "cannot press \"GamePlayPage/Banner/hammer/Button-hammer/add\": it is not showing"},
#endif
  };
  for (const Case& c : cases) {
    // The part common to the cases comes first; a row lists only the arguments that make it fail.
    std::vector<std::string> args{"render", "--resources", GameResources()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << testing::PrintToString(c.args) << '\n' << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.message)) << testing::PrintToString(c.args);
    // The cases share one output path and none may create it, so a picture wrongly written by one
    // row also fails the rows after it.
    EXPECT_FALSE(fs::exists(out)) << testing::PrintToString(c.args);
  }
}

#ifdef TESSERA_HAS_RENDERER

// The tests below depend on what this fixture holds: level number 42, no cell at (1, 1), pieces of
// colours 0 to 3, and fences around three pairs of cells. Editing it means updating those
// expectations too.
std::string MissingCellLevel() { return (Fixtures() / "render" / "missing-cell.json").string(); }
// Must equal the moves the fixture grants, since the HUD label is compared with this number as
// text.
constexpr int32_t kFixtureMoves = 2;
// Long enough for the goal preview to go and the pieces to settle.
constexpr double kSettled = 5.0;

// Width and height from a PNG file's header.
std::array<uint32_t, 2> PngSize(const fs::path& file) {
  // 24 bytes reach just past the two sizes: the 8-byte signature, the first chunk's length and
  // type (4 bytes each), then width at offset 16 and height at 20.
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // A file that cannot be opened or is shorter than 24 bytes leaves the stream failed, and ends
  // here as well. The {0, 0} returned matches no size a test asks for, so the comparison fails
  // without a separate error path.
  if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
  // PNG stores numbers with the highest byte first: 0, 0, 1, 144 gives 1 * 256 + 144 = 400.
  // Widening each byte to uint32_t before the shift keeps a top byte of 128 or more from running
  // into the sign bit of an int.
  const auto word = [&head](size_t at) {
    return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 | head[at + 3];
  };
  return {word(16), word(20)};
}

TEST(RenderCommandTest, WritesThePictureOfALevelFile) {
  const rt::testing::TempDir dir;
  const fs::path out = dir / "level.png";
  const auto run = RunTool({"render", "--resources", GameResources(), "--level-file", MissingCellLevel(), "--out",
                            out.string(), "--size", "240x400", "--at", "0.5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("level 42"));
  EXPECT_EQ(PngSize(out), (std::array<uint32_t, 2>{240, 400}));

  // Writes over the same file with neither size nor moment given, so only the exit code and the
  // printed summary are checked from here on.
  const auto store = RunTool({"render", "--resources", GameResources(), "--level-file", MissingCellLevel(), "--out",
                              out.string(), "--page", "IAPPage"});
  ASSERT_EQ(store.exitCode, 0) << store.err;
  EXPECT_THAT(store.out, HasSubstr("IAPPage over level 42"));

  // A press leads where a finger would: the pause button opens the pause page over the level.
  const auto paused = RunTool({"render", "--resources", GameResources(), "--level-file", MissingCellLevel(), "--out",
                               out.string(), "--at", "4", "--press", "GamePlayPage/Banner/Button-Pause"});
  ASSERT_EQ(paused.exitCode, 0) << paused.err;
  EXPECT_THAT(paused.out, HasSubstr("level 42 at 4 s; pressed 1, showing GamePlayPage, GamePausePage)"));

  // By now `out` is a regular file left by the runs above, so nothing can be created beneath it.
  // Moved to the start of the test, this would no longer exercise that case.
  const auto unwritable = RunTool({"render", "--resources", GameResources(), "--level-file", MissingCellLevel(),
                                   "--out", (out / "inside-a-file.png").string()});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_THAT(unwritable.err, HasSubstr("cannot write"));
}

using Tessera::LevelManager;
using Tessera::Tools::GamePicture;

// The body colours of the six pieces' art, by piece colour.
constexpr std::array<rt::Color32, 6> kPieceBodies{{
    {255, 79, 94, 255},    // red
    {255, 210, 63, 255},   // yellow
    {82, 214, 107, 255},   // green
    {63, 169, 245, 255},   // blue
    {176, 107, 255, 255},  // purple
    {255, 154, 46, 255},   // orange
}};

// The mean colour of the 9 × 9 pixels around a screen point.
rt::Color32 MeanAround(const rt::sdl::PixelImage& image, rt::Vec2 point) {
  // Averaging 81 pixels evens out highlights and edges in the art that a single pixel might hit.
  // The sums stay small (at most 81 * 255 = 20655), the division rounds down, and alpha is fixed
  // at 255, so comparing two means compares colour alone.
  int sum[3] = {0, 0, 0};
  int count = 0;
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const rt::Color32 pixel = image.AtScreen(static_cast<int>(point.x) + dx, static_cast<int>(point.y) + dy);
      sum[0] += pixel.r;
      sum[1] += pixel.g;
      sum[2] += pixel.b;
      ++count;
    }
  }
  return {static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
          static_cast<uint8_t>(sum[2] / count), 255};
}

// Returns the index in kPieceBodies with the smallest squared RGB distance. For (255, 200, 60),
// yellow scores 0 + 100 + 9 = 109 and orange 0 + 2116 + 196 = 2312, so the answer is 1. The
// largest possible distance, 3 * 255 * 255, is below the starting `best`, so some index is
// returned for whatever colour comes in, even plain background. On a tie the lower index stays.
int NearestPiece(rt::Color32 color) {
  int nearest = -1;
  int best = 1 << 30;
  for (int i = 0; i < static_cast<int>(kPieceBodies.size()); ++i) {
    const int dr = color.r - kPieceBodies[i].r;
    const int dg = color.g - kPieceBodies[i].g;
    const int db = color.b - kPieceBodies[i].b;
    if (dr * dr + dg * dg + db * db < best) {
      best = dr * dr + dg * dg + db * db;
      nearest = i;
    }
  }
  return nearest;
}

// Exact, with no tolerance. That works because the pictures compared come from one game at one
// moment, with no Advance between the two renders, so a differing pixel comes from what the test
// hid.
bool Same(rt::Color32 a, rt::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Runs the fixture level inside the test process, so that a test can render, switch objects off
// and render again. The tests advance the clock first, take both pictures without moving it, and
// attribute the difference to the hidden objects.
class RenderedBoardTest : public ::testing::Test {
 protected:
  // The pixel thresholds in the tests and the 9 × 9 sampling window go with this size; a smaller
  // picture would need them reconsidered.
  static constexpr Tessera::Tools::PictureSize kSize{480, 800};

  RenderedBoardTest() : resources_(GameResources()), chosen_(Tessera::Tools::ChooseLevel(0, MissingCellLevel())) {
    Tessera::Tools::InstallStandIn(chosen_);
    picture_ = GamePicture::Start(chosen_.level, kSize, 1, {}, errors_);
  }

  // The square must exist: GetSquare gives null for the missing cell, and the result is
  // dereferenced here. For a spot without a square, take the midpoint of its neighbours' points.
  rt::Vec2 ScreenOfSquare(int32_t row, int32_t col) {
    const Tessera::Square* square = LevelManager::Instance().GetSquare(row, col);
    const rt::Vec3 screen = picture_->program().mainCamera()->WorldToScreenPoint(
        square->transform().position(), picture_->game().app().Get<rt::Input>().screenSize());
    return {screen.x, screen.y};
  }

  // `path` is relative to the play page's own object. A missing page or element throws, which
  // fails the test with the path in the message, since a function returning a reference cannot use
  // ASSERT.
  static rt::GameObject& Hud(std::string_view path) {
    auto* hud = Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GamePlayPage>());
    rt::GameObject* found = hud != nullptr ? hud->gameObject()->Find(path) : nullptr;
    if (found == nullptr) throw std::runtime_error("no HUD element " + std::string(path));
    return *found;
  }

  // The screen rectangle of a HUD element: bottom-left, top-right.
  static std::array<rt::Vec2, 2> ScreenRectOf(rt::GameObject& element) {
    // Corners 0 and 2 are diagonally opposite, so the two of them are enough to bound the element.
    const auto corners = element.GetComponent<rt::RectTransform>()->GetWorldCorners();
    rt::Canvas& canvas = *Bramble::UI::BRUIRoot::Instance().Canvas();
    const rt::Vec3 low = canvas.WorldToScreenPoint(corners[0]);
    const rt::Vec3 high = canvas.WorldToScreenPoint(corners[2]);
    return {{{low.x, low.y}, {high.x, high.y}}};
  }

  // Declaration order matters: members are initialised from top to bottom, so the resources come
  // before the level chosen from them, and destroyed in reverse, so the picture goes first.
  Tessera::Tools::ResourceScope resources_;
  Tessera::Tools::ChosenLevel chosen_;
  std::ostringstream errors_;
  std::unique_ptr<GamePicture> picture_;
};

TEST_F(RenderedBoardTest, ShowsEachPieceTheMissingCellAndTheMoves) {
  ASSERT_TRUE(chosen_.Playable());
  ASSERT_NE(picture_, nullptr) << errors_.str();
  picture_->Advance(kSettled);
  const rt::sdl::PixelImage shown = picture_->Render();

  // The same moment without the board's cells and pieces, and without the moves label.
  LevelManager& level = LevelManager::Instance();
  // Cells and pieces hang from two separate roots, and both must go for the bare board to show.
  level.cellsRoot()->SetActive(false);
  level.itemsRoot()->SetActive(false);
  rt::GameObject& moves = Hud("ScoreBoard/Move/MoveText");
  EXPECT_EQ(moves.GetComponent<rt::Text>()->text, std::to_string(kFixtureMoves));
  // Hidden, not destroyed: the label's rectangle is still measured further down.
  moves.SetActive(false);
  const rt::sdl::PixelImage bare = picture_->Render();

  // The missing cell shows what lies behind the board, untouched by cells or pieces.
  ASSERT_EQ(level.GetSquare(1, 1), nullptr);
  // There is no square at (1, 1) to ask for its position, so the point is halfway between its left
  // and right neighbours.
  const rt::Vec2 missing = (ScreenOfSquare(1, 0) + ScreenOfSquare(1, 2)) / 2.0f;
  EXPECT_TRUE(Same(shown.AtScreen(static_cast<int>(missing.x), static_cast<int>(missing.y)),
                   bare.AtScreen(static_cast<int>(missing.x), static_cast<int>(missing.y))));

  // Every piece is drawn in its cell: its colour dominates the cell's centre.
  std::vector<int> coloursSeen;
  for (int32_t row = 0; row < level.maxRows(); ++row) {
    for (int32_t col = 0; col < level.maxCols(); ++col) {
      const Tessera::Square* square = level.GetSquare(row, col);
      if (square == nullptr) continue;
      // Must stop the test here, as the next line reads through the pointer.
      ASSERT_NE(square->MiddleItem(), nullptr) << row << "," << col;
      const int colour = square->MiddleItem()->color;
      const rt::Vec2 centre = ScreenOfSquare(row, col);
      EXPECT_EQ(NearestPiece(MeanAround(shown, centre)), colour) << "cell " << row << "," << col;
      // NearestPiece names some colour even for bare background, so the check above could pass by
      // luck. This one shows that something was really drawn at the centre.
      EXPECT_FALSE(Same(MeanAround(shown, centre), MeanAround(bare, centre))) << "cell " << row << "," << col;
      if (std::find(coloursSeen.begin(), coloursSeen.end(), colour) == coloursSeen.end()) {
        coloursSeen.push_back(colour);
      }
    }
  }
  // The fixture uses four of the six colours. The exact list also catches a board whose squares
  // were all skipped by the loop.
  EXPECT_THAT(coloursSeen, testing::UnorderedElementsAre(0, 1, 2, 3));

  // The moves label's text is drawn inside its rectangle.
  const auto [low, high] = ScreenRectOf(moves);
  int drawn = 0;
  for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
      if (!Same(shown.AtScreen(x, y), bare.AtScreen(x, y))) ++drawn;
    }
  }
  // Asks for a good number of changed pixels, so that a stray few along an edge do not pass for
  // text.
  EXPECT_GT(drawn, 50) << "moves label at (" << low.x << ", " << low.y << ") - (" << high.x << ", " << high.y
                       << ")";
}

TEST_F(RenderedBoardTest, AFenceIsDrawnOnTheBorderItCloses) {
  ASSERT_NE(picture_, nullptr) << errors_.str();
  picture_->Advance(kSettled);
  const rt::sdl::PixelImage shown = picture_->Render();
  int32_t fences = 0;
  // Goes through the squares' borders to find the fences, and hides them only after `shown` was
  // taken.
  for (Tessera::Square* square : LevelManager::Instance().GetAllSquares()) {
    for (Tessera::Border border : Tessera::kBorders) {
      if (Tessera::OutItem* fence = square->OutItems(border)) {
        fence->gameObject().SetActive(false);
        ++fences;
      }
    }
  }
  // Counts hits of a square and a border, not closed borders: the three pairs below give six.
  // Stopping on another number also keeps the pictures from being compared with no fence hidden.
  ASSERT_EQ(fences, 6);
  const rt::sdl::PixelImage bare = picture_->Render();

  // Each pair of cells the fixture fences apart: under row 3, and between (4, 1) and (4, 2).
  const std::array<std::array<int32_t, 4>, 3> pairs{{{3, 0, 4, 0}, {3, 2, 4, 2}, {4, 1, 4, 2}}};
  for (const auto& [row, col, nextRow, nextCol] : pairs) {
    SCOPED_TRACE(testing::Message() << "(" << row << ", " << col << ") | (" << nextRow << ", " << nextCol << ")");
    // The midpoint of two neighbouring centres lies on the border they share, whether the cells
    // are stacked, as (3, 0) and (4, 0), or side by side, as (4, 1) and (4, 2).
    const rt::Vec2 border = (ScreenOfSquare(row, col) + ScreenOfSquare(nextRow, nextCol)) / 2.0f;
    EXPECT_FALSE(Same(MeanAround(shown, border), MeanAround(bare, border))) << "the fence is on the border";
    const rt::Vec2 beyond = ScreenOfSquare(nextRow, nextCol);
    EXPECT_TRUE(Same(MeanAround(shown, beyond), MeanAround(bare, beyond))) << "and leaves the next piece alone";
  }
}

// The map's coin pill carries one plus, the badge the map shows over it: hidden, no plus is left.
TEST_F(RenderedBoardTest, TheMapsCoinPillShowsOnePlus) {
  ASSERT_NE(picture_, nullptr) << errors_.str();
  picture_->Advance(1);
  ASSERT_TRUE(Bramble::UI::ShowGameScreen("GameLevelPage"));
  picture_->Advance(1);
  auto* map = Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GameLevelPage>());
  ASSERT_NE(map, nullptr);
  rt::GameObject* pill = map->gameObject()->Find("Button-coins");
  rt::GameObject* badge = map->gameObject()->Find("Button-coins/Add");
  ASSERT_NE(pill, nullptr);
  ASSERT_NE(badge, nullptr);
  ASSERT_TRUE(badge->activeInHierarchy());
  // The first map of the day opens the daily reward over it, dimming the pill: looked at without it.
  for (const auto& [name, page] : Bramble::UI::BRUIPage::allPages()) {
    // Covers every active page but the map, not just the daily reward, so nothing else can tint or
    // cover the pill.
    if (page.get() != map && page->isActive()) page->gameObject()->SetActive(false);
  }

  // The plus badge's green, as the art draws it.
  const auto greenInPill = [&] {
    // Renders afresh on each call, so the same count serves before and after the badge is hidden.
    const rt::sdl::PixelImage image = picture_->Render();
    const auto [low, high] = ScreenRectOf(*pill);
    int green = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
      for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
        const rt::Color32 pixel = image.AtScreen(x, y);
        // Each channel may be off by at most 23: (60, 180, 100) counts, with differences of 13, 11
        // and 10, while (47, 215, 90) does not, its green being off by 24.
        if (std::abs(pixel.r - 47) < 24 && std::abs(pixel.g - 191) < 24 && std::abs(pixel.b - 90) < 24) ++green;
      }
    }
    return green;
  };
  // Proves that the colour window finds the plus at all; without it, the zero expected below would
  // also hold if the badge's art changed colour.
  EXPECT_GT(greenInPill(), 100) << "the badge's plus shows";
  badge->SetActive(false);
  EXPECT_EQ(greenInPill(), 0) << "a second plus is drawn into the pill itself";
}

// The toast of a booster just bought opens over the booster store, which stays open: nothing of the
// store's frame, its close button included, may show around the toast.
TEST_F(RenderedBoardTest, TheBoosterToastHidesTheStoreBehindIt) {
  ASSERT_NE(picture_, nullptr) << errors_.str();
  picture_->Advance(kSettled);
  // The store is opened first and the toast second, the order in which a purchase leaves them, so
  // the toast lies on top.
  ASSERT_TRUE(Bramble::UI::ShowGameScreen("BuyPropsPage"));
  ASSERT_TRUE(Bramble::UI::ShowGameScreen("GetPropPage"));
  picture_->Advance(1);
  const auto find = [](const std::string& page, std::string_view path) {
    auto* shown = Bramble::UI::BRUIPage::FindPage(page);
    return shown != nullptr ? shown->gameObject()->Find(path) : nullptr;
  };
  rt::GameObject* frame = find(Bramble::UI::FullClassName<Bramble::UI::BuyPropsPage>(), "Frame");
  rt::GameObject* close = find(Bramble::UI::FullClassName<Bramble::UI::BuyPropsPage>(), "Frame/Button-close");
  rt::GameObject* toast = find(Bramble::UI::FullClassName<Bramble::UI::GetPropPage>(), "Frame");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(close, nullptr);
  ASSERT_NE(toast, nullptr);
  // Both must be showing, or the two pictures could match simply because there was nothing to see.
  ASSERT_TRUE(close->activeInHierarchy());
  ASSERT_TRUE(toast->activeInHierarchy());
  const auto [frameLow, frameHigh] = ScreenRectOf(*frame);
  const auto [closeLow, closeHigh] = ScreenRectOf(*close);
  const auto [toastLow, toastHigh] = ScreenRectOf(*toast);
  const rt::sdl::PixelImage shown = picture_->Render();
  // The close button is a child of the frame, so this takes it away too and `bare` holds nothing
  // of either.
  frame->SetActive(false);
  const rt::sdl::PixelImage bare = picture_->Render();

  // Outside the toast's rectangle (inside it the two frames' soft edges blend).
  const auto underToast = [&](int x, int y) {
    return x >= toastLow.x && x < toastHigh.x && y >= toastLow.y && y < toastHigh.y;
  };
  int peeking = 0;
  // Scans the box around both rectangles, because the close button may stick out past the frame.
  // The upper bounds stay fractional here, so a partly covered last row or column is included: a
  // top edge at 10.5 still visits 10.
  for (int y = static_cast<int>(std::min(frameLow.y, closeLow.y)); y < std::max(frameHigh.y, closeHigh.y); ++y) {
    for (int x = static_cast<int>(std::min(frameLow.x, closeLow.x)); x < std::max(frameHigh.x, closeHigh.x); ++x) {
      if (!underToast(x, y) && !Same(shown.AtScreen(x, y), bare.AtScreen(x, y))) ++peeking;
    }
  }
  EXPECT_EQ(peeking, 0) << "pixels of the store's frame show around the toast";
}

#endif  // TESSERA_HAS_RENDERER

}  // namespace
}  // namespace tools_test
