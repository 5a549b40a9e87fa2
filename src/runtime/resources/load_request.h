// An asynchronous load in flight. The file is read on the loader's worker thread; the request completes
// (isDone, result, callbacks) on the main thread, during a frame. Shared: keep the shared_ptr as long as
// you need the result. A routine holding the request (a local or parameter) waits with
//   co_await rt::Until{[&request] { return request->isDone(); }};
// Capture by reference there: GCC 12 destroys a temporary in a co_await expression twice, and a lambda
// holding a shared_ptr copy would release it twice.
#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class ResourceLoader;

// What every load tells, whatever it loads: for progress bars over several loads.
class AsyncLoad {
 public:
  explicit AsyncLoad(std::string_view path) : path_(path) {}
  virtual ~AsyncLoad() = default;
  AsyncLoad(const AsyncLoad&) = delete;
  AsyncLoad& operator=(const AsyncLoad&) = delete;

  const std::string& path() const { return path_; }
  // Main thread: true from the frame the load completed in, whether it found the resource or not.
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // 0–1: the share of the file read, kept below 1 until the load is done. Any thread.
  float progress() const { return isDone() ? 1.0f : progress_.load(std::memory_order_relaxed); }

 protected:
  void MarkDone() { done_.store(true, std::memory_order_release); }

 private:
  friend class ResourceLoader;
  // The worker's share of progress: reading ends at this value, completing adds the rest.
  static constexpr float kReadShare = 0.9f;
  void SetReadFraction(float fraction) { progress_.store(fraction * kReadShare, std::memory_order_relaxed); }

  std::string path_;
  std::atomic<float> progress_{0.0f};
  std::atomic<bool> done_{false};
};

template <typename T>
class LoadRequest : public AsyncLoad {
 public:
  using Callback = std::function<void(const LoadRequest&)>;
  using AsyncLoad::AsyncLoad;

  // None until done, and none when the resource is missing or malformed (already logged).
  const std::optional<T>& result() const { return result_; }

  // Main thread: runs when the load completes, or at once when it already has.
  void OnDone(Callback callback) {
    if (isDone()) {
      callback(*this);
    } else {
      callbacks_.push_back(std::move(callback));
    }
  }

 private:
  friend class ResourceLoader;
  void Complete(std::optional<T> result) {
    result_ = std::move(result);
    MarkDone();
    std::vector<Callback> callbacks = std::move(callbacks_);
    for (Callback& callback : callbacks) callback(*this);
  }

  std::optional<T> result_;
  std::vector<Callback> callbacks_;
};

using TextRequest = LoadRequest<std::string>;
using JsonRequest = LoadRequest<nlohmann::json>;

}  // namespace rt
