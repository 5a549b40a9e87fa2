/*
 * Builds a running game for each shop test and gives the test its hands and eyes. The resource
 * root, the progress and the clock must be set before the program starts, because start-up already
 * runs on them. The journal begins to listen only after start-up, so its counts belong to the
 * test. Taps go in through the headless app as screen points, and their effects are read back from
 * the bridge's record and the journal.
 */
#include "ui/shop/shop_fixture.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/noti_const.h"
#include "progress/progress_state.h"
#include "runtime/core/game_object.h"
#include "runtime/resources/resources.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "support/source_tree.h"

namespace shop_test {

namespace fs = std::filesystem;

namespace {

using rt::testing::ShippedResources;

}  // namespace

// Registration is by message name, so a test can only count names that the fixture lists.
void Journal::Listen(const std::vector<std::string>& listened) {
  Controller::Instance().RegisterViewCommand(*this, listened);
}

size_t Journal::Count(std::string_view name) const {
  return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

ShopTest::ShopTest() {
  rt::Resources::SetRoot(ShippedResources());
  ResetProgressState();
  rt::Clock::Get().SetFixed(kToday);
  session_ = std::make_unique<Program>();
  if (!session_->RunUntilReady()) throw std::runtime_error("the program did not finish starting up");
  // The shop's screens open over the level map, which hides the home screen.
  AppFacade::Instance().SendMessageCommand(NotiConst::SHOW_HOME_PAGE, std::any(false));
  journal.Listen({"COINS_CHANGE", "BUY_HOTSALE_COMPLETE", "BUY_REMOVE_COMPLETE", "TASK_CALLBACK_REFRESH",
                  "GAME_LEVEL_PAGE_ONFOCUS", "RECEIVE_HOTSALE_DATA", "READY_START_GAME"});
}

ShopTest::~ShopTest() {
  // Ends the program while the bridge, the journal and the headless app still exist, and before
  // its resource root is taken away.
  session_.reset();
  rt::Resources::SetRoot({});
}

bool ShopTest::Visible(const BRUIPage& page, std::string_view path) { return At(page, path).activeInHierarchy(); }

void ShopTest::Tap(const BRUIPage& page, std::string_view path, float settle) {
  // A frame runs first so that the corners are those of the current layout.
  game_.StepFrames(1);
  const rt::RectTransform* rect = At(page, path).GetComponent<rt::RectTransform>();
  if (rect == nullptr) throw std::runtime_error(std::string(path) + " is no UI element");
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 40) and (300, 80)
  // give (200, 60).
  game_.Tap(BRUIRoot::Instance().Canvas()->WorldToScreenPoint((corners[0] + corners[2]) / 2.0f));
  game_.Advance(settle);
}

std::vector<std::string> ShopTest::TextsOf(SDKID id) const {
  std::vector<std::string> texts;
  for (const auto& request : bridge.RequestsWithId(id)) {
    const nlohmann::json payload = request.Payload();
    // A request without a text still gets an entry, so the list keeps one item per request.
    texts.push_back(payload.is_object() && payload["stringValue"].is_string() ? payload["stringValue"].get<std::string>()
                                                                            : "<none>");
  }
  return texts;
}

std::vector<std::string> ShopTest::Statistics() const {
  std::vector<std::string> events;
  for (const auto& query : bridge.queries()) {
    if (query.query == RecordingNativeBridge::Query::StatisticalWindowEvent) events.push_back(query.argument);
  }
  return events;
}

}  // namespace shop_test
