/*
 * Starts asynchronous loads of real files in a temporary root and checks when their results become
 * visible. A load has two stages: a worker thread reads the file, which takes progress to at least
 * 0.9, and an App step on the main thread then completes the request and runs its callbacks.
 * WaitForRead holds the gap between the stages open, so a test can look at a request that is read
 * but not yet done. Each test writes its files and creates the App before it starts a load.
 */
#include "runtime/resources/resource_loader.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/resources/load_batch.h"
#include "runtime/resources/resources.h"
#include "runtime/resources/temp_resource_root.h"
#include "runtime/time/routine.h"
#include "runtime/time/time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace rt {
namespace {

class ResourceLoaderTest : public testing::TempResourceRoot {};

// Blocks until the worker has read the file (progress reaches the read share), at most a few seconds.
bool WaitForRead(const AsyncLoad& load) {
  // The steady clock is not moved by changes to the system time, so the limit stays five seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The bound is below 1 on purpose: only an app step takes progress to 1, so waiting for 1 here
  // would run into the deadline.
  while (load.progress() < 0.9f) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST_F(ResourceLoaderTest, CompletesOnTheMainThreadDuringAStepAndNotBefore) {
  Write("Levels/1.json", R"({"moves": 25})");
  App app;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::shared_ptr<JsonRequest> request = Resources::LoadJsonAsync("Levels/1");
  std::vector<std::thread::id> callbackThreads;
  int64_t callbackFrame = -1;
  request->OnDone([&](const JsonRequest& done) {
    // Ids are collected rather than compared here, so that the comparison with a one-element
    // vector also shows that the callback ran exactly once.
    callbackThreads.push_back(std::this_thread::get_id());
    callbackFrame = Time::frameCount();
    EXPECT_EQ(done.result()->at("moves"), 25);
  });

  // A timeout must end the test: the checks below would also hold for a load that had not been
  // read yet, and would then prove nothing.
  ASSERT_TRUE(WaitForRead(*request));
  EXPECT_FALSE(request->isDone());
  EXPECT_LT(request->progress(), 1.0f);
  EXPECT_FALSE(request->result());
  EXPECT_TRUE(callbackThreads.empty());

  app.Step(1.0f / 60);
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(request->result()->at("moves"), 25);
  EXPECT_EQ(callbackThreads, std::vector<std::thread::id>{mainThread});
  // The first step is frame 1. The initial -1 would remain if the callback had not run.
  EXPECT_EQ(callbackFrame, 1);

  bool lateCallback = false;  // a callback added after completion runs at once
  request->OnDone([&](const JsonRequest&) { lateCallback = true; });
  EXPECT_TRUE(lateCallback);
}

TEST_F(ResourceLoaderTest, FailedLoadsCompleteEmptyAndAreLoggedOnTheMainThread) {
  // The text stops after the colon, so the read succeeds and only the parsing fails.
  Write("Levels/8.json", "{ \"moves\": ");
  App app;
  LogCapture log;
  auto missing = Resources::LoadTextAsync("Levels/404");
  auto malformed = Resources::LoadJsonAsync("Levels/8");
  auto rejected = Resources::LoadTextAsync("../outside");
  // Progress reaches the read share even for the missing and the rejected path, so it marks the
  // end of the worker's part and not its success.
  ASSERT_TRUE(WaitForRead(*missing) && WaitForRead(*malformed) && WaitForRead(*rejected));
  EXPECT_TRUE(log.Lines().empty());  // the worker thread never writes to the log

  app.Step(1.0f / 60);
  for (const AsyncLoad* load : std::vector<const AsyncLoad*>{missing.get(), malformed.get(), rejected.get()}) {
    EXPECT_TRUE(load->isDone()) << load->path();
  }
  EXPECT_FALSE(missing->result());
  EXPECT_FALSE(malformed->result());
  EXPECT_FALSE(rejected->result());
  EXPECT_TRUE(log.Contains("\"Levels/404\"", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("malformed JSON in \"Levels/8\"", LogLevel::Error));
  EXPECT_TRUE(log.Contains("rejected \"../outside\"", LogLevel::Error));
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(ResourceLoaderTest, ABatchReportsOverallProgressUntilEveryLoadIsDone) {
  Write("Prefabs/a.json", "{}");
  Write("Prefabs/b.json", std::string(300 * 1024, ' ') + "[]");  // read in several chunks
  App app;
  LoadBatch batch;
  // A batch with nothing in it counts as done and full, so code that waits on it does not hang or
  // divide by zero loads.
  EXPECT_TRUE(batch.isDone());
  EXPECT_EQ(batch.progress(), 1.0f);

  batch.Add(Resources::LoadJsonAsync("Prefabs/a"));
  batch.Add(Resources::LoadTextAsync("Prefabs/b"));
  EXPECT_EQ(batch.total(), 2u);
  EXPECT_EQ(batch.pending(), 2u);
  EXPECT_LT(batch.progress(), 1.0f);

  // There is no WaitForRead before this step: in the default completion mode the step itself waits
  // for the outstanding reads, so one frame finishes both loads.
  app.Step(1.0f / 60);
  EXPECT_EQ(batch.pending(), 0u);
  EXPECT_EQ(batch.progress(), 1.0f);

  // A load added in a later frame: half the batch is done, and the bar stays short of full.
  auto late = Resources::LoadTextAsync("Prefabs/b");
  batch.Add(late);
  ASSERT_TRUE(WaitForRead(*late));
  EXPECT_EQ(batch.pending(), 1u);
  // Two of the three loads are done, which alone accounts for 2/3; the third is read but not
  // completed, which keeps the total below 1.
  EXPECT_GE(batch.progress(), 2.0f / 3);
  EXPECT_LT(batch.progress(), 1.0f);
  app.Step(1.0f / 60);
  EXPECT_TRUE(batch.isDone());
  // 300 * 1024 spaces and the two brackets make 307202 bytes, so no chunk was lost or read twice.
  EXPECT_EQ(late->result()->size(), 300u * 1024 + 2);
}

TEST_F(ResourceLoaderTest, WhenReadCompletesWithoutHoldingUpAFrame) {
  Write("Levels/2.json", "[1, 2]");
  App app;
  // In this mode a step completes only loads whose read has already ended, so WaitForRead has to
  // come first for a single step to be enough.
  app.Get<ResourceLoader>().SetCompletion(LoadCompletion::WhenRead);
  auto request = Resources::LoadJsonAsync("Levels/2");
  ASSERT_TRUE(WaitForRead(*request));
  EXPECT_FALSE(request->isDone());
  app.Step(1.0f / 60);
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result()->size(), 2u);
  EXPECT_EQ(app.Get<ResourceLoader>().pendingCount(), 0u);
}

struct Waiter : ComponentOf<Waiter> {};

// The request is taken by value, so the coroutine keeps it alive while it is suspended, and the
// lambda's reference to it stays valid. The vector is only referenced and must live until the
// routine has written to it.
Routine WaitForLevel(std::shared_ptr<TextRequest> request, std::vector<std::string>& seen) {
  co_await Until{[&request] { return request->isDone(); }};
  seen.push_back(*request->result() + "@" + std::to_string(Time::frameCount()));
}

TEST_F(ResourceLoaderTest, ARoutineCanWaitForALoad) {
  Write("Levels/3.txt", "three");
  App app;
  Waiter& waiter = app.scene().CreateObject("waiter").AddComponent<Waiter>();
  std::vector<std::string> seen;
  waiter.StartRoutine(WaitForLevel(Resources::LoadTextAsync("Levels/3"), seen));
  EXPECT_TRUE(seen.empty());
  app.StepFrames(2);
  // The load completes and the routine resumes within the same frame, number 1; the second frame
  // adds nothing.
  EXPECT_EQ(seen, std::vector<std::string>{"three@1"});
}

TEST_F(ResourceLoaderTest, LoadsStartedFromACompletionFinishInALaterFrame) {
  Write("Config/PreAssetsInfo.json", R"([{"assetName": "a", "assetPath": "Prefabs/a"}])");
  Write("Prefabs/a.json", R"({"name": "a"})");
  App app;
  std::shared_ptr<JsonRequest> second;
  auto first = Resources::LoadJsonAsync("Config/PreAssetsInfo");
  first->OnDone([&](const JsonRequest& list) {
    second = Resources::LoadJsonAsync(list.result()->at(0).at("assetPath").get<std::string>());
  });
  // The callback runs inside this step and starts the second load, which is left for the next
  // step. A chain of loads therefore takes one frame per link.
  app.Step(1.0f / 60);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->isDone());
  app.Step(1.0f / 60);
  EXPECT_EQ(second->result()->at("name"), "a");
}

TEST_F(ResourceLoaderTest, AnAppEndingWithLoadsInFlightLeavesThemPending) {
  Write("Levels/4.json", "{}");
  // Held outside the inner scope, so the request can still be examined after the App has been
  // destroyed.
  std::shared_ptr<JsonRequest> request;
  {
    App app;
    request = Resources::LoadJsonAsync("Levels/4");
  }
  EXPECT_FALSE(request->isDone());
}

}  // namespace
}  // namespace rt
