// Asynchronous loads: one worker thread reads and parses files; requests complete on the main thread in
// the Input phase of a frame. Reach it through Resources::LoadTextAsync / LoadJsonAsync, or
// App::Current().Get<ResourceLoader>() to choose how requests complete.
#pragma once

#include "runtime/core/app.h"
#include "runtime/resources/load_request.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace rt {

enum class LoadCompletion {
  // Every request completes in the first frame after it was made, that frame waiting for the read if it
  // must: a headless run plays out the same on every machine. The default.
  NextFrame,
  // A request completes in the first frame after its read finished; frames never wait (a window's loop).
  WhenRead,
};

class ResourceLoader : public Service {
 public:
  explicit ResourceLoader(App& app);
  ~ResourceLoader() override;
  ResourceLoader(const ResourceLoader&) = delete;
  ResourceLoader& operator=(const ResourceLoader&) = delete;

  [[nodiscard]] std::shared_ptr<TextRequest> LoadText(std::string_view path);
  [[nodiscard]] std::shared_ptr<JsonRequest> LoadJson(std::string_view path);

  void SetCompletion(LoadCompletion completion);
  LoadCompletion completion() const;
  // Requests made and not completed yet.
  size_t pendingCount() const;

 private:
  struct Job;
  template <typename T, typename Fetch>
  std::shared_ptr<LoadRequest<T>> Enqueue(std::string_view path, Fetch fetch);
  void RunWorker();
  void CompleteFinished();

  App& app_;
  int hook_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable workArrived_;
  std::condition_variable readFinished_;
  std::deque<std::shared_ptr<Job>> toRead_;
  std::vector<std::shared_ptr<Job>> pending_;  // in request order, until completed
  LoadCompletion completion_ = LoadCompletion::NextFrame;
  bool stopping_ = false;
  std::thread worker_;  // last: starts once everything above exists
};

}  // namespace rt
