/*
 * Builds the settings by starting from the defaults and overwriting only the keys present in the
 * JSON. Parse hands each value to a reader for its kind, and the first failure discards
 * everything, so half-read settings never reach the caller. Load adds the file handling and puts
 * the path in front of the reason.
 */
#include "platform/sim_native_settings.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Tessera {

namespace {

using Json = nlohmann::json;

bool ReadAvailability(const Json& value, std::string_view key, SimAvailability& out, std::string& error) {
  if (value.is_boolean()) {
    // A plain boolean changes the general answer, while an object fills only pages and leaves all
    // as it was. So {"main": false} gives false for "main" and true for "failed".
    out.all = value.get<bool>();
    return true;
  }
  if (!value.is_object()) {
    error = std::string(key) + ": expected true, false or an object of pages";
    return false;
  }
  for (const auto& [page, answer] : value.items()) {
    if (!answer.is_boolean()) {
      error = std::string(key) + "." + page + ": expected true or false";
      return false;
    }
    out.pages[page] = answer.get<bool>();
  }
  return true;
}

bool ReadCoins(const Json& value, std::string_view key, int32_t& out, std::string& error) {
  // The type test must come first, because get would throw on a string or an object. Reading 64
  // bits lets 2147483648 be refused instead of wrapping when narrowed; 50.0 is refused too, as it
  // is not an integer in JSON terms.
  if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
      value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
    error = std::string(key) + ": expected a whole number of coins, 0 or more";
    return false;
  }
  out = static_cast<int32_t>(value.get<int64_t>());
  return true;
}

bool ReadFlag(const Json& value, std::string_view key, bool& out, std::string& error) {
  if (!value.is_boolean()) {
    error = std::string(key) + ": expected true or false";
    return false;
  }
  out = value.get<bool>();
  return true;
}

}  // namespace

bool SimAvailability::For(std::string_view page) const {
  const auto it = pages.find(page);
  return it != pages.end() ? it->second : all;
}

std::optional<SimNativeSettings> SimNativeSettings::Parse(std::string_view text, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value, which the next test turns
  // into an error.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "expected a JSON object";
    return std::nullopt;
  }
  SimNativeSettings settings;
  // The parsed object iterates in key order, not text order, so with both "banner" and "video"
  // wrong the error names "banner".
  for (const auto& [key, value] : root.items()) {
    bool ok = false;
    if (key == "video") {
      ok = ReadAvailability(value, key, settings.video, error);
    } else if (key == "native") {
      ok = ReadAvailability(value, key, settings.native, error);
    } else if (key == "interstitialGift") {
      ok = ReadAvailability(value, key, settings.interstitialGift, error);
    } else if (key == "banner") {
      ok = ReadAvailability(value, key, settings.banner, error);
    } else if (key == "more") {
      ok = ReadFlag(value, key, settings.more, error);
    } else if (key == "offer") {
      ok = ReadFlag(value, key, settings.offer, error);
    } else if (key == "videoCoins") {
      ok = ReadCoins(value, key, settings.videoCoins, error);
    } else if (key == "offerCoins") {
      ok = ReadCoins(value, key, settings.offerCoins, error);
    } else if (key == "purchaseAnswer") {
      // A value that is not a string compares unequal to both, so it is refused here without a
      // type test.
      ok = value == "buy" || value == "cancel";
      if (ok) settings.purchaseBuys = value == "buy";
      if (!ok) error = "purchaseAnswer: expected \"buy\" or \"cancel\"";
    } else {
      error = key + ": not a setting of the test native layer";
    }
    if (!ok) return std::nullopt;
  }
  return settings;
}

std::optional<SimNativeSettings> SimNativeSettings::Load(const std::filesystem::path& file, std::string& error) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return SimNativeSettings{};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened. An empty file passes and is then refused by Parse, as
  // it holds no object.
  if (!in.good() && !in.eof()) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::optional<SimNativeSettings> settings = Parse(text.str(), error);
  // The reason grows from the inside out: path, then key, then problem.
  if (!settings) error = file.string() + ": " + error;
  return settings;
}

}  // namespace Tessera
