/*
 * Takes an exclusive flock on a file beside the store and ties it to an object's lifetime.
 * TryAcquire turns the outcome into a LockAttempt: either a lock that owns the descriptor, or a
 * failure with its reason. From then on the descriptor is the lock: moving passes it on and
 * Release closes it.
 */
#include "runtime/prefs/store_lock.h"

#include <fcntl.h>     // open
#include <sys/file.h>  // flock
#include <unistd.h>    // close

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace rt {

namespace fs = std::filesystem;

fs::path StoreLock::LockPath(const fs::path& storePath) {
  fs::path lock = storePath;
  lock += ".lock";
  return lock;
}

LockAttempt StoreLock::TryAcquire(const fs::path& storePath) {
  const fs::path path = LockPath(storePath);
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error)
    return {std::nullopt, LockFailure::Error, "cannot create " + path.parent_path().string() + ": " + error.message()};

  // O_CLOEXEC keeps the descriptor out of programs started with exec, which would otherwise share
  // the lock and keep it held.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return {std::nullopt, LockFailure::Error, "cannot open " + path.string() + ": " + std::strerror(errno)};
  int result = 0;
  while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return {StoreLock(fd), LockFailure::None, {}};

  // Saved first, because close may overwrite errno.
  const int lockError = errno;
  ::close(fd);
  if (lockError == EWOULDBLOCK) return {std::nullopt, LockFailure::Held, path.string() + " is held by another program"};
  return {std::nullopt, LockFailure::Error, "cannot lock " + path.string() + ": " + std::strerror(lockError)};
}

// The -1 left behind makes the moved-from lock's destructor close nothing.
StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

StoreLock::~StoreLock() { Release(); }

// Closing the only descriptor of the open file releases its flock.
void StoreLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace rt
