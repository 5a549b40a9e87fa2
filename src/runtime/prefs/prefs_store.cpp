/*
 * Keeps one process-wide pointer to the store in use and hands out a lazily made in-memory store
 * while that pointer is null.
 */
#include "runtime/prefs/prefs_store.h"

#include "runtime/log/debug.h"

#include <memory>

namespace rt {
namespace {

PlayerPrefs* g_installed = nullptr;

PlayerPrefs& Fallback() {
  static std::unique_ptr<PlayerPrefs> fallback;
  if (!fallback) {
    Debug::LogWarning("Prefs: no store installed; progress of this run is kept in memory only");
    fallback = std::make_unique<PlayerPrefs>(PlayerPrefs::OpenInMemory());
  }
  return *fallback;
}

}  // namespace

PlayerPrefs& Prefs::Get() { return g_installed != nullptr ? *g_installed : Fallback(); }

PlayerPrefs* Prefs::Install(PlayerPrefs* store) {
  // Handing back the old pointer lets nested scopes restore each other in reverse order.
  PlayerPrefs* previous = g_installed;
  g_installed = store;
  return previous;
}

}  // namespace rt
