// How trace lines start: the time stamp, and the JSON record with "event" and "t" first.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Tessera::Tools {

using nlohmann::ordered_json;

// Game seconds and volumes as written: the engine's floats rounded to millionths, so that 1/60 steps
// read as 0.016667 and a volume of 0.3 as 0.3, not as binary noise.
inline double Stamp(double t) { return std::round(t * 1e6) / 1e6; }

inline ordered_json Record(std::string_view event, double t) { return {{"event", event}, {"t", Stamp(t)}}; }

}  // namespace Tessera::Tools
