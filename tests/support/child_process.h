// Runs part of a test in a forked child: to be killed without closing anything, or to give up root
// and meet the permissions a player has.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace rt::testing {

// Runs `body` in a forked child and returns its wait status; the child exits with body's result.
inline int RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// In a child: stops being root, since root may read and write anywhere. False when that failed.
inline bool BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

}  // namespace rt::testing
