// What every fuzz target shares: the input as text, the checkout it reads its fixed data from, and a
// property check that stops the run loudly, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "runtime/log/debug.h"

namespace fuzz {

// Readers log every problem they find; a fuzzer finds millions, and writing them is all it would do.
inline void SilenceLog() {
  static const bool silenced = (rt::Debug::SetSink([](const rt::LogLine&) {}), true);
  (void)silenced;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The checkout the target was built from (its shipped catalogue, its resources).
inline std::filesystem::path SourceRoot() { return TESSERA_FUZZ_SOURCE_DIR; }

// A property every input must keep; a broken one is a finding like a crash.
inline void Require(bool kept, const char* property) {
  if (kept) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", property);
  std::abort();
}

}  // namespace fuzz
