// Failed loads are quiet: one log line per distinct problem, however often the same path is asked for.
#pragma once

#include "runtime/log/debug.h"

#include <string>

namespace rt {

struct ResourceProblem {
  LogLevel level = LogLevel::Warning;
  std::string line;  // the whole log line, "Resources: …"
};

// Writes the line unless the same line was written before. Thread-safe.
void ReportOnce(const ResourceProblem& problem);

// Lets every problem be reported again (a new root, a cleared cache).
void ForgetReportedProblems();

}  // namespace rt
