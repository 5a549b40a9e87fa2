// The one T of the current game's world. Nothing is made on first use, so a T asked for before
// start-up or after teardown is missing, never a fresh stand-in that would leak into the next game.
// - WorldInstance<T>: a component start-up makes on its scene object (the match engine, the item
//   factory, the UI root …); it installs itself when it wakes, and its destruction, or the end of its
//   world, removes it.
// - WorldHeld<T>: a plain object the world owns outright (the hub), installed by start-up.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/world_owned.h"
#include "runtime/core/object.h"
#include "runtime/log/debug.h"

// Asking for a T that is not there is a programming error: logged, then a checked failure.
template <typename T>
T& RequireInWorld(T* found, std::string_view name) {
  if (found != nullptr) return *found;
  const std::string problem =
      fmt::format("{}::Instance: there is none in this world (used before start-up or after teardown)", name);
  rt::Debug::LogError(problem);
  rt::AssertFailed(problem);
}

// The world's V for T, or null when there is no world or it has none yet; never makes one.
template <typename T, typename V>
V* FindOwnedByWorld() {
  rt::App* app = rt::App::TryCurrent();
  auto* owned = app != nullptr ? app->Find<WorldOwned<T, V>>() : nullptr;
  return owned != nullptr ? &owned->value : nullptr;
}

template <typename T>
class WorldInstance {
 public:
  // The first T to wake in a world is its instance; a later one stays a plain component.
  static void Install(T& made) {
    rt::Ref<T>& slot = OwnedByWorld<WorldInstance, rt::Ref<T>>();
    if (!slot.IsValid()) slot = &made;
  }

  static void Uninstall(const T& gone) {
    rt::Ref<T>* slot = FindOwnedByWorld<WorldInstance, rt::Ref<T>>();
    if (slot != nullptr && slot->Get() == &gone) slot->Reset();
  }

  // Null before start-up, after teardown, and with no world running.
  static T* Find() {
    const rt::Ref<T>* slot = FindOwnedByWorld<WorldInstance, rt::Ref<T>>();
    return slot != nullptr ? slot->Get() : nullptr;
  }

  static T& Get(std::string_view name) { return RequireInWorld(Find(), name); }
};

template <typename T>
class WorldHeld {
 public:
  // A fresh T for the current world, in place of its earlier one.
  static T& Install() {
    std::unique_ptr<T>& slot = OwnedByWorld<WorldHeld, std::unique_ptr<T>>();
    slot.reset();  // the earlier one goes first: it may still reach the world
    slot = std::make_unique<T>();
    return *slot;
  }

  static void Uninstall() {
    if (std::unique_ptr<T>* slot = FindOwnedByWorld<WorldHeld, std::unique_ptr<T>>()) slot->reset();
  }

  // Null before start-up, after teardown, and with no world running.
  static T* Find() {
    const std::unique_ptr<T>* slot = FindOwnedByWorld<WorldHeld, std::unique_ptr<T>>();
    return slot != nullptr ? slot->get() : nullptr;
  }

  static T& Get(std::string_view name) { return RequireInWorld(Find(), name); }
};
