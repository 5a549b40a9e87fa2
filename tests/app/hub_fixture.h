// A clean hub for every test: no commands, no views, no managers, empty event slots, and an App
// whose scene holds the managers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/view_interface.h"
#include "runtime/core/app.h"

namespace app_test {

using Journal = std::vector<std::string>;

class HubTest : public ::testing::Test {
 protected:
  HubTest() { ResetShell(); }
  ~HubTest() override { ResetShell(); }

  static void ResetShell() {
    AppFacade::ResetInstance();
  }

  rt::App app;
};

// A plain listener that runs a callback for every message it hears.
class ListeningView : public IView {
 public:
  using Handler = std::function<void(const IMessage&)>;
  explicit ListeningView(Handler handler) : handler_(std::move(handler)) {}
  void OnMessage(const IMessage& message) override { handler_(message); }

 private:
  Handler handler_;
};

}  // namespace app_test
