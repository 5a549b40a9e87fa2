// Every preference key of the game, in one place. These texts are a stored format: changing one
// loses the players' progress under it. A key that carries a value is its prefix directly followed
// by the value (a number in decimal, a date text of Util::DateToString, a booster or occasion name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "levels/game_enums.h"
#include "progress/hot_sale_types.h"

namespace Tessera::PrefKeys {

inline constexpr std::string_view FIRST_LAUNCH = "/FIRST_LAUNCH/";
inline constexpr std::string_view COINS = "/COINS/";
inline constexpr std::string_view CURRENT_LEVEL = "/CURRENT_LEVEL/";
inline constexpr std::string_view MAX_LEVEL = "/MAX_LEVEL/";
inline constexpr std::string_view START_COUNT = "/START_COUNT/";  // + level: best stars
inline constexpr std::string_view SCORE = "/SCORE/";              // + level: best score
inline constexpr std::string_view FIRST_PLAY = "/FIRST_PLAY/";
inline constexpr std::string_view FIRST_SHOW_RATE = "/FIRST_SHOW_RATE/";
inline constexpr std::string_view SHOW_RATE = "/SHOW_RATE/";  // + level
inline constexpr std::string_view REMOVE_ADS = "/REMOVE_ADS/";
inline constexpr std::string_view LAUNCH_TIME = "/LAUNCH_TIME/";
inline constexpr std::string_view LAUNCH_EVERYDAY = "/LAUNCH_EVERYDAY/";    // + date
inline constexpr std::string_view CONTINUOUS_LOGIN = "/CONTINUOUS_LOGIN/";  // total, or + n: milestone flag
inline constexpr std::string_view IS_CONTINUOUS_LOGIN_REWARD_LAUNCH = "/IS_CONTINUOUS_LOGIN_REWARD_LAUNCH/";
inline constexpr std::string_view CONTINUOUS_LOGIN_REWARD_GOT = "/CONTINUOUS_LOGIN_REWARD_GOT/";
inline constexpr std::string_view CONTINUOUS_LOGIN_REWARD_DAYS = "/CONTINUOUS_LOGIN_REWARD_DAYS/";
inline constexpr std::string_view TASK_VIDEO_TIMES = "/TASK_VIDEO_TIMES/";  // + date
inline constexpr std::string_view TOTAL_COINUSE = "/TOTAL_COINUSE/";        // total, or + n: milestone flag
inline constexpr std::string_view TOTAL_PAY_TIMES = "/TOTAL_PAY_TIMES/";    // total, or + n: milestone flag
inline constexpr std::string_view TOTAL_EXPENDITURE = "/TOTAL_EXPENDITURE/";
inline constexpr std::string_view TOTAL_LEVEL_WIN_TIME_AFTER15 = "/TOTAL_LEVEL_WIN_TIME_AFTER15/";
inline constexpr std::string_view PER_LEVEL_WIN_TIME = "/PER_LEVEL_WIN_TIME/";        // + level
inline constexpr std::string_view PER_LEVEL_FAILED_TIME = "/PER_LEVEL_FAILED_TIME/";  // + level
inline constexpr std::string_view START_LEVEL = "/START_LEVEL/";  // + n: level-start milestone flag
inline constexpr std::string_view SUCC_LEVEL = "/SUCC_LEVEL/";    // + n: level-success milestone flag
inline constexpr std::string_view NEWCOMER_PACKAGE_BUYED = "/NEWCOMER_PACKAGE_BUYED/";  // + offer type
inline constexpr std::string_view TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES = "/TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES/";
inline constexpr std::string_view NEXT_NEWCOMER_PACKAGE_SHOW_TICKS = "/NEXT_NEWCOMER_PACKAGE_SHOW_TICKS/";
inline constexpr std::string_view TIME_LIMIT_HOTSALE_EXPIRE_TICKS = "/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/";
inline constexpr std::string_view FULFILLED_ORDER = "/FULFILLED_ORDER/";  // + the store's order id
// The only key without slashes.
inline constexpr std::string_view CURRENT_TIME_LIMIT_HOTSALE_TYPE = "CURRENT_TIME_LIMIT_HOTSALE_TYPE";
// The two sound switches, kept by the sound service.
inline constexpr std::string_view BACK_SOUND = "Lumora_BackSound";
inline constexpr std::string_view SOUND_EFFECT = "Lumora_SoundEffect";

// prefix + value, nothing in between: "/SCORE/" and 7 give "/SCORE/7".
std::string WithNumber(std::string_view prefix, int32_t number);
std::string WithText(std::string_view prefix, std::string_view text);

// "HAMMERcount", "CROSScount", "COLORFULcount"; "" for NONE or a value outside the enumeration.
std::string PropCount(PropType type);
// "[prefix][date]" and "[prefix]", the bracketed keys of the login-reward streak.
std::string BracketedWithDate(std::string_view prefix, std::string_view date);
std::string Bracketed(std::string_view prefix);
// prefix + the budget's name ("/TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES/ON_ENTER_PAGE").
std::string WithOccasion(std::string_view prefix, HotSaleShowTimeType type);

}  // namespace Tessera::PrefKeys
