// How player progress reaches the native layer while the bridge manager exists: its requests go
// through SDKManager::CallSDK, its events through Zaruda::Adjust, its queries to the installed
// bridge.
#pragma once

#include "progress/progress_platform.h"

namespace Tessera {

// The one link; stateless, valid for the process.
ProgressPlatform& ProgressLink();

}  // namespace Tessera
