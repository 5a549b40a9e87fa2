/*
 * Holds the one process-wide settings object, built with its defaults on the first call.
 */
#include "platform/platform_settings.h"

namespace Tessera {

PlatformSettings& PlatformSettings::Get() {
  static PlatformSettings settings;
  return settings;
}

}  // namespace Tessera
