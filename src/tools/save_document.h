// The document `tessera-cli save export` writes and `save import` reads: every key of a preference store
// with the type the game reads it as, so progress moves between devices exactly.
//
//   {"format": "tessera-save", "version": 1,
//    "keys": [{"key": "Coins", "type": "int", "value": 120},
//             {"key": "MusicVolume", "type": "float", "value": 0.5},
//             {"key": "LastDay", "type": "string", "value": "2024-05-01"}]}
//
// "int" is a 32-bit integer, "float" a finite 32-bit float, "string" UTF-8 text. Keys are unique.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/data_problem.h"
#include "runtime/prefs/player_prefs.h"

namespace Tessera::Tools {

inline constexpr std::string_view kSaveFormat = "tessera-save";
// Raise it when the document changes; ReadSaveDocument refuses versions it does not know.
inline constexpr int32_t kSaveVersion = 1;

// The name of a value's type in the document: "int", "float" or "string".
std::string_view TypeName(const rt::PrefValue& value);

// One entry as its record in the document.
nlohmann::ordered_json EntryRecord(const rt::PrefEntry& entry);

// The document holding `entries`. A value no document can carry (text that is not UTF-8, an infinite
// float) is a problem whose path is its key; the document must not be written then.
nlohmann::ordered_json WriteSaveDocument(const std::vector<rt::PrefEntry>& entries, DataProblems& problems);

// The text of a document, one key per line, so that two exports compare line by line.
std::string SaveDocumentText(const nlohmann::ordered_json& document);

// Every entry of a document, or none when it has any problem (each appended to `problems` with its JSON
// path): a document is taken whole or not at all.
std::optional<std::vector<rt::PrefEntry>> ReadSaveDocument(const nlohmann::json& document, DataProblems& problems);

}  // namespace Tessera::Tools
