// The one-off milestones of the analytics events: each is reported the first time its counter
// reaches it, and a flag in the store remembers that it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace Tessera {

inline constexpr std::array<int32_t, 5> kCoinUseMilestones = {100, 300, 500, 1000, 2000};
inline constexpr std::array<int32_t, 8> kPayTimesMilestones = {1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::array<int32_t, 14> kContinuousLoginMilestones = {2, 3, 4, 5, 6, 7, 8,
                                                                       9, 10, 11, 12, 13, 14, 15};
inline constexpr std::array<int32_t, 9> kStartLevelMilestones = {20, 50, 70, 90, 110, 130, 150, 170, 190};

// Walks `milestones` (ascending) up to the first one above `total`. Every milestone reached whose
// flag (flagPrefix + milestone) is not 1 gets its flag set and is reported, in ascending order.
void WalkMilestones(std::span<const int32_t> milestones, int32_t total, std::string_view flagPrefix,
                    const std::function<void(int32_t milestone)>& report);

// A level is starting: reports each level-start milestone not above its number that was not
// reported before.
void ReportStartLevelMilestones(int32_t level);

}  // namespace Tessera
