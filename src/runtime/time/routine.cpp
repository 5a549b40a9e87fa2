/*
 * Runs coroutines for components, resuming each one when its wait is over. A routine that suspends
 * leaves a Wait in its promise, and two phase hooks check these waits each frame: one at the end
 * of the frame, the other for the remaining kinds. Awaited children form a chain below the top
 * routine, and only the innermost one is resumed. Stopping just marks an entry; frames are
 * destroyed once no routine is being resumed, because a routine may stop itself or start others
 * while it runs.
 */
#include "runtime/time/routine.h"

#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"

#include <algorithm>
#include <exception>

namespace rt {

// --- Routine -------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // The source is left empty, so the frame has one owner and is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends alone; the frame loop goes on.
  try {
    // Rethrows the exception being handled, so that the clauses below can sort it by type.
    throw;
  } catch (const std::exception& error) {
    Debug::LogErrorf("Routine: stopped by an error: {}", error.what());
  } catch (...) {
    Debug::LogError("Routine: stopped by an unknown error");
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  // A finished child hands control straight back to the routine that awaited it.
  if (std::coroutine_handle<> parent = finished.promise().continuation) return parent;
  // A top routine has no parent; control returns to whoever called resume().
  return std::noop_coroutine();
}

// Links both ways: the parent's wait leads Innermost down to the child, and the child's
// continuation leads back up when it finishes.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle waiting) {
  Wait wait;
  wait.kind = Wait::Kind::Child;
  wait.child = child.handle_;
  waiting.promise().wait = std::move(wait);
  child.handle_.promise().continuation = waiting;
  return child.handle_;  // the child runs at once up to its first wait
}

namespace detail {

namespace {

// A wait of that kind, begun this frame.
Routine::Wait BegunNow(Routine::Wait::Kind kind) {
  Routine::Wait wait;
  wait.kind = kind;
  // IsReady compares this frame number to hold the wait until a later frame.
  wait.frame = App::Current().time().frame();
  return wait;
}

}  // namespace

Routine::Wait MakeWait(const Seconds& condition) {
  Routine::Wait wait = BegunNow(Routine::Wait::Kind::GameTime);
  // Stored as an absolute moment: 0.5 seconds begun at 2.0 ends at 2.5.
  wait.until = App::Current().time().elapsedGame() + condition.seconds;
  return wait;
}

Routine::Wait MakeWait(const RealSeconds& condition) {
  Routine::Wait wait = BegunNow(Routine::Wait::Kind::RealTime);
  wait.until = App::Current().time().elapsedReal() + condition.seconds;
  return wait;
}

Routine::Wait MakeWait(const NextFrame&) { return BegunNow(Routine::Wait::Kind::Frame); }

Routine::Wait MakeWait(const EndOfFrame&) { return BegunNow(Routine::Wait::Kind::EndOfFrame); }

Routine::Wait MakeWait(Until&& condition) {
  Routine::Wait wait = BegunNow(Routine::Wait::Kind::Predicate);
  wait.predicate = std::move(condition.predicate);
  return wait;
}

}  // namespace detail

// --- Routines ------------------------------------------------------------------------------------

Routines::Routines(App& app) : app_(app) {
  phaseHook_ = app.AddPhaseHook(FramePhase::Routines, [this] { ResumeReady(false); });
  endOfFrameHook_ = app.AddPhaseHook(FramePhase::EndOfFrame, [this] { ResumeReady(true); });
}

Routines::~Routines() {
  app_.RemovePhaseHook(phaseHook_);
  app_.RemovePhaseHook(endOfFrameHook_);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  if (routine.done()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Debug::LogWarningf("Routine: cannot start on the inactive object \"{}\"", owner.gameObject().name());
    return {};
  }
  // The id, unlike a position in entries_, still finds the routine after the list grows or
  // shrinks.
  const uint64_t id = nextId_++;
  entries_.push_back({id, Ref<Component>(&owner), std::move(routine), false});
  // The list may grow while the routine runs (it can start others): keep the frame, not the entry.
  ResumeInnermost(entries_.back().routine.handle_);
  // Looked up by id because routines started in the first step may have reallocated the list.
  MarkIfDone(id);
  RemoveFinished();
  // A routine that finished or was stopped in its first step yields an empty handle.
  return IsRunning(RoutineHandle(id)) ? RoutineHandle(id) : RoutineHandle{};
}

void Routines::Stop(const RoutineHandle& handle) {
  for (Entry& entry : entries_) {
    // Only marked, since the caller may be this very routine, whose frame must outlive the call.
    if (entry.id == handle.id()) entry.stopped = true;
  }
  RemoveFinished();
}

void Routines::StopAll(const Component& owner) {
  bool any = false;
  for (Entry& entry : entries_) {
    // Entries whose owner no longer exists are swept up too.
    if (entry.owner.Get() == &owner || !entry.owner.IsValid()) {
      entry.stopped = true;
      any = true;
    }
  }
  if (any) RemoveFinished();
}

bool Routines::IsRunning(const RoutineHandle& handle) const {
  // A stopped entry can stay listed until the current pass ends, so being found isn't enough.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id() && !e.stopped; });
}

size_t Routines::RunningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const Entry& e) { return !e.stopped; }));
}

bool Routines::IsReady(const Routine::Wait& wait, bool endOfFrame) const {
  using Kind = Routine::Wait::Kind;
  const Time& time = app_.time();
  constexpr double kEpsilon = 1e-5;
  // This comes before the frame check, so an end-of-frame wait begun earlier in this frame ends in
  // the same frame.
  if (endOfFrame) return wait.kind == Kind::EndOfFrame;
  if (wait.kind == Kind::EndOfFrame) return false;
  if (wait.kind == Kind::Start) return true;
  // A wait never ends in the frame it began in: zero seconds still takes until the next frame, and
  // a predicate isn't called before then.
  if (time.frame() <= wait.frame) return false;
  switch (wait.kind) {
    // The margin absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less
    // than 1.0 in doubles.
    case Kind::GameTime: return time.elapsedGame() + kEpsilon >= wait.until;
    case Kind::RealTime: return time.elapsedReal() + kEpsilon >= wait.until;
    case Kind::Frame: return true;
    // An empty predicate counts as fulfilled.
    case Kind::Predicate: return !wait.predicate || wait.predicate();
    default: return false;
  }
}

Routine::Handle Routines::Innermost(Routine::Handle top) {
  while (top.promise().wait.kind == Routine::Wait::Kind::Child) top = top.promise().wait.child;
  return top;
}

void Routines::ResumeInnermost(Routine::Handle top) {
  // A counter rather than a flag, because a routine resumed by a pass can start another, which
  // nests here.
  ++running_;
  Innermost(top).resume();
  --running_;
}

void Routines::MarkIfDone(uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it != entries_.end() && it->routine.done()) it->stopped = true;
}

void Routines::ResumeReady(bool endOfFrame) {
  // Entries are only appended while the pass runs (removal waits for running_ to drop to 0), so indices
  // stay valid. Routines started during the pass ran their first step in Start and wait for the next one.
  ++running_;
  // Fixed before the loop, so routines started during the pass aren't visited in it.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    const Component* owner = entries_[i].owner.Get();
    // An inactive owner ends the routine for good, even in mid-wait; reactivating the object
    // doesn't continue it.
    if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
      entries_[i].stopped = true;
      continue;
    }
    // The handle is copied because resuming may reallocate entries_, while the coroutine frame
    // stays where it is.
    const Routine::Handle top = entries_[i].routine.handle_;
    if (!IsReady(Innermost(top).promise().wait, endOfFrame)) continue;
    // If the innermost child finishes, its parent continues within this same call, so the top
    // routine may be done afterwards.
    Innermost(top).resume();
    if (top.done()) entries_[i].stopped = true;
  }
  --running_;
  RemoveFinished();
}

void Routines::RemoveFinished() {
  // A routine that is running right now (it stopped itself or its owner) is released afterwards.
  if (running_ > 0) return;
  // Entries are moved out first: destroying a frame inside the loop could run code that changes
  // entries_ and invalidates the iterator.
  std::vector<Entry> finished;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->stopped || it->routine.done()) {
      finished.push_back(std::move(*it));
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Destroying frames runs their locals' destructors, which may start or stop routines.
  finished.clear();
}

bool RoutineHandle::IsRunning() const {
  App* app = App::TryCurrent();
  // Id 0 marks an empty handle.
  if (app == nullptr || id_ == 0) return false;
  const Routines* routines = app->Find<Routines>();
  return routines != nullptr && routines->IsRunning(*this);
}

// --- Component's routine entry points ------------------------------------------------------------

RoutineHandle Component::StartRoutine(Routine routine) {
  return App::Current().Get<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // Without an App or a Routines service there is nothing to stop, so the call does nothing.
  if (App* app = App::TryCurrent()) {
    if (Routines* routines = app->Find<Routines>()) routines->Stop(handle);
  }
}

void Component::StopAllRoutines() {
  if (App* app = App::TryCurrent()) {
    if (Routines* routines = app->Find<Routines>()) routines->StopAll(*this);
  }
}

}  // namespace rt
