#include "runtime/resources/resource_loader.h"

#include "runtime/resources/resource_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace rt {

// Read progress stops short of the full share until the job is counted as read.
constexpr float kAlmostRead = 0.99f;

struct ResourceLoader::Job {
  std::function<void()> read;      // worker thread
  std::function<void()> markRead;  // worker thread, once the loader counts the job as read
  std::function<void()> complete;  // main thread, once read
  bool isRead = false;             // guarded by the loader's mutex
};

ResourceLoader::ResourceLoader(App& app)
    : app_(app), worker_([this] { RunWorker(); }) {
  hook_ = app_.AddPhaseHook(FramePhase::Input, [this] { CompleteFinished(); });
}

ResourceLoader::~ResourceLoader() {
  app_.RemovePhaseHook(hook_);
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot miss it between testing its wait condition and
    // going to sleep.
    stopping_ = true;
  }
  workArrived_.notify_all();
  worker_.join();
}

std::shared_ptr<TextRequest> ResourceLoader::LoadText(std::string_view path) {
  return Enqueue<std::string>(path, [](std::string_view at, const ReadProgress& progress) {
    return ResourceCache::FetchText(at, progress);
  });
}

std::shared_ptr<JsonRequest> ResourceLoader::LoadJson(std::string_view path) {
  return Enqueue<nlohmann::json>(path, [](std::string_view at, const ReadProgress& progress) {
    return ResourceCache::FetchJson(at, progress);
  });
}

template <typename T, typename Fetch>
std::shared_ptr<LoadRequest<T>> ResourceLoader::Enqueue(std::string_view path, Fetch fetch) {
  auto request = std::make_shared<LoadRequest<T>>(path);
  auto outcome = std::make_shared<LoadOutcome<T>>();
  auto job = std::make_shared<Job>();
  job->read = [request, outcome, fetch] {
    try {
      // The whole share of reading shows only once the next frame will complete the load.
      *outcome = fetch(request->path(),
                       [&request](float fraction) { request->SetReadFraction(std::min(fraction, kAlmostRead)); });
    } catch (const std::exception& error) {
      // Problems are reported on the main thread, with the others, when the request completes.
      *outcome = {std::nullopt, ResourceProblem{LogLevel::Error, fmt::format("Resources: loading \"{}\" failed: {}",
                                                                             request->path(), error.what())}};
    }
  };
  job->markRead = [request] { request->SetReadFraction(1.0f); };
  job->complete = [request, outcome] {
    ResourceCache::Settle(request->path(), *outcome);
    request->Complete(std::move(outcome->value));
  };
  {
    std::lock_guard lock(mutex_);
    toRead_.push_back(job);
    pending_.push_back(std::move(job));
  }
  workArrived_.notify_one();
  return request;
}

void ResourceLoader::RunWorker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    workArrived_.wait(lock, [this] { return stopping_ || !toRead_.empty(); });
    if (stopping_) return;
    std::shared_ptr<Job> job = std::move(toRead_.front());
    toRead_.pop_front();
    lock.unlock();
    job->read();
    lock.lock();
    job->isRead = true;
    job->markRead();
    readFinished_.notify_all();
  }
}

void ResourceLoader::CompleteFinished() {
  std::vector<std::shared_ptr<Job>> finished;
  {
    std::unique_lock lock(mutex_);
    if (completion_ == LoadCompletion::NextFrame) {
      // Waiting releases the mutex, which the worker needs to mark a job read. With nothing
      // pending the condition holds at once and the frame goes on.
      readFinished_.wait(lock, [this] {
        return std::all_of(pending_.begin(), pending_.end(), [](const auto& job) { return job->isRead; });
      });
    }
    // Keeps request order, so with A and B read and C not, A completes before B and C stays
    // pending.
    auto firstUnread = std::stable_partition(pending_.begin(), pending_.end(),
                                             [](const auto& job) { return job->isRead; });
    finished.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstUnread));
    pending_.erase(pending_.begin(), firstUnread);
  }
  // Outside the lock: callbacks may start further loads, which complete in a later frame.
  for (const std::shared_ptr<Job>& job : finished) job->complete();
}

void ResourceLoader::SetCompletion(LoadCompletion completion) {
  std::lock_guard lock(mutex_);
  completion_ = completion;
}

LoadCompletion ResourceLoader::completion() const {
  std::lock_guard lock(mutex_);
  return completion_;
}

size_t ResourceLoader::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace rt
