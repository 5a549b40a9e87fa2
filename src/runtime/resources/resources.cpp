/*
 * Gives static access to resources by path, over the cache, the root folder and the loader
 * service. Synchronous loads fetch and settle in place; asynchronous ones go to the current App's
 * ResourceLoader. Changing the root and clearing the cache both advance one shared generation
 * counter.
 */
#include "runtime/resources/resources.h"

#include "runtime/core/app.h"
#include "runtime/resources/resource_cache.h"
#include "runtime/resources/resource_loader.h"
#include "runtime/resources/resource_root.h"

#include <atomic>

namespace rt {
namespace {

std::atomic<uint64_t> generation{1};

// A rejected path is always reported; a missing one only when the caller needs the resource.
std::optional<std::filesystem::path> Locate(std::string_view path, ResourceKind kind, bool reportMissing) {
  LoadOutcome<std::filesystem::path> file = ResolveResource(path, kind);
  // The problem alone doesn't tell a missing file from a rejected path, so the path is checked
  // again: a probe stays quiet only about the former.
  if (file.problem && (reportMissing || !IsInsideRoot(path))) ReportOnce(*file.problem);
  return std::move(file.value);
}

template <typename T>
std::optional<T> Settled(std::string_view path, LoadOutcome<T> outcome) {
  // Settling comes first because it reads the outcome, and the next line moves the value out.
  ResourceCache::Settle(path, outcome);
  return std::move(outcome.value);
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  // The root changes before the generation advances, so code that notices the new number already
  // resolves against the new folder.
  SetResourceRoot(std::move(root));
  ClearCache();
}

std::filesystem::path Resources::Root() { return ResourceRoot(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, ResourceKind kind) {
  return Locate(path, kind, false);
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, ResourceKind kind) {
  return Locate(path, kind, true);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  return Settled(path, ResourceCache::FetchText(path));
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  return Settled(path, ResourceCache::FetchJson(path));
}

std::shared_ptr<TextRequest> Resources::LoadTextAsync(std::string_view path) {
  return App::Current().Get<ResourceLoader>().LoadText(path);
}

std::shared_ptr<JsonRequest> Resources::LoadJsonAsync(std::string_view path) {
  return App::Current().Get<ResourceLoader>().LoadJson(path);
}

void Resources::ClearCache() {
  ResourceCache::Clear();
  ForgetReportedProblems();
  ++generation;
}

uint64_t Resources::Generation() { return generation; }

}  // namespace rt
