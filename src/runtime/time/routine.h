// Timed routines as C++20 coroutines. A routine is a function returning rt::Routine that co_awaits:
//   co_await rt::Seconds{0.5f};      game seconds (scaled time)
//   co_await rt::RealSeconds{1.0f};  real seconds (unscaled, ignores pauses of time scale)
//   co_await rt::NextFrame{};        the next frame
//   co_await rt::EndOfFrame{};       the end of this frame, after LateUpdate and tweens
//   co_await rt::Until{predicate};   the first frame the predicate holds
//   co_await OtherRoutine();          another routine, run to its end
// A component starts one with StartRoutine: it runs at once up to its first wait and then resumes
// during the frame's routine phase. Every wait lasts at least until the next frame (EndOfFrame: until
// the end of the current one). Routines stop when their component's object is deactivated or
// destroyed, or by their handle.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/component.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

struct Seconds {
  float seconds = 0;
};
struct RealSeconds {
  float seconds = 0;
};
struct NextFrame {};
struct EndOfFrame {};
// GCC 12 destroys a temporary inside a co_await expression twice. A predicate that owns something
// (a lambda capturing a shared_ptr by value) is then released twice: capture by reference to a routine
// local or parameter, or build the Until in its own statement and co_await std::move(it).
struct Until {
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    enum class Kind { Start, GameTime, RealTime, Frame, EndOfFrame, Predicate, Child };
    Kind kind = Kind::Start;
    double until = 0;
    int64_t frame = 0;  // frame the wait began in
    std::function<bool()> predicate;
    Handle child;
  };

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  template <typename Condition>
  struct WaitAwaiter {
    Condition condition;
    bool await_ready() { return false; }
    void await_suspend(Handle waiting);
    void await_resume() {}
  };

  struct ChildAwaiter;

  struct promise_type {
    Wait wait;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter<Seconds> await_transform(Seconds s) { return {s}; }
    WaitAwaiter<RealSeconds> await_transform(RealSeconds s) { return {s}; }
    WaitAwaiter<NextFrame> await_transform(NextFrame s) { return {s}; }
    WaitAwaiter<EndOfFrame> await_transform(EndOfFrame s) { return {s}; }
    WaitAwaiter<Until> await_transform(Until s) { return {std::move(s)}; }
    ChildAwaiter await_transform(Routine child);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }

 private:
  friend class Routines;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() { return child.done(); }
  std::coroutine_handle<> await_suspend(Handle waiting);
  void await_resume() {}
};

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
  return ChildAwaiter{std::move(child)};
}

// Identifies a started routine; stale handles are harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  // True while the routine has not finished or been stopped.
  bool IsRunning() const;

 private:
  uint64_t id_ = 0;
};

// The scheduler: one per App.
class Routines : public Service {
 public:
  explicit Routines(App& app);
  ~Routines() override;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  bool IsRunning(const RoutineHandle& handle) const;
  size_t RunningCount() const;

 private:
  struct Entry {
    uint64_t id = 0;
    Ref<Component> owner;
    Routine routine;
    bool stopped = false;
  };
  void ResumeReady(bool endOfFrame);
  bool IsReady(const Routine::Wait& wait, bool endOfFrame) const;
  static Routine::Handle Innermost(Routine::Handle top);
  // Resumes the innermost routine that the top one is waiting on.
  void ResumeInnermost(Routine::Handle top);
  void MarkIfDone(uint64_t id);
  void RemoveFinished();

  App& app_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;  // depth of resumes in progress: stopped entries are released after them
  int phaseHook_ = 0;
  int endOfFrameHook_ = 0;
};

// --- template definitions ------------------------------------------------------------------------

namespace detail {
Routine::Wait MakeWait(const Seconds& condition);
Routine::Wait MakeWait(const RealSeconds& condition);
Routine::Wait MakeWait(const NextFrame& condition);
Routine::Wait MakeWait(const EndOfFrame& condition);
Routine::Wait MakeWait(Until&& condition);
}  // namespace detail

template <typename Condition>
void Routine::WaitAwaiter<Condition>::await_suspend(Handle waiting) {
  waiting.promise().wait = detail::MakeWait(std::move(condition));
}

}  // namespace rt
