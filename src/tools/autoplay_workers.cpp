/*
 * Plays the games in this process, or forks workers and gathers their records. In the parent a
 * poll loop reads whichever pipe has data, and TakeLines files each record under its game number,
 * so the order of arrival does not matter. End of file on a pipe means that its worker has
 * finished. After the loop the parent closes what is still open, collects every exit status, and
 * unwraps the records only if `error` is still empty.
 */
#include "tools/autoplay_workers.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

namespace Tessera::Tools {
namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;  // a line not yet complete
};

// A write may take only part of the text or be interrupted by a signal, so it is repeated from
// where it stopped until everything is out.
bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// The worker's life: its share of the games, one line each ("game index" then the record), then out
// without running this process's exit handlers (they belong to the parent).
[[noreturn]] void RunWorker(int fd, size_t first, size_t count, size_t stride, const PlayGame& play) {
  bool ok = true;
  // The shares interleave: with 10 games and 3 workers, worker 0 plays 0, 3, 6, 9 and worker 1
  // plays 1, 4, 7.
  for (size_t game = first; game < count && ok; game += stride) {
    nlohmann::ordered_json line = GameRecordJson(play(game));
    // The parent needs the index to place the record; ParseGameRecord ignores the extra key.
    line["game"] = game;
    ok = WriteAll(fd, line.dump() + "\n");
  }
  ::close(fd);
  std::_Exit(ok ? 0 : 1);
}

// Takes the complete lines of `worker.pending` into `records`; false on a line that is not a record.
bool TakeLines(Worker& worker, std::vector<std::optional<GameRecord>>& records, size_t& done) {
  // One read can bring several lines or end in the middle of one; the unfinished rest stays in
  // `pending` for the next read.
  for (size_t end = worker.pending.find('\n'); end != std::string::npos; end = worker.pending.find('\n')) {
    const std::string line = worker.pending.substr(0, end);
    worker.pending.erase(0, end + 1);
    const auto json = nlohmann::json::parse(line, nullptr, false);
    const auto record = ParseGameRecord(line);
    if (!record || !json.contains("game") || !json["game"].is_number_unsigned()) return false;
    const auto game = json["game"].get<size_t>();
    // A number out of range or already filled is refused. `done` therefore counts distinct games,
    // and done == count means that every slot is filled.
    if (game >= records.size() || records[game]) return false;
    records[game] = *record;
    ++done;
  }
  return true;
}

std::string ExitText(int status) {
  if (WIFSIGNALED(status)) {
    return fmt::format("was stopped by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  }
  return fmt::format("exited with status {}", WEXITSTATUS(status));
}

}  // namespace

std::optional<std::vector<GameRecord>> PlayInWorkers(size_t count, int32_t jobs, const PlayGame& play,
                                                     const Progress& progress, std::string& error) {
  // There are never more workers than games, and a job count below 1 is taken as 1. No games at
  // all go through the branch below and give an empty list.
  const size_t workers = std::min(count, static_cast<size_t>(std::max(jobs, 1)));
  if (workers <= 1) {
    std::vector<GameRecord> records;
    for (size_t game = 0; game < count; ++game) {
      records.push_back(play(game));
      if (progress) progress(game + 1, count);
    }
    return records;
  }

  // Nothing buffered may be written twice by the children.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::vector<Worker> running;
  for (size_t w = 0; w < workers; ++w) {
    // The worker writes to fds[1] and the parent reads from fds[0]. The parent closes its own copy
    // of the write end after the fork, since read would otherwise never report end of file.
    int fds[2];
    if (::pipe(fds) != 0) {
      error = fmt::format("cannot open a pipe to a worker: {}", std::strerror(errno));
      // This leaves only the loop: workers already started are still read to the end and waited
      // for, and the error then makes the result empty.
      break;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      // The child inherits the read ends of the workers started before it. Held open here, they
      // would keep those pipes alive after the parent has closed them.
      for (const Worker& other : running) ::close(other.fd);
      RunWorker(fds[1], w, count, workers, play);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      error = fmt::format("cannot start a worker: {}", std::strerror(errno));
      break;
    }
    running.push_back({pid, fds[0], {}});
  }

  std::vector<std::optional<GameRecord>> records(count);
  size_t done = 0;
  bool garbled = false;
  std::vector<pollfd> polls;
  for (const Worker& worker : running) polls.push_back({worker.fd, POLLIN, 0});
  size_t open = running.size();
  while (open > 0) {
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      error = fmt::format("cannot wait on the workers: {}", std::strerror(errno));
      break;
    }
    for (size_t i = 0; i < polls.size(); ++i) {
      // poll skips a negative descriptor, so a finished worker keeps its entry and polls[i] still
      // belongs to running[i].
      if (polls[i].fd < 0 || polls[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(polls[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(polls[i].fd);
        polls[i].fd = -1;
        --open;
        continue;
      }
      running[i].pending.append(buffer, static_cast<size_t>(n));
      const size_t before = done;
      // TakeLines stands first so that it runs even after a bad line; the pipes must be drained to
      // the end, or a worker could block on a full one.
      garbled = !TakeLines(running[i], records, done) || garbled;
      if (progress && done != before) progress(done, count);
    }
  }
  // Descriptors are still open here only when poll failed. They are closed before the wait,
  // because a worker blocked on a full pipe would never exit.
  for (const pollfd& poll : polls) {
    if (poll.fd >= 0) ::close(poll.fd);
  }
  for (const Worker& worker : running) {
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Only the first bad exit is reported, but the loop goes on so that every child is reaped.
    if (error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      error = fmt::format("a worker {} before sending all its games", ExitText(status));
    }
  }
  if (error.empty() && garbled) error = "a worker sent a line that is not a game record";
  if (error.empty() && done != count) error = fmt::format("only {} of {} games came back", done, count);
  if (!error.empty()) return std::nullopt;
  std::vector<GameRecord> played;
  for (auto& record : records) played.push_back(std::move(*record));
  return played;
}

}  // namespace Tessera::Tools
