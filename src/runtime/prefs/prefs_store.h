// The store the game reads and writes. The program (or the test harness) installs the store it opened;
// game code reaches it through Get(), the way it would reach the engine's own preference store.
#pragma once

#include "runtime/core/scoped_install.h"
#include "runtime/prefs/player_prefs.h"

namespace rt {

class Prefs {
 public:
  // The installed store. With none installed, a store in memory is made once and a warning logged,
  // so a forgotten installation loses progress visibly but never crashes.
  static PlayerPrefs& Get();
  // Installs a store (not owned; it must outlive its use) or, with null, removes it. Returns the previous one.
  static PlayerPrefs* Install(PlayerPrefs* store);
};

// Installs a store for a scope and restores the previous one afterwards.
using ScopedPrefs = ScopedInstall<PlayerPrefs, &Prefs::Install>;

}  // namespace rt
