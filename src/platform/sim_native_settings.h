// What the desktop stand-in of the native layer answers, read from a small JSON file so that a
// tester can try a day without videos or a phone without a gift interstitial. Every key is
// optional; an absent file, like an empty object, makes everything available:
//
//   {
//     "video": {"main": false},     availability: true/false, or per page ("main", "failed", …);
//     "native": true,                pages not listed stay available
//     "interstitialGift": true,
//     "banner": true,
//     "more": true,
//     "offer": true,
//     "videoCoins": 50,              coins a "main" video rewards
//     "offerCoins": 30,              coins the offer wall's test task rewards (0: no reward)
//     "purchaseAnswer": "buy"        how a purchase sheet answers by itself: "buy" or "cancel"
//   }
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera {

// One availability: the answer for every page, and the pages that answer otherwise.
struct SimAvailability {
  bool all = true;
  std::map<std::string, bool, std::less<>> pages;

  bool For(std::string_view page) const;
};

struct SimNativeSettings {
  static constexpr std::string_view FILE_NAME = "native-sim.json";

  SimAvailability video;
  SimAvailability native;
  SimAvailability interstitialGift;
  SimAvailability banner;
  bool more = true;
  bool offer = true;
  int32_t videoCoins = 50;
  int32_t offerCoins = 30;
  bool purchaseBuys = true;

  // The settings of a JSON text; none, with the reason (key and problem) in `error`, for text that
  // is not such an object, an unknown key or a value of the wrong kind.
  static std::optional<SimNativeSettings> Parse(std::string_view text, std::string& error);
  // The settings of a file: the defaults when it does not exist; none with the reason when it
  // cannot be read or parsed.
  static std::optional<SimNativeSettings> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace Tessera
