// The advisory lock that says a program is using a preference store. The game holds it for as long as it
// has the store open, and `tessera-cli save import` takes it before replacing the store, so a running game
// never has its progress replaced under it (and then overwritten by its own next write).
// The lock is an flock on "<store>.lock" beside the store: the system releases it when its holder exits,
// even when killed, so a lock file left behind never blocks anyone. The file itself stays in place
// (removing it would let two programs lock two different files of the same name).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rt {

enum class LockFailure {
  None,
  Held,   // another program (or another lock in this one) holds it
  Error,  // the lock file cannot be made or locked; `reason` says why
};

struct LockAttempt;

class StoreLock {
 public:
  // "<store>.lock", e.g. "prefs.db.lock".
  static std::filesystem::path LockPath(const std::filesystem::path& storePath);

  // Takes the lock of the store at `storePath` without waiting, creating the store's folder and the lock
  // file when they are missing.
  static LockAttempt TryAcquire(const std::filesystem::path& storePath);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  // Releases the lock.
  ~StoreLock();

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  void Release();

  int fd_ = -1;
};

struct LockAttempt {
  std::optional<StoreLock> lock;  // set when the lock was taken
  LockFailure failure = LockFailure::None;
  std::string reason;
};

}  // namespace rt
