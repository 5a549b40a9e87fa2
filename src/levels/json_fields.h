// Reading records out of JSON without trusting it: a value of the wrong type is noted as a
// problem at its JSON path and leaves the field at its default, so one pass over a document
// finds every problem. Unknown keys are ignored.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "levels/data_problem.h"
#include "levels/item_id.h"

namespace Tessera {

// The JSON kind of a value as a designer reads it: "null", "boolean", "integer", "number",
// "string", "array", "object".
std::string JsonKindName(const nlohmann::json& value);

std::string MemberPath(std::string_view parent, std::string_view key);
std::string IndexPath(std::string_view parent, size_t index);

// No document of the game nests deeper; a deeper one is refused before it is parsed.
inline constexpr int32_t kDeepestNesting = 64;

// Parses a whole text; a syntax error, or arrays and objects nested deeper than kDeepestNesting,
// becomes a problem of the whole document.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, DataProblems& problems);

// Reads the members of one JSON object. A reader made for a value that is not an object notes
// "expected object, found ..." and then reads nothing.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& value, std::string path, DataProblems& problems);

  bool IsObject() const { return object_ != nullptr; }
  bool Has(std::string_view key) const;
  const std::string& path() const { return path_; }
  DataProblems& problems() const { return problems_; }

  // Absent: `out` keeps its value. Present with the wrong type (or an integer outside 32 bits):
  // a problem, `out` keeps its value.
  void Read(std::string_view key, int32_t& out) const;
  // As for an integer; a negative number, which names no item, is a problem too.
  void Read(std::string_view key, ITEM_ID& out) const;
  void Read(std::string_view key, bool& out) const;
  void Read(std::string_view key, std::string& out) const;

  // The member's value when present (nullptr when absent).
  const nlohmann::json* Find(std::string_view key) const;
  // The member's value when it is present and an array; a problem when it is present and is not.
  // A required member that is absent is a problem too.
  const nlohmann::json* FindArray(std::string_view key, bool required = false) const;
  // As FindArray, for a member that must be an object.
  const nlohmann::json* FindObject(std::string_view key, bool required = false) const;

 private:
  const nlohmann::json* object_ = nullptr;
  std::string path_;
  DataProblems& problems_;
};

// A single value read on its own (an element of an array of booleans, for instance).
bool ReadBool(const nlohmann::json& value, const std::string& path, bool& out, DataProblems& problems);

}  // namespace Tessera
