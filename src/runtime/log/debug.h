// The engine's console: three levels of plain text lines.
// Lines go to stderr by default; tests install a capture sink to read them back.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Debug {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  template <typename... Args>
  static void Logf(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogWarningf(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogErrorf(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }

  // Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped before they reach the sink.
  static void SetMinimumLevel(LogLevel level);
};

// Collects every line written while it lives (tests and tools). Nests: the previous sink is restored.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // True when some line of that level contains the text.
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Debug::Sink previous_;
};

// Programmer errors: a broken invariant. Goes through one replaceable handler so tests can catch it;
// the default handler logs and aborts.
using AssertHandler = std::function<void(std::string_view message)>;
AssertHandler SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(std::string_view message);

}  // namespace rt

#define RT_ASSERT(condition, message)          \
  do {                                         \
    if (!(condition)) ::rt::AssertFailed(message); \
  } while (false)
