// Names the native layer knows: store products, ad kinds and page names.
#pragma once

#include <array>
#include <string_view>

namespace Tessera {

// Product names of the store; a purchase request sends them behind the application identifier.
struct SKUID {
  // ProductIdFor appends these texts to the identifier's prefix and ProductNameOf takes them back
  // from the last ".". A name must therefore hold no "." itself: "a.b" would come back as "b".
  static constexpr std::string_view coin100 = "coin100";
  static constexpr std::string_view coin525 = "coin525";
  static constexpr std::string_view coin1100 = "coin1100";
  static constexpr std::string_view coin2300 = "coin2300";
  static constexpr std::string_view coin6000 = "coin6000";
  static constexpr std::string_view coin12500 = "coin12500";
  // Constant and text are numbered differently: HotSale1 is "gift2" and HotSale3 is "gift4". Match
  // store ids by the text, not by the constant's number.
  static constexpr std::string_view HotSale = "gift";
  static constexpr std::string_view HotSale1 = "gift2";
  static constexpr std::string_view HotSale2 = "gift3";
  static constexpr std::string_view HotSale3 = "gift4";
  static constexpr std::string_view RemoveAD = "removeads";

  // The size is written out by hand. A twelfth name does not compile until it is raised, while
  // dropping a name without lowering it leaves an empty entry at the end.
  static constexpr std::array<std::string_view, 11> All = {
      coin100, coin525, coin1100, coin2300, coin6000, coin12500, HotSale, HotSale1, HotSale2, HotSale3, RemoveAD};
};

// Ad kinds are compared as exact, case-sensitive text.
struct ADType {
  static constexpr std::string_view TYPE_BANNER = "banner";
  static constexpr std::string_view TYPE_INTERSTITIAL = "interstitial";
  // The kind that SDKManager::OnTaskReward looks for in stringValue; a reward of another kind is
  // credited as an offer-wall task.
  static constexpr std::string_view TYPE_VIDEO = "video";
  static constexpr std::string_view TYPE_NATIVE = "native";
  static constexpr std::string_view TYPE_SELFNATIVE = "selfnative";
  static constexpr std::string_view TYPE_MORE = "more";
  static constexpr std::string_view TYPE_TASK = "task";
  static constexpr std::string_view TYPE_OFFER = "offer";
  static constexpr std::string_view TYPE_ICON = "icon";
  static constexpr std::string_view TYPE_AUTODOWN = "autodown";
  static constexpr std::string_view TYPE_PUSH = "push";
  static constexpr std::string_view TYPE_DEFAULT = "default";
  // The same text as SKUID::HotSale and PageType::PAGE_GIFT, so the field it stands in decides
  // which is meant.
  static constexpr std::string_view TYPE_GIFT = "gift";
};

// Page names of video requests, rewards and availability queries.
struct PageType {
  static constexpr std::string_view PAGE_GIFT = "gift";
  static constexpr std::string_view PAGE_HOME = "home";
  // A video reward for this page credits coins and counts a watched video.
  static constexpr std::string_view PAGE_MAIN = "main";
  static constexpr std::string_view PAGE_PAUSE = "pause";
  static constexpr std::string_view PAGE_EXIT = "exit";
  static constexpr std::string_view PAGE_LOADING = "loading";
  static constexpr std::string_view PAGE_SWITCHIN = "switchin";
  static constexpr std::string_view PAGE_APPOUT = "appout";
  static constexpr std::string_view PAGE_SUCCESS = "success";
  // The text is "failed", not "fail"; a video reward with this page is answered with VIDEO_RESP.
  static constexpr std::string_view PAGE_FAIL = "failed";
};

}  // namespace Tessera
