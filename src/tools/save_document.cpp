/*
 * Turns preference entries into a JSON save document and back, appending what is wrong to a
 * DataProblems list as it goes. Writing passes each entry through EntryRecord into an ordered
 * document, which SaveDocumentText then lays out as text. Reading checks the header and then each
 * record, and goes on after a problem so that one run reports as many as it can. The readers
 * compare the list's size with its size on entry, so a list that already holds problems may be
 * passed in. WriteSaveDocument returns a document even when it found problems, so look at the list
 * before asking for the text.
 */
#include "tools/save_document.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "levels/json_fields.h"
#include "tools/tool_output.h"

namespace Tessera::Tools {
namespace {

using nlohmann::json;

// The document writer's own rule: text it cannot write is text the document cannot carry.
bool IsUtf8(const std::string& text) {
  // dump() checks UTF-8 strictly by default and throws type_error on a bad byte; the text it
  // produces is dropped.
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

// Decimals a little above FLT_MAX still round to it (its own shortest form, 3.4028235e38, is one); from
// FLT_MAX plus half a step on they round to infinity.
constexpr double kFloatRoundingLimit = static_cast<double>(FLT_MAX) + 0x1p103;

// The float a decimal number rounds to, or none when it rounds to infinity.
std::optional<float> RoundToFloat(double number) {
  // The limit itself is refused too: it lies exactly halfway between FLT_MAX and the next step,
  // and ties there round to infinity.
  if (!std::isfinite(number) || std::fabs(number) >= kFloatRoundingLimit) return std::nullopt;
  // Between FLT_MAX and the limit the result is picked by hand, because casting a double outside
  // float's range is undefined. 3.4028235e38 takes this branch and gives FLT_MAX.
  if (std::fabs(number) > FLT_MAX) return number > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(number);
}

// The shortest decimal that reads back as the same float, so a document says 0.1 rather than
// 0.10000000149011612; the exact double when reading that decimal as a double and rounding would differ.
double DocumentNumber(float value) {
  // For 0.1f the text is "0.1", which reads as the double 0.1 and rounds back to 0.1f, so 0.1 is
  // written. A NaN or infinity makes RoundToFloat return none, which equals no float, so the value
  // itself comes back.
  const double shortest = std::strtod(fmt::format("{}", value).c_str(), nullptr);
  return RoundToFloat(shortest) == value ? shortest : static_cast<double>(value);
}

// Takes only numbers written as integers: 120 passes, 120.0 is a float to the JSON library and is
// refused.
std::optional<int> ReadInt(const json& value, const std::string& path, DataProblems& problems) {
  if (!value.is_number_integer()) {
    problems.push_back({path, fmt::format("expected integer, found {}", JsonKindName(value))});
    return std::nullopt;
  }
  // Unsigned values are compared as unsigned, since 18446744073709551615 read as int64_t would
  // become -1 and seem to fit.
  const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                               : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
  if (!fits) {
    problems.push_back({path, fmt::format("expected a 32-bit integer, found {}", value.dump())});
    return std::nullopt;
  }
  return static_cast<int>(value.get<int64_t>());
}

// Any type other than "int" and "float" is read as a string, so the caller must have checked the
// type name first.
std::optional<rt::PrefValue> ReadValue(std::string_view type, const json& value, const std::string& path,
                                       DataProblems& problems) {
  if (type == "int") {
    const std::optional<int> number = ReadInt(value, path, problems);
    if (!number) return std::nullopt;
    return rt::PrefValue(std::in_place_type<int>, *number);
  }
  if (type == "float") {
    if (!value.is_number()) {
      problems.push_back({path, fmt::format("expected number, found {}", JsonKindName(value))});
      return std::nullopt;
    }
    // Integers are accepted here as well: a float value written as 1 reads as 1.0f.
    const std::optional<float> number = RoundToFloat(value.get<double>());
    if (!number) {
      problems.push_back({path, fmt::format("expected a finite 32-bit float, found {}", value.dump())});
      return std::nullopt;
    }
    return rt::PrefValue(std::in_place_type<float>, *number);
  }
  if (!value.is_string()) {
    problems.push_back({path, fmt::format("expected string, found {}", JsonKindName(value))});
    return std::nullopt;
  }
  return rt::PrefValue(std::in_place_type<std::string>, value.get<std::string>());
}

// Checks the members of one record without stopping at the first problem, and gives an entry only
// if this record added none.
std::optional<rt::PrefEntry> ReadEntry(const json& record, const std::string& path, DataProblems& problems) {
  const FieldReader in(record, path, problems);
  if (!in.IsObject()) return std::nullopt;
  const size_t before = problems.size();
  for (const char* member : {"key", "type", "value"}) {
    if (!in.Has(member)) problems.push_back({MemberPath(path, member), "required member is missing"});
  }
  std::string key;
  std::string type;
  in.Read("key", key);
  in.Read("type", type);
  if (key.find('\0') != std::string::npos) {
    problems.push_back({MemberPath(path, "key"), "a key cannot contain a NUL character"});
  }
  const bool typeKnown = type == "int" || type == "float" || type == "string";
  // A missing type leaves the text empty and so not known; the Has test keeps it from being
  // reported a second time here.
  if (in.Has("type") && in.Find("type")->is_string() && !typeKnown) {
    problems.push_back({MemberPath(path, "type"),
                        fmt::format("expected \"int\", \"float\" or \"string\", found {}", QuotedText(type))});
  }
  std::optional<rt::PrefValue> value;
  // What the value must be depends on the type, so with an unknown type the value is not judged at
  // all.
  if (typeKnown && in.Has("value")) value = ReadValue(type, *in.Find("value"), MemberPath(path, "value"), problems);
  if (problems.size() != before || !value) return std::nullopt;
  return rt::PrefEntry{std::move(key), std::move(*value)};
}

// Checks format and version independently, so a document wrong in both gets a problem for each.
void CheckHeader(const FieldReader& in, DataProblems& problems) {
  std::string format;
  in.Read("format", format);
  if (!in.Has("format")) {
    problems.push_back({"format", fmt::format("missing; a save document has \"format\": \"{}\"", kSaveFormat)});
  } else if (in.Find("format")->is_string() && format != kSaveFormat) {
    problems.push_back({"format", fmt::format("expected \"{}\", found {}", kSaveFormat, QuotedText(format))});
  }
  int32_t version = 0;
  const size_t before = problems.size();
  in.Read("version", version);
  // A version that Read has already complained about gets no second message about its range.
  if (problems.size() != before) return;
  // Asked before the range tests, because an absent version leaves 0 and would otherwise be
  // reported as unknown version 0. With kSaveVersion at 1, 2 is newer, 0 is unknown and 1 passes.
  if (!in.Has("version")) {
    problems.push_back({"version", "required integer is missing"});
  } else if (version > kSaveVersion) {
    problems.push_back({"version", fmt::format("written by a newer version of the game (version {}); this build "
                                               "reads version {}",
                                               version, kSaveVersion)});
  } else if (version < 1) {
    problems.push_back({"version", fmt::format("unknown version {}", version)});
  }
}

}  // namespace

// These names must stay the ones ReadEntry accepts, or an exported document could not be imported.
std::string_view TypeName(const rt::PrefValue& value) {
  if (std::holds_alternative<int>(value)) return "int";
  if (std::holds_alternative<float>(value)) return "float";
  return "string";
}

// Does not check the text or the number, so it also works for entries that WriteSaveDocument
// reports.
nlohmann::ordered_json EntryRecord(const rt::PrefEntry& entry) {
  nlohmann::ordered_json record = {{"key", entry.key}, {"type", TypeName(entry.value)}};
  if (const int* number = std::get_if<int>(&entry.value)) {
    record["value"] = *number;
  } else if (const float* real = std::get_if<float>(&entry.value)) {
    record["value"] = DocumentNumber(*real);
  } else {
    record["value"] = std::get<std::string>(entry.value);
  }
  return record;
}

nlohmann::ordered_json WriteSaveDocument(const std::vector<rt::PrefEntry>& entries, DataProblems& problems) {
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  for (const rt::PrefEntry& entry : entries) {
    const bool keyIsText = IsUtf8(entry.key);
    // A key that is not UTF-8 is quoted with replacement characters, so that the problem's path
    // can itself be printed.
    const std::string where = keyIsText ? entry.key : QuotedText(entry.key);
    if (!keyIsText) problems.push_back({where, "the key is not UTF-8 text"});
    if (const auto* text = std::get_if<std::string>(&entry.value); text != nullptr && !IsUtf8(*text)) {
      problems.push_back({where, "the value is not UTF-8 text"});
    }
    if (const auto* real = std::get_if<float>(&entry.value); real != nullptr && !std::isfinite(*real)) {
      problems.push_back({where, fmt::format("the value {} is not a finite number", *real)});
    }
    // Added even after a problem. Bad text does no harm inside the document, but makes dump()
    // throw in SaveDocumentText.
    keys.push_back(EntryRecord(entry));
  }
  return {{"format", kSaveFormat}, {"version", kSaveVersion}, {"keys", std::move(keys)}};
}

// Needs a "keys" member: at() throws without one.
std::string SaveDocumentText(const nlohmann::ordered_json& document) {
  std::string text = "{\n";
  for (const auto& [name, value] : document.items()) {
    // Keys are written last, which is why each header line above them can end in a comma.
    if (name == "keys") continue;
    text += fmt::format("  {}: {},\n", json(name).dump(), value.dump());
  }
  text += "  \"keys\": [";
  const auto& keys = document.at("keys");
  // The comma goes before each record but the first, so none trails the last. An empty list closes
  // on the same line, as "keys": [].
  for (size_t i = 0; i < keys.size(); ++i) text += fmt::format("{}\n    {}", i == 0 ? "" : ",", keys[i].dump());
  text += keys.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

std::optional<std::vector<rt::PrefEntry>> ReadSaveDocument(const json& document, DataProblems& problems) {
  const size_t before = problems.size();
  const FieldReader in(document, "", problems);
  if (!in.IsObject()) return std::nullopt;
  CheckHeader(in, problems);
  const json* keys = in.FindArray("keys", true);

  std::vector<rt::PrefEntry> entries;
  // Holds positions in the document, not in `entries`, which fall behind once a record is refused.
  // If record 0 is bad and records 1 and 4 are both "Coins", the message points to 1.
  std::map<std::string, size_t> firstIndex;
  for (size_t i = 0; keys != nullptr && i < keys->size(); ++i) {
    const std::string path = IndexPath("keys", i);
    std::optional<rt::PrefEntry> entry = ReadEntry((*keys)[i], path, problems);
    if (!entry) continue;
    // emplace copies the key, so the entry is still whole when it is moved into the list below.
    if (const auto [at, inserted] = firstIndex.emplace(entry->key, i); !inserted) {
      problems.push_back({MemberPath(path, "key"), fmt::format("{} appears twice (first at {})", QuotedText(entry->key),
                                                               IndexPath("keys", at->second))});
      continue;
    }
    entries.push_back(std::move(*entry));
  }
  // Covers the header, the records and the duplicates together: one problem in any of them
  // discards the entries read so far.
  if (problems.size() != before) return std::nullopt;
  return entries;
}

}  // namespace Tessera::Tools
