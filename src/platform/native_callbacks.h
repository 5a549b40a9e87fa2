// Callbacks from the native layer on their way to the bridge manager. The native layer may post
// from any thread; the texts are handed to SDKManager::OnSDKMessage on the main thread, in the
// order they were posted, at the start of the next frame (the input phase) or on Pump().
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/app.h"

namespace Tessera {

class NativeCallbacks final : public rt::Service {
 public:
  explicit NativeCallbacks(rt::App& app);
  ~NativeCallbacks() override;
  NativeCallbacks(const NativeCallbacks&) = delete;
  NativeCallbacks& operator=(const NativeCallbacks&) = delete;

  // The current App's queue. Transient: do not store past the App.
  static NativeCallbacks& Get() { return rt::App::Current().Get<NativeCallbacks>(); }

  // Queues one callback text. Safe from any thread.
  void Post(std::string jsonString);
  // Delivers every text queued so far to the registered "SDKManager"; with none registered they
  // are logged and dropped. Main thread only. Texts posted while delivering wait for the next pump.
  void Pump();
  size_t Pending() const;

 private:
  rt::App& app_;
  int hook_ = 0;
  mutable std::mutex lock_;
  std::vector<std::string> queued_;
};

}  // namespace Tessera
