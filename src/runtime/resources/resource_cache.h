// Texts and JSON documents already loaded, by resource path, so a preload warms later loads up.
// Values are copied out: nobody holds a reference into the cache. Thread-safe.
#pragma once

#include "runtime/resources/resource_reading.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace rt {

class ResourceCache {
 public:
  // The cached value, else read (and parsed) from disk. Never logs, so any thread may fetch.
  static LoadOutcome<std::string> FetchText(std::string_view path, const ReadProgress& progress = {});
  static LoadOutcome<nlohmann::json> FetchJson(std::string_view path, const ReadProgress& progress = {});

  // Keeps a fetched value for later loads, or reports once why there is none.
  static void Settle(std::string_view path, const LoadOutcome<std::string>& outcome);
  static void Settle(std::string_view path, const LoadOutcome<nlohmann::json>& outcome);

  static void Clear();
};

}  // namespace rt
