#include "tools/render_command.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tools/game_picture.h"
#include "tools/level_file_overlay.h"
#include "tools/play_pages.h"
#include "tools/store_lock_option.h"
#include "tools/tool_output.h"
#include "tools/ui_touch.h"
#include "ui/framework/brui_page.h"
#include "ui/screens/game_screens.h"

namespace Tessera::Tools {
namespace {

// The software renderer's own limit on a side.
constexpr int kLargestSide = 16384;
// Game time a picture may wait for: far beyond any level's start, short enough to step through.
constexpr double kLatestMoment = 3600;
// Long enough for any page to pop, fade or slide in; a page with a reveal (the win page's stars)
// is waited for until it is over, up to the longest wait.
constexpr double kPageArrival = 1;
constexpr double kLongestArrival = 10;
constexpr double kArrivalStep = 0.1;

// The whole text must be the number: the end check refuses "480px", and from_chars itself refuses
// empty text and a leading plus or space. A negative value parses but fails the lower bound.
std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

// "WxH", both whole numbers of pixels.
std::optional<PictureSize> ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PictureSize{*width, *height};
}

#ifdef TESSERA_HAS_RENDERER
bool AnyPageArriving() {
  for (const auto& [name, page] : Bramble::UI::BRUIPage::allPages()) {
    if (page->isActive() && page->IsAnimating()) return true;
  }
  return false;
}

void WaitForArrival(GamePicture& picture) {
  picture.Advance(kPageArrival);
  for (double waited = kPageArrival; waited < kLongestArrival && AnyPageArriving(); waited += kArrivalStep) {
    picture.Advance(kArrivalStep);
  }
}

// Presses each path at its object's centre as a finger would, letting the screens arrive after each
// press; the trouble with the first path that names nothing there to press, else empty.
std::string PressAll(GamePicture& picture, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // Asking a map for an entry scrolls the entry into view; it is pressed where it comes to rest.
    ResolvePath(path);
    WaitForArrival(picture);
    const PathTarget target = ResolvePath(path);
    if (target.object == nullptr) return fmt::format("cannot press {}: {}", QuotedText(path), target.problem);
    const std::optional<rt::Vec2> centre = target.visible ? ScreenCentreOf(*target.object) : std::nullopt;
    if (!centre) return fmt::format("cannot press {}: it is not showing", QuotedText(path));
    picture.game().Tap(*centre);
    WaitForArrival(picture);
  }
  return {};
}

// The picture stepped for `seconds` (and the page opened then, and the presses, once each has arrived),
// drawn into `out`; `what` names it in the line written.
int Draw(const Console& console, GamePicture* picture, PictureSize size, double seconds, const std::string& page,
         const std::vector<std::string>& presses, std::string what, const std::string& out) {
  if (picture == nullptr) return kExitProblems;
  picture->Advance(seconds);
  if (!page.empty()) {
    if (!Bramble::UI::ShowGameScreen(page)) {
      console.err << fmt::format("render: there is no page \"{}\"\n", page);
      return kExitProblems;
    }
    WaitForArrival(*picture);
    what = fmt::format("{} over {}", page, what);
  }
  if (const std::string trouble = PressAll(*picture, presses); !trouble.empty()) {
    console.err << "render: " << trouble << "\n";
    return kExitProblems;
  }
  const std::string after =
      presses.empty() ? "" : fmt::format("; pressed {}, showing {}", presses.size(), fmt::join(ShownPages(), ", "));
  const rt::sdl::PixelImage image = picture->Render();
  if (!image.SavePng(out)) {
    console.err << fmt::format("render: cannot write {}\n", out);
    return kExitProblems;
  }
  console.out << fmt::format("{} ({} x {}, {} at {} s{})\n", out, size.width, size.height, what, seconds, after);
  return kExitOk;
}
#endif

}  // namespace

CLI::App& RenderCommand::Declare(CLI::App& cli) {
  CLI::App& command =
      *cli.add_subcommand("render", "Draw the game screen of a fresh game at a moment into a PNG file");
  CLI::Option* level = AddLevelOptions(command, level_, "Draw");
  command.add_flag("--home", home_, "Draw the home screen of the program as it opens (at 0 s: its loading bar)")
      ->excludes(level)
      ->excludes(command.get_option("--level-file"));
  command.add_option("--out", out_, "The PNG file to write")->type_name("FILE.png")->required();
  command.add_option("--size", size_, "Picture size in pixels (default 480x800)")->type_name("WxH");
  command.add_option("--at", at_, "Game seconds after the level starts, or the program (default 1)")
      ->type_name("SECONDS");
  command.add_option("--page", page_, "Open this page by class name at that moment (IAPPage, GiftPage, ...)")
      ->type_name("NAME");
  command
      .add_option("--press", presses_,
                  "Then press this object as a finger would, PAGE/CHILD/PATH as in play (may be given again; "
                  "pressed in order, each once the screens have arrived)")
      ->check(NotEmpty())
      ->type_name("PATH");
  AddSeedOption(command, seed_);
  AddResourcesOption(command, resources_);
  AddDataDirOption(command, dataDir_,
                   "Draw the player of the store prefs.db in this folder (default: a fresh save in memory)");
  command.footer(
      "Exit codes: 0 the picture is written, 1 the level was rejected (its problems on stderr) or the picture\n"
      "could not be drawn or written, or the store of --data-dir is in use, 2 usage error or a build without\n"
      "the renderer.");
  return command;
}

int RenderCommand::Run(const Console& console) {
  if (!home_ && !RequireLevel(console, "render", level_)) return kExitUsage;
  const std::optional<PictureSize> size = ParseSize(size_);
  if (!size) {
    console.err << fmt::format("render: --size must be WxH, each side 1 to {} pixels, not \"{}\"\n", kLargestSide,
                               size_);
    return kExitUsage;
  }
  if (!std::isfinite(at_) || at_ < 0 || at_ > kLatestMoment) {
    console.err << fmt::format("render: --at must be 0 to {} seconds\n", kLatestMoment);
    return kExitUsage;
  }
#ifdef TESSERA_HAS_RENDERER
  const ResourceScope resources(resources_);
  std::optional<rt::StoreLock> storeLock;
  if (!dataDir_.empty() && !LockStoreIn(console, "render", dataDir_, storeLock)) return kExitProblems;
  if (home_) {
    const auto picture = GamePicture::StartHome(*size, seed_, dataDir_, console.err);
    return Draw(console, picture.get(), *size, at_, page_, presses_, "the home screen", out_);
  }
  std::optional<ChosenLevel> chosen = ChoosePlayableLevel(console, "render", level_.First(), level_.file, "drawn");
  if (!chosen) return kExitProblems;
  InstallStandIn(*chosen);
  const auto picture = GamePicture::Start(chosen->level, *size, seed_, dataDir_, console.err);
  return Draw(console, picture.get(), *size, at_, page_, presses_, fmt::format("level {}", chosen->level), out_);
#else
  console.err << "render: this build has no renderer (configure with TESSERA_DESKTOP=ON and the SDL2 packages)\n";
  return kExitUsage;
#endif
}

}  // namespace Tessera::Tools
