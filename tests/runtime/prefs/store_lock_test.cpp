/*
 * Exercises the file lock that guards a preference store: one holder at a time, release when the
 * holding process dies, and failures told apart as Held or Error. TryAcquire hands back an attempt
 * that carries either a lock or a failure kind with a reason, and dropping the lock object frees
 * the store.
 */
#include "runtime/prefs/store_lock.h"

#include <gtest/gtest.h>
#include <signal.h>    // kill
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // fork, pipe

#include <fstream>

#include "support/temp_dir.h"

namespace rt {
namespace {

TEST(StoreLock, OneHolderAtATime) {
  rt::testing::TempDir dir;
  const auto store = dir / "new-device/prefs.db";
  EXPECT_EQ(StoreLock::LockPath(store), dir / "new-device/prefs.db.lock");

  LockAttempt first = StoreLock::TryAcquire(store);
  ASSERT_TRUE(first.lock) << first.reason;
  EXPECT_TRUE(std::filesystem::exists(StoreLock::LockPath(store)));

  const LockAttempt second = StoreLock::TryAcquire(store);
  EXPECT_FALSE(second.lock);
  EXPECT_EQ(second.failure, LockFailure::Held);
  EXPECT_NE(second.reason.find("prefs.db.lock"), std::string::npos) << second.reason;

  first.lock.reset();
  EXPECT_TRUE(StoreLock::TryAcquire(store).lock);
}

TEST(StoreLock, ReleasedWhenItsHolderIsKilled) {
  rt::testing::TempDir dir;
  const auto store = dir / "prefs.db";
  // The pipe keeps the parent waiting until the child has tried the lock; otherwise the parent's
  // own attempt could win the race.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const LockAttempt held = StoreLock::TryAcquire(store);
    const char byte = held.lock ? 'y' : 'n';
    (void)!::write(ready[1], &byte, 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  EXPECT_EQ(StoreLock::TryAcquire(store).failure, LockFailure::Held);

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // waitpid has returned, so the holder is certainly gone before this attempt.
  EXPECT_TRUE(StoreLock::TryAcquire(store).lock);
}

TEST(StoreLock, AFolderThatCannotBeMadeIsAnError) {
  rt::testing::TempDir dir;
  // A regular file stands where the store's folder would have to be created.
  std::ofstream(dir / "file") << "x";
  const LockAttempt attempt = StoreLock::TryAcquire(dir / "file/prefs.db");
  EXPECT_FALSE(attempt.lock);
  EXPECT_EQ(attempt.failure, LockFailure::Error);
}

}  // namespace
}  // namespace rt
