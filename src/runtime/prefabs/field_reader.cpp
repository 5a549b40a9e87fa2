/*
 * Turns JSON values into typed ones and remembers which fields were asked for. A typed read goes
 * through ReadWith: Take finds the key and marks it, the ParseValue overload for the target's type
 * checks the value, and the target is assigned only on success. Finish compares the object's keys
 * with the marked ones, so it has to run after the last read. A nested object gets a reader of its
 * own, which shares the error list, the scope object and the link queue with its parent.
 */
#include "runtime/prefabs/field_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace rt {

namespace {

using nlohmann::json;

// Returns false so that a parser can record its error and give up in one return statement.
bool Fails(PrefabErrors& errors, const std::string& path, std::string_view message) {
  errors.Add(path, message);
  return false;
}

// The range is checked as a double before narrowing: 1e39 is a finite double but lies above the
// largest float (about 3.4e38), and converting it would be undefined.
std::optional<float> FiniteFloat(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

// The unsigned case comes first because is_number_integer is also true for unsigned values, and
// one above the int64_t maximum would not survive the conversion. A number written as 3.0 is a
// float in JSON and gives nullopt.
std::optional<int64_t> Integer(const json& value) {
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

// An array of `min`…`max` finite numbers.
std::optional<std::vector<float>> Numbers(const json& value, size_t min, size_t max) {
  // The size is checked before any element, so callers may index up to `min` without a check of
  // their own.
  if (!value.is_array() || value.size() < min || value.size() > max) return std::nullopt;
  std::vector<float> numbers;
  for (const json& element : value) {
    std::optional<float> number = FiniteFloat(element);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, bool& out) {
  if (!value.is_boolean()) return Fails(errors, path, "expected a boolean");
  out = value.get<bool>();
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, int& out) {
  const std::optional<int64_t> number = Integer(value);
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return Fails(errors, path, "expected an integer");
  }
  out = static_cast<int>(*number);
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, uint32_t& out) {
  const std::optional<int64_t> number = Integer(value);
  // Going through int64_t lets one comparison catch both ends: -1 and 4294967296 are rejected,
  // 4294967295 passes.
  if (!number || *number < 0 || *number > std::numeric_limits<uint32_t>::max()) {
    return Fails(errors, path, "expected a non-negative integer");
  }
  out = static_cast<uint32_t>(*number);
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, float& out) {
  const std::optional<float> number = FiniteFloat(value);
  if (!number) return Fails(errors, path, "expected a number");
  out = *number;
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, std::string& out) {
  if (!value.is_string()) return Fails(errors, path, "expected a string");
  out = value.get<std::string>();
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, Vec2& out) {
  const auto numbers = Numbers(value, 2, 2);
  if (!numbers) return Fails(errors, path, "expected an array of 2 numbers");
  out = {(*numbers)[0], (*numbers)[1]};
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, Vec3& out) {
  const auto numbers = Numbers(value, 2, 3);
  if (!numbers) return Fails(errors, path, "expected an array of 2 or 3 numbers");
  out = {(*numbers)[0], (*numbers)[1], numbers->size() == 3 ? (*numbers)[2] : 0.0f};
  return true;
}

bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, Rect& out) {
  const auto numbers = Numbers(value, 4, 4);
  if (!numbers) return Fails(errors, path, "expected an array of 4 numbers");
  out = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
  return true;
}

// Reads two hex digits per channel, starting after the '#'. "#FF8000" gives 15*16+15 = 255, so
// 1.0, then 8*16+0 = 128, so about 0.502, then 0; the loop stops at i = 3 because 7 < 7 fails, and
// alpha keeps its initial 1. With nine characters the fourth pass sets alpha as well.
std::optional<Color> HexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int byte = 0;
    for (char digit : text.substr(1 + i * 2, 2)) {
      int nibble = -1;
      if (digit >= '0' && digit <= '9') nibble = digit - '0';
      if (digit >= 'a' && digit <= 'f') nibble = digit - 'a' + 10;
      if (digit >= 'A' && digit <= 'F') nibble = digit - 'A' + 10;
      if (nibble < 0) return std::nullopt;
      byte = byte * 16 + nibble;
    }
    channels[i] = static_cast<float>(byte) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A string is tried only as a hex color, any other value only as numbers. Both ways of failing
// leave `color` empty and so share one message.
bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, Color& out) {
  std::optional<Color> color;
  if (value.is_string()) {
    color = HexColor(value.get_ref<const std::string&>());
  } else if (const auto numbers = Numbers(value, 3, 4)) {
    color = Color{(*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() == 4 ? (*numbers)[3] : 1.0f};
  }
  if (!color) return Fails(errors, path, "expected [r, g, b, a] or \"#RRGGBBAA\"");
  out = *color;
  return true;
}

// A missing picture is a resource problem, logged once by the resources; the template still loads.
bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, SpritePtr& out) {
  if (value.is_null()) {
    out = nullptr;
    return true;
  }
  if (!value.is_string()) return Fails(errors, path, "expected a sprite path");
  // The result of Load is not checked here: any string counts as a well-formed value.
  out = Sprite::Load(value.get_ref<const std::string&>());
  return true;
}

// Parses into a local vector, so `out` changes only when every element is good. An empty array is
// valid and empties the target.
template <typename T>
bool ParseValue(const json& value, const std::string& path, PrefabErrors& errors, std::vector<T>& out) {
  if (!value.is_array()) return Fails(errors, path, "expected an array");
  std::vector<T> elements(value.size());
  bool ok = true;
  for (size_t i = 0; i < value.size(); ++i) {
    // ParseValue stands left of `&&` so that it runs even after a failure: in a list of strings,
    // ["a", 1, 2] reports both [1] and [2].
    ok = ParseValue(value[i], fmt::format("{}[{}]", path, i), errors, elements[i]) && ok;
  }
  if (ok) out = std::move(elements);
  return ok;
}

}  // namespace

FieldReader::FieldReader(const json& object, std::string path, PrefabErrors& errors)
    : json_(object), path_(std::move(path)), errors_(errors) {}

// An empty key means the object itself. In the document's root the path is empty, so a key stands
// alone, without a leading dot.
std::string FieldReader::PathOf(std::string_view key) const {
  if (key.empty()) return path_;
  return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

void FieldReader::Fail(std::string_view key, std::string_view message) { errors_.Add(PathOf(key), message); }

// The key is marked as soon as it is found, before its type is checked, so a malformed value gives
// its own error and not an "unknown field" as well. The pointer refers into the JSON given to the
// constructor and lives no longer than that. Taking a key twice is harmless, since the marks are a
// set.
const json* FieldReader::Take(std::string_view key) {
  if (!json_.is_object()) return nullptr;
  auto it = json_.find(key);
  if (it == json_.end()) return nullptr;
  read_.emplace(key);
  return &*it;
}

// Only reports absence. It does not mark the field, so the caller still has to read it or Finish
// will call it unknown.
bool FieldReader::Require(std::string_view key) {
  if (json_.is_object() && json_.contains(key)) return true;
  Fail(key, "missing field");
  return false;
}

void FieldReader::TakeAll() {
  if (!json_.is_object()) return;
  for (const auto& [key, value] : json_.items()) read_.insert(key);
}

// Walks the JSON's own keys, not the marks, so a key that was asked for but is absent causes no
// error. A second call would add the same lines again.
void FieldReader::Finish() {
  if (!json_.is_object()) return;
  for (const auto& [key, value] : json_.items()) {
    if (!read_.contains(key)) Fail(key, "unknown field");
  }
}

// T selects the ParseValue overload at compile time. The value is parsed into a temporary, so a
// failed read leaves the caller's default in `out`. False covers both an absent and a malformed
// field; only the second adds an error.
template <typename T>
bool FieldReader::ReadWith(std::string_view key, T& out) {
  const json* value = Take(key);
  if (value == nullptr) return false;
  T parsed{};
  if (!ParseValue(*value, PathOf(key), errors_, parsed)) return false;
  out = std::move(parsed);
  return true;
}

// ReadWith and the ParseValue overloads are defined only in this source file, so other sources
// reach them through these functions. A new value type needs a ParseValue overload above and a
// Read here.
bool FieldReader::Read(std::string_view key, bool& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, int& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, uint32_t& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, float& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, std::string& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, Vec2& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, Vec3& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, Rect& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, Color& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, SpritePtr& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, std::vector<SpritePtr>& out) { return ReadWith(key, out); }
bool FieldReader::Read(std::string_view key, std::vector<std::string>& out) { return ReadWith(key, out); }

bool FieldReader::Parse(const json& value, const std::string& path, PrefabErrors& errors, float& out) {
  return ParseValue(value, path, errors, out);
}
bool FieldReader::Parse(const json& value, const std::string& path, PrefabErrors& errors, int& out) {
  return ParseValue(value, path, errors, out);
}
bool FieldReader::Parse(const json& value, const std::string& path, PrefabErrors& errors, std::string& out) {
  return ParseValue(value, path, errors, out);
}

// The part of ReadEnum that does not depend on the enum type; ReadEnum then maps the returned name
// to its value. The comparison is exact, including case, and `name` is set only on a match.
bool FieldReader::ReadName(std::string_view key, std::string& name, std::vector<std::string_view> names) {
  std::string text;
  if (!Read(key, text)) return false;
  for (std::string_view candidate : names) {
    if (candidate == text) {
      name = std::move(text);
      return true;
    }
  }
  std::string list;
  // The separator is added only once the list has content, so Once and Loop become "Once", "Loop".
  for (std::string_view candidate : names) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", candidate);
  Fail(key, fmt::format("expected one of {}", list));
  return false;
}

// Returns true once the value is an object, even if `read` recorded errors inside it; callers must
// look at the error list to know whether the contents were good.
bool FieldReader::ReadObject(std::string_view key, const std::function<void(FieldReader&)>& read) {
  const json* value = Take(key);
  if (value == nullptr) return false;
  if (!value->is_object()) {
    Fail(key, "expected an object");
    return false;
  }
  FieldReader nested(*value, PathOf(key), errors_);
  // Has to come before `read`, because ReadLink refuses to queue a link while either pointer is
  // null.
  nested.SetScope(object_, deferred_);
  read(nested);
  nested.Finish();
  return true;
}

// True means that the value is an array, not that its elements were good. An empty array returns
// true without calling `read`.
bool FieldReader::ReadArray(std::string_view key,
                            const std::function<void(const json& element, const std::string& path)>& read) {
  const json* value = Take(key);
  if (value == nullptr) return false;
  if (!value->is_array()) {
    Fail(key, "expected an array");
    return false;
  }
  for (size_t i = 0; i < value->size(); ++i) read((*value)[i], fmt::format("{}[{}]", PathOf(key), i));
  return true;
}

// An element that is not an object is reported at its own path and skipped, and the ones after it
// are still read. Each element starts with the parent's scope, which `read` may replace before it
// reads any links.
bool FieldReader::ReadObjects(std::string_view key, const std::function<void(FieldReader&)>& read) {
  return ReadArray(key, [this, &read](const json& element, const std::string& path) {
    if (!element.is_object()) {
      errors_.Add(path, "expected an object");
      return;
    }
    FieldReader nested(element, path, errors_);
    nested.SetScope(object_, deferred_);
    read(nested);
    nested.Finish();
  });
}

}  // namespace rt
