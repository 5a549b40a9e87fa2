/*
 * Turns the general native record into JSON and back. Parse reads the text, insists on an object
 * and passes each known key to a typed reader, which fills the field, leaves the default when the
 * key is absent, or writes the error and returns false. A caller gets a complete record or none,
 * never a half-filled one.
 */
#include "platform/sdk_data.h"

#include <cmath>
#include <limits>

namespace Tessera {
namespace {

using Json = nlohmann::json;

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
  // An explicit null keeps the key in the output and keeps an unset text apart from an empty one.
  if (!text) return nullptr;
  return *text;
}

// An integral JSON number that fits 32 bits (50 or 50.0); anything else is refused, never cut.
bool ReadInt(const Json& object, const char* key, int32_t& field, std::string& error) {
  const auto it = object.find(key);
  // An absent key keeps the default, but an explicit null is no number and ends in the error
  // below, unlike in ReadText.
  if (it == object.end()) return true;
  constexpr auto kMin = std::numeric_limits<int32_t>::min();
  constexpr auto kMax = std::numeric_limits<int32_t>::max();
  // The parser stores whole numbers without a sign as unsigned, and the library counts those as
  // integers too. So -50 is handled here and 50 in the next branch.
  if (it->is_number_integer() && !it->is_number_unsigned()) {
    const auto value = it->get<int64_t>();
    if (value >= kMin && value <= kMax) {
      field = static_cast<int32_t>(value);
      return true;
    }
  } else if (it->is_number_unsigned()) {
    const auto value = it->get<uint64_t>();
    // Only the upper bound can be exceeded here: 2147483647 passes, 2147483648 falls through to
    // the error.
    if (value <= static_cast<uint64_t>(kMax)) {
      field = static_cast<int32_t>(value);
      return true;
    }
  } else if (it->is_number_float()) {
    const double value = it->get<double>();
    // 50.0 becomes 50, while 50.5 differs from its truncated value and is refused. The range is
    // tested before the cast because converting a double outside it would be undefined behaviour.
    if (std::trunc(value) == value && value >= kMin && value <= kMax) {
      field = static_cast<int32_t>(value);
      return true;
    }
  }
  error = std::string(key) + " is not a 32-bit integer: " + it->dump();
  return false;
}

bool ReadDouble(const Json& object, const char* key, double& field, std::string& error) {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_number()) {  // the JSON reader refuses numbers beyond a double's range
    error = std::string(key) + " is not a number: " + it->dump();
    return false;
  }
  // Whole numbers are accepted as well and converted, so 5 reads as 5.0.
  field = it->get<double>();
  return true;
}

bool ReadText(const Json& object, const char* key, std::optional<std::string>& field, std::string& error) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string(key) + " is not a text: " + it->dump();
    return false;
  }
  field = it->get<std::string>();
  return true;
}

}  // namespace

SDKData SDKData::ForInt(SDKID id, int32_t intValue) {
  SDKData data;
  // Just the id and the number are set; both texts stay unset and are written as null.
  data.ID = ToInt(id);
  data.intValue = intValue;
  return data;
}

SDKData SDKData::ForText(SDKID id, std::string_view stringValue) {
  SDKData data;
  data.ID = ToInt(id);
  data.stringValue = std::string(stringValue);
  return data;
}

nlohmann::ordered_json SDKData::ToJson() const {
  return {{"ID", ID},
          {"Resp", Resp},
          {"intValue", intValue},
          {"doubleValue", doubleValue},
          {"stringValue", TextOrNull(stringValue)},
          {"stringValue2", TextOrNull(stringValue2)}};
}

std::optional<SDKData> SDKData::Parse(std::string_view text, std::string& error) {
  Json object;
  try {
    // The parser throws on malformed text; that is turned into the same kind of failure as a wrong
    // field.
    object = Json::parse(text);
  } catch (const Json::exception& e) {
    error = std::string("not JSON: ") + e.what();
    return std::nullopt;
  }
  if (!object.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  SDKData data;
  // Evaluation stops at the first reader that fails, so with both ID and Resp wrong the error
  // names ID.
  const bool read = ReadInt(object, "ID", data.ID, error) && ReadInt(object, "Resp", data.Resp, error) &&
                    ReadInt(object, "intValue", data.intValue, error) &&
                    ReadDouble(object, "doubleValue", data.doubleValue, error) &&
                    ReadText(object, "stringValue", data.stringValue, error) &&
                    ReadText(object, "stringValue2", data.stringValue2, error);
  if (!read) return std::nullopt;
  return data;
}

}  // namespace Tessera
