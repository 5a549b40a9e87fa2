/*
 * Parses JSON text and reads typed members out of it, turning faults into DataProblems with a
 * path. ParseJsonText bounds the nesting and then parses; a FieldReader wraps one object, and its
 * Read calls look a member up with Find, check its type and write the result only when it fits. A
 * member that is absent leaves the caller's value as it was, without a problem, so the defaults of
 * the record structs apply. Reading goes on after a problem, so one pass can report several.
 */
#include "levels/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace Tessera {

// The library keeps signed and unsigned integers as separate kinds; both are called "integer" so
// that messages do not show the difference. The default case takes the library's remaining kinds,
// binary and discarded.
std::string JsonKindName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer";
    case nlohmann::json::value_t::number_float: return "number";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    default: return "invalid value";
  }
}

// Paths are made for every field read, not only for the ones with a problem: plain appends, as
// formatting them was a quarter of reading a level.
std::string MemberPath(std::string_view parent, std::string_view key) {
  // A member of the top-level object has no parent path, so it gets no leading dot: "" and "id"
  // give "id", "a[2]" and "id" give "a[2].id".
  if (parent.empty()) return std::string(key);
  std::string path;
  path.reserve(parent.size() + 1 + key.size());
  path.append(parent).append(1, '.').append(key);
  return path;
}

std::string IndexPath(std::string_view parent, size_t index) {
  // digits10 counts the digits that any value can have in full, one fewer than the largest value
  // needs: with a 64-bit size_t it is 19, and the largest index has 20 digits. The extra place
  // means to_chars cannot run out of room.
  std::array<char, std::numeric_limits<size_t>::digits10 + 1> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
  std::string path;
  path.reserve(parent.size() + 2 + static_cast<size_t>(written - digits.data()));
  path.append(parent).append(1, '[').append(digits.data(), written).append(1, ']');
  return path;
}

namespace {

// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted. Stops
// counting once past `limit`.
int32_t NestingDepth(std::string_view text, int32_t limit) {
  int32_t depth = 0;
  int32_t deepest = 0;
  bool inString = false;
  // For {"a":[1,"]"]} the brace makes the depth 1 and the bracket 2; the "]" inside the string is
  // passed over, so the answer is 2.
  for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Stray closing brackets can take the depth below zero and make later nesting count too low.
      // The parser rejects such text at the stray bracket, before it gets to that nesting.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, DataProblems& problems) {
  // Counted on the raw text, before any document is built. A depth of exactly kDeepestNesting is
  // accepted.
  if (NestingDepth(text, kDeepestNesting) > kDeepestNesting) {
    problems.push_back({"", fmt::format("arrays and objects are nested deeper than {} levels", kDeepestNesting)});
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
    std::string_view what = error.what();
    // A text without the tag is kept whole.
    if (auto tagEnd = what.find("] "); what.starts_with("[json.exception") && tagEnd != what.npos) {
      what.remove_prefix(tagEnd + 2);
    }
    // `what` is a view into the exception's own text, so the message is formatted before the
    // handler ends.
    problems.push_back({"", fmt::format("not valid JSON: {}", what)});
    return std::nullopt;
  }
}

namespace {

// Writes `out` only on success. A fraction is refused even when its value is whole: 1.0 gives
// "expected integer, found number".
bool ReadInt(const nlohmann::json& value, const std::string& path, int32_t& out, DataProblems& problems) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // This test comes first because is_number_integer is also true for unsigned values, and reading
  // a very large one as int64_t would wrap it round to a negative number.
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number <= static_cast<uint64_t>(kMax)) {
      out = static_cast<int32_t>(number);
      return true;
    }
  } else if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number >= kMin && number <= kMax) {
      out = static_cast<int32_t>(number);
      return true;
    }
  } else {
    problems.push_back({path, fmt::format("expected integer, found {}", JsonKindName(value))});
    return false;
  }
  // Only integers out of range get here: 3000000000 is more than 2147483647, so it falls through
  // the first branch.
  problems.push_back({path, fmt::format("expected a 32-bit integer, found {}", value.dump())});
  return false;
}

}  // namespace

// Numbers do not stand in for booleans: 0 and 1 are problems, and `out` keeps its value.
bool ReadBool(const nlohmann::json& value, const std::string& path, bool& out, DataProblems& problems) {
  if (!value.is_boolean()) {
    problems.push_back({path, fmt::format("expected boolean, found {}", JsonKindName(value))});
    return false;
  }
  out = value.get<bool>();
  return true;
}

// Keeps a pointer to `value` and a reference to `problems`, so both must outlive the reader. For
// anything but an object the one problem is noted here and object_ stays null; Find then answers
// null for each key, which saves a further problem per field.
FieldReader::FieldReader(const nlohmann::json& value, std::string path, DataProblems& problems)
    : path_(std::move(path)), problems_(problems) {
  if (value.is_object()) {
    object_ = &value;
  } else {
    problems_.push_back({path_, fmt::format("expected object, found {}", JsonKindName(value))});
  }
}

// Null means absent. A member whose value is JSON null is found, so Has answers true for it and a
// typed Read reports "found null".
const nlohmann::json* FieldReader::Find(std::string_view key) const {
  if (object_ == nullptr) return nullptr;
  const auto found = object_->find(key);
  return found == object_->end() ? nullptr : &*found;
}

bool FieldReader::Has(std::string_view key) const { return Find(key) != nullptr; }

void FieldReader::Read(std::string_view key, int32_t& out) const {
  if (const auto* value = Find(key)) ReadInt(*value, MemberPath(path_, key), out, problems_);
}

void FieldReader::Read(std::string_view key, ITEM_ID& out) const {
  const auto* value = Find(key);
  // Read into a plain number first, so that a negative one is reported and never reaches `out`.
  int32_t stored = 0;
  if (value == nullptr || !ReadInt(*value, MemberPath(path_, key), stored, problems_)) return;
  if (const auto id = ItemIdFromInt(stored)) {
    out = *id;
  } else {
    problems_.push_back({MemberPath(path_, key), fmt::format("{} is not an item id (ids are 0 or more)", stored)});
  }
}

void FieldReader::Read(std::string_view key, bool& out) const {
  if (const auto* value = Find(key)) ReadBool(*value, MemberPath(path_, key), out, problems_);
}

void FieldReader::Read(std::string_view key, std::string& out) const {
  const auto* value = Find(key);
  if (value == nullptr) return;
  if (value->is_string()) {
    out = value->get<std::string>();
  } else {
    problems_.push_back({MemberPath(path_, key), fmt::format("expected string, found {}", JsonKindName(*value))});
  }
}

namespace {

// The member `value` (null when absent) when it is of `kind`; otherwise a problem when it is of another
// kind, or when it is absent and `missingCounts`.
const nlohmann::json* MemberOfKind(const nlohmann::json* value, nlohmann::json::value_t kind, bool missingCounts,
                                   std::string_view parent, std::string_view key, DataProblems& problems) {
  if (value != nullptr && value->type() == kind) return value;
  // Builds an empty value of the wanted kind only to get its name from JsonKindName.
  const std::string wanted = JsonKindName(nlohmann::json(kind));
  if (value != nullptr) {
    problems.push_back({MemberPath(parent, key), fmt::format("expected {}, found {}", wanted, JsonKindName(*value))});
  } else if (missingCounts) {
    problems.push_back({MemberPath(parent, key), fmt::format("required {} is missing", wanted)});
  }
  return nullptr;
}

}  // namespace

const nlohmann::json* FieldReader::FindArray(std::string_view key, bool required) const {
  // When the reader holds no object, the constructor has already reported that, so a required
  // member is not reported missing as well.
  return MemberOfKind(Find(key), nlohmann::json::value_t::array, required && object_ != nullptr, path_, key, problems_);
}

const nlohmann::json* FieldReader::FindObject(std::string_view key, bool required) const {
  return MemberOfKind(Find(key), nlohmann::json::value_t::object, required && object_ != nullptr, path_, key,
                      problems_);
}

}  // namespace Tessera
