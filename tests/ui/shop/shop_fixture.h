// The shop's screens in a whole game on a headless run with the shipped content: a session as the
// program makes it, a fixed clock, a native layer that records every request (or the test stand-in),
// a journal of hub messages, and a finger that taps UI elements where the player sees them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/view_interface.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/time/clock.h"
#include "session/program.h"
#include "support/page_lookup.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"

namespace shop_test {

using namespace Bramble::UI;
using namespace Tessera;

class Journal final : public IView {
 public:
  void Listen(const std::vector<std::string>& names);
  void OnMessage(const IMessage& message) override { names.push_back(message.Name()); }
  size_t Count(std::string_view name) const;

  std::vector<std::string> names;
};

class ShopTest : public ::testing::Test, protected ui_test::PageLookup {
 protected:
  // 12 March 2024, 10:00 local time.
  static constexpr rt::LocalDateTime kToday{.year = 2024, .month = 3, .day = 12, .hour = 10};

  ShopTest();
  ~ShopTest() override;

  template <PageClass T>
  static T* Find() {
    return dynamic_cast<T*>(BRUIPage::FindPage(FullClassName<T>()));
  }
  // Whether the page exists and shows.
  template <PageClass T>
  static bool Shows() {
    const T* page = Find<T>();
    return page != nullptr && page->isActive();
  }
  // Shows the page and lets it lay out; what the program asked the native layer before is forgotten.
  template <PageClass T>
  T& Open() {
    T* page = BRUIPage::ShowPage<T>();
    if (page == nullptr) throw std::runtime_error(FullClassName<T>() + " did not open");
    game_.StepFrames(1);
    bridge.ClearRequests();
    return *page;
  }

  // The object and all above it up to the page's view are active.
  static bool Visible(const BRUIPage& page, std::string_view path);
  // Taps the middle of a UI element below a page's view as the player would, then lets `settle`
  // seconds pass.
  void Tap(const BRUIPage& page, std::string_view path, float settle = 0.5f);

  // The payloads' "stringValue" of every request with that id.
  std::vector<std::string> TextsOf(SDKID id) const;
  // The task statistics sent, in order.
  std::vector<std::string> Statistics() const;

  rt::HeadlessApp game_;
  RecordingNativeBridge bridge;
  ScopedNativeBridge scopedBridge_{bridge};
  std::unique_ptr<Program> session_;
  Journal journal;
};

}  // namespace shop_test
