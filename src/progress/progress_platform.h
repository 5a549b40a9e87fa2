// What player progress needs from the platform layer: three bridge requests, the analytics events
// of its counters, and the native layer's availability queries and task statistics.
//
// The platform layer implements this and installs it at start-up (its bridge manager exists before
// the start-up manager runs InitScript::Init). With nothing installed, progress behaves as on a
// machine without a native layer: every request and event is dropped, every query fails.
#pragma once

#include <cstdint>

#include "progress/consume_data.h"
#include "progress/native_queries.h"
#include "runtime/core/scoped_install.h"

namespace Tessera {

class ProgressPlatform : public NativeQueries {
 public:
  // The installed platform, or the one that drops everything. Transient: do not store.
  static ProgressPlatform& Get();
  // Installs a platform (not owned; it must outlive its installation) or, with null, removes it.
  // Returns the previous one.
  static ProgressPlatform* Install(ProgressPlatform* platform);

  // Bridge requests.
  virtual void SubmitHighestLevel(int32_t level) = 0;   // submitHightLevelScore, intValue = level
  virtual void SendBuyProp(const ConsumeData& data) = 0;  // buyProp
  virtual void SendUseProp(const ConsumeData& data) = 0;  // useProp

  // Analytics events.
  virtual void ReportCoinConsume(int32_t coins) = 0;            // every spending, with the amount
  virtual void ReportCoinUseMilestone(int32_t total) = 0;       // 100, 300, 500, 1000, 2000
  virtual void ReportPayTimes() = 0;                            // every fulfilled purchase
  virtual void ReportPayTimesMilestone(int32_t count) = 0;      // 1 … 8
  virtual void ReportLaunch() = 0;                              // every application start
  virtual void ReportContinuousLoginMilestone(int32_t days) = 0;  // 2 … 15
  virtual void ReportStartLevelMilestone(int32_t level) = 0;    // 20, 50, 70, … 190
};

// Installs a platform for a scope and restores the previous one afterwards.
using ScopedProgressPlatform = rt::ScopedInstall<ProgressPlatform, &ProgressPlatform::Install>;

}  // namespace Tessera
