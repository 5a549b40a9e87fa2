// The launch bookkeeping of every start-up (run once, after preloading): the launch count, today's
// launch day and the consecutive-day streak.
#pragma once

namespace Tessera {

// Counts the start; on the first start of a date marks the date and extends the streak when
// yesterday had a start, else starts it again at 1. Dates come from rt::Clock.
void RecordLaunch();

}  // namespace Tessera
