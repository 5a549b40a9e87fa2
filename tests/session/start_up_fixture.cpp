/*
 * Runs a complete program on a headless app for the tests built on LaunchTest. The constructor
 * prepares the content root, the saved progress and the clock before any program exists; Start
 * then builds the program, hooks the journal to its hub and runs it until preloading is done. Home
 * lookups and taps go through the current login page, so they need a started program, and Restart
 * needs one to take its definition from. Sounds are read back from the app's own record.
 */
#include "start_up_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/controller.h"
#include "progress/progress_state.h"
#include "runtime/core/game_object.h"
#include "runtime/resources/resources.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/brui_root.h"
#include "ui/shop/login_page.h"
#include "support/source_tree.h"

namespace start_up_test {

namespace fs = std::filesystem;

namespace {

using rt::testing::ShippedResources;

const std::vector<std::string> kListened{"PreloadProgress", "PreloadComplete", "ON_BACK_PRESS", "StartGame",
                                         "ShowHomePage"};

}  // namespace

void Journal::Listen(const std::vector<std::string>& names) { Controller::Instance().RegisterViewCommand(*this, names); }

std::vector<std::string> Journal::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

LaunchTest::LaunchTest() {
  rt::Resources::SetRoot(ShippedResources());
  ResetProgressState();
  rt::Clock::Get().SetFixed(kToday);
}

// The program goes first, by hand: journal is declared after program_ and would otherwise be
// destroyed while the program still had it registered. The resource root is static, so it is put
// back for the next test.
LaunchTest::~LaunchTest() {
  program_.reset();
  rt::Resources::SetRoot({});
}

void LaunchTest::Start(ProgramDefinition definition) {
  // The callback registers the journal while the program is being constructed, early enough to
  // catch the first progress message, which is sent before the constructor returns.
  program_ = std::make_unique<Program>(definition, [this] { journal.Listen(kListened); });
  // Throws because a fatal assertion would leave only this function, and the test body would go on
  // with a program that is not ready.
  if (!program_->RunUntilReady()) throw std::runtime_error("the program did not finish starting up");
}

void LaunchTest::Restart() {
  // Copied before the reset, since the program that holds it is about to be destroyed.
  const ProgramDefinition definition = program_->definition();
  // Without this, Start would construct the new program while the old one was still alive, as the
  // assignment to program_ frees the old one last.
  program_.reset();
  journal.entries.clear();
  Start(definition);
}

rt::GameObject& LaunchTest::Home(std::string_view path) {
  Bramble::UI::LoginPage* home = Bramble::UI::LoginPage::Current();
  // No home page and no such child both end as null here, and so in the same exception.
  rt::GameObject* found = home != nullptr ? home->gameObject().Find(path) : nullptr;
  if (found == nullptr) throw std::runtime_error("no \"" + std::string(path) + "\" on the home screen");
  return *found;
}

bool LaunchTest::HomeShows(std::string_view path) { return Home(path).activeInHierarchy(); }

void LaunchTest::TapHome(std::string_view path, float settle) {
  const rt::RectTransform* rect = Home(path).GetComponent<rt::RectTransform>();
  if (rect == nullptr) throw std::runtime_error(std::string(path) + " is no UI element");
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 200) and (300,
  // 260) give (200, 230). The canvas turns that world point into the screen point that Tap takes.
  game_.Tap(Bramble::UI::BRUIRoot::Instance().Canvas()->WorldToScreenPoint((corners[0] + corners[2]) / 2.0f));
  game_.Advance(settle);
}

std::vector<rt::PlayRecord> LaunchTest::Plays(rt::SoundKind kind) {
  std::vector<rt::PlayRecord> plays;
  for (const rt::PlayRecord& play : game_.Sounds()) {
    if (play.kind == kind) plays.push_back(play);
  }
  return plays;
}

std::vector<std::string> LaunchTest::PlayedPaths(rt::SoundKind kind) {
  std::vector<std::string> paths;
  for (const rt::PlayRecord& play : Plays(kind)) paths.push_back(play.path);
  return paths;
}

}  // namespace start_up_test
