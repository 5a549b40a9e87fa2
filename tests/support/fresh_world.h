// A new game world for one test, in one line: its own App (services, world-owned events and managers
// all start empty) with a fresh hub installed, as start-up installs it. Managers come from start-up
// (a Program) or from the test's own set-up. When the world ends its scene goes first, while the hub
// and the services still hear what it does.
//
//   tessera::test::FreshWorld app;                        // a plain App
//   tessera::test::FreshWorldOf<rt::HeadlessApp> game;    // the headless harness
#pragma once

#include <utility>

#include "app/app_facade.h"
#include "runtime/core/app.h"

namespace tessera::test {

template <typename Run>
class FreshWorldOf : public Run {
 public:
  template <typename... Args>
  explicit FreshWorldOf(Args&&... args) : Run(std::forward<Args>(args)...) {
    AppFacade::Install();
  }
};

using FreshWorld = FreshWorldOf<rt::App>;

}  // namespace tessera::test
