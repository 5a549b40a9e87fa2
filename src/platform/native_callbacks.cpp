/*
 * Buffers callback texts behind a mutex and, through an input-phase hook on the App, passes them
 * in order to whichever SDKManager is registered at that moment.
 */
#include "platform/native_callbacks.h"

#include <utility>

#include "app/app_facade.h"
#include "app/manager_name.h"
#include "platform/sdk_manager.h"
#include "runtime/log/debug.h"

namespace Tessera {

NativeCallbacks::NativeCallbacks(rt::App& app) : app_(app) {
  hook_ = app_.AddPhaseHook(rt::FramePhase::Input, [this] { Pump(); });
}

// The hook's lambda captures this, so it must not outlive the object.
NativeCallbacks::~NativeCallbacks() { app_.RemovePhaseHook(hook_); }

void NativeCallbacks::Post(std::string jsonString) {
  const std::lock_guard guard(lock_);
  queued_.push_back(std::move(jsonString));
}

void NativeCallbacks::Pump() {
  std::vector<std::string> delivering;
  {
    // The lock covers only the swap: handlers run without it, so one that calls Post does not
    // deadlock on the non-recursive mutex.
    const std::lock_guard guard(lock_);
    delivering.swap(queued_);
  }
  for (const std::string& jsonString : delivering) {
    // Looked up per callback: a handler may end the scene that carries the manager.
    SDKManager* manager = AppFacade::Instance().GetManager<SDKManager>(ManagerName::SDKManager);
    if (manager == nullptr) {
      rt::Debug::LogWarning("SDKManager: no bridge manager for the callback " + jsonString);
      continue;
    }
    manager->OnSDKMessage(jsonString);
  }
}

size_t NativeCallbacks::Pending() const {
  const std::lock_guard guard(lock_);
  return queued_.size();
}

}  // namespace Tessera
