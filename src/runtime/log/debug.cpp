/*
 * Sends log lines and failed assertions through one shared LogState. The level functions all end
 * in Write, which drops lines below the minimum and hands the rest to the sink, or to stderr if
 * none is set. LogCapture works by swapping its own sink in and putting the old one back.
 */
#include "runtime/log/debug.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {

struct LogState {
  Debug::Sink sink;
  LogLevel minimum = LogLevel::Info;
  AssertHandler assertHandler;
};

LogState& State() {
  // Built on the first call, so logging from another file's static initialiser works too.
  static LogState state;
  return state;
}

void WriteToStderr(const LogLine& line) {
  // %s needs a terminated string; ToString returns whole literals, so data() has one.
  std::fprintf(stderr, "[%s] %s\n", ToString(line.level).data(), line.text.c_str());
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  // The enumerators run from Info up to Error, so < compares severity.
  if (level < state.minimum) return;
  LogLine line{level, std::string(text)};
  if (state.sink) {
    state.sink(line);
  } else {
    WriteToStderr(line);
  }
}

Debug::Sink Debug::SetSink(Sink sink) {
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

void Debug::SetMinimumLevel(LogLevel level) { State().minimum = level; }

LogCapture::LogCapture() {
  // The sink holds this, so the capture must stay at one address; nested captures must end in
  // reverse order to restore the right sink.
  previous_ = Debug::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  for (const LogLine& line : lines_) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const LogLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t count = 0;
  for (const LogLine& line : lines_) count += line.level == level ? 1 : 0;
  return count;
}

AssertHandler SetAssertHandler(AssertHandler handler) {
  AssertHandler previous = std::move(State().assertHandler);
  State().assertHandler = std::move(handler);
  return previous;
}

void AssertFailed(std::string_view message) {
  // A handler that throws leaves here and skips the abort.
  if (State().assertHandler) {
    State().assertHandler(message);
  }
  // A handler that returns (or none) still must not let the broken invariant run on.
  std::fprintf(stderr, "[assert] %.*s\n", static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace rt
