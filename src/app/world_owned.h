// State that belongs to one game's world, not to the process: made on first use in the current App
// and gone with it, so nothing a game installs (a handler, a listener) reaches the next one.
#pragma once

#include "runtime/core/app.h"

template <typename Tag, typename T>
struct WorldOwned : rt::Service {
  T value;
};

// The current App's T for `Tag` (a type naming the use, so two uses of one type stay apart).
template <typename Tag, typename T>
T& OwnedByWorld() {
  return rt::App::Current().Get<WorldOwned<Tag, T>>().value;
}
