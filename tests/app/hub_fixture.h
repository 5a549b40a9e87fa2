// A fresh world for every test: its hub has no commands, views or managers, its event slots are
// empty, and its scene holds the managers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/view_interface.h"
#include "support/fresh_world.h"

namespace app_test {

using Journal = std::vector<std::string>;

class HubTest : public ::testing::Test {
 protected:
  tessera::test::FreshWorld app;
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
