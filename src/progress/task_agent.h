// How the player uses the two screens where coins can be earned (coin store, task screen),
// reported to the native layer's task statistics; and the daily limit of coin videos.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tessera {

// Coin videos are allowed while today's count is at most this: three a day.
inline constexpr int32_t MAX_WATCH_TIMES = 2;

// Entry names of the offer wall.
struct TaskEnterType {
  static constexpr std::string_view UN_KNOW = "un_know";
  static constexpr std::string_view OFFER = "offer";
  static constexpr std::string_view MORE = "more";
  static constexpr std::string_view ONE_TASK = "oneTask";
  static constexpr std::string_view ICON = "icon";
  static constexpr std::string_view GAME_OVER = "gameover";
  static constexpr std::string_view GAME_START = "gamestart";
  static constexpr std::string_view SHOP = "shop";
};

class TaskAgent {
 public:
  TaskAgent() = delete;

  // The screens' events.
  struct TaskWindowEventType {
    static constexpr std::string_view UN_KONW = "unKnow";
    static constexpr std::string_view PRE_SHOW_WINDOW = "Pre_ShowWindow";
    static constexpr std::string_view PRE_CLICK_VIDEO = "Pre_ClickVideo";
    static constexpr std::string_view PRE_CLICK_OFFER = "Pre_ClickOffer";
    static constexpr std::string_view PRE_CLICK_CLOSE = "Pre_ClickClose";
    static constexpr std::string_view PRE_SHOW_WINDOW_NOTASK = "Pre_ShowWindow_NoTask";
  };

  // Reports one event; a failure is logged and otherwise ignored.
  static void statisticalWindowEvent(std::string_view enterType);

  // Whether one more coin video may be watched today (rt::Clock's date).
  static bool CanWatchCoinVideoToday();
};

}  // namespace Tessera
