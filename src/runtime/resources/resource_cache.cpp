/*
 * Keeps loaded texts and parsed documents in two process-wide maps behind one mutex. A fetch looks
 * in its map and, on a miss, reads from disk without storing anything; the caller then hands the
 * outcome to Settle, which stores the value or reports the problem. This split lets a worker
 * thread fetch while the logging happens on the thread that settles.
 */
#include "runtime/resources/resource_cache.h"

#include <map>
#include <mutex>

namespace rt {
namespace {

struct CacheState {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, nlohmann::json, std::less<>> documents;
};

CacheState& State() {
  static CacheState state;
  return state;
}

template <typename T>
std::optional<T> Lookup(const std::map<std::string, T, std::less<>>& entries, std::string_view path) {
  std::lock_guard lock(State().mutex);
  auto it = entries.find(path);
  if (it == entries.end()) return std::nullopt;
  // The copy is made before the lock is released, so a concurrent Clear cannot pull the entry
  // away.
  return it->second;
}

template <typename T>
void Keep(std::map<std::string, T, std::less<>>& entries, std::string_view path, const LoadOutcome<T>& outcome) {
  if (!outcome.value) {
    if (outcome.problem) ReportOnce(*outcome.problem);
    return;
  }
  std::lock_guard lock(State().mutex);
  // An entry already present wins: when two loads of one path both missed the cache, the value
  // settled first stays.
  entries.try_emplace(std::string(path), *outcome.value);
}

}  // namespace

LoadOutcome<std::string> ResourceCache::FetchText(std::string_view path, const ReadProgress& progress) {
  if (std::optional<std::string> cached = Lookup(State().texts, path)) return {std::move(cached), std::nullopt};
  return ReadTextResource(path, progress);
}

LoadOutcome<nlohmann::json> ResourceCache::FetchJson(std::string_view path, const ReadProgress& progress) {
  if (std::optional<nlohmann::json> cached = Lookup(State().documents, path)) {
    return {std::move(cached), std::nullopt};
  }
  LoadOutcome<std::string> text = ReadTextResource(path, progress);
  if (!text.value) return {std::nullopt, std::move(text.problem)};
  return ParseJsonResource(path, *text.value);
}

void ResourceCache::Settle(std::string_view path, const LoadOutcome<std::string>& outcome) {
  Keep(State().texts, path, outcome);
}

void ResourceCache::Settle(std::string_view path, const LoadOutcome<nlohmann::json>& outcome) {
  Keep(State().documents, path, outcome);
}

void ResourceCache::Clear() {
  CacheState& state = State();
  std::lock_guard lock(state.mutex);
  state.texts.clear();
  state.documents.clear();
}

}  // namespace rt
