/*
 * Remembers the log lines already written in a process-wide set, so a repeated problem is
 * recognised by its full text.
 */
#include "runtime/resources/resource_problem.h"

#include <mutex>
#include <unordered_set>

namespace rt {
namespace {

struct Reported {
  std::mutex mutex;
  std::unordered_set<std::string> lines;
};

Reported& State() {
  static Reported state;
  return state;
}

}  // namespace

void ReportOnce(const ResourceProblem& problem) {
  Reported& state = State();
  std::lock_guard lock(state.mutex);  // held while writing: the log itself is not thread-safe
  // The level is not part of the key: the same line at another level is dropped too.
  if (!state.lines.insert(problem.line).second) return;
  Debug::Write(problem.level, problem.line);
}

void ForgetReportedProblems() {
  Reported& state = State();
  std::lock_guard lock(state.mutex);
  state.lines.clear();
}

}  // namespace rt
