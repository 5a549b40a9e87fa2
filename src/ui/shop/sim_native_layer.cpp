/*
 * Owns the simulated native bridge, keeps it installed for its own lifetime and attaches the view
 * that draws it.
 */
#include "ui/shop/sim_native_layer.h"

#include <utility>

#include "ui/shop/sim_native_view.h"

namespace Bramble::UI {

// The bridge member is declared before the installation that refers to it, so it is built first
// and destroyed last.
SimNativeLayer::SimNativeLayer(Tessera::SimNativeSettings settings, bool answersByItself)
    : bridge_(std::move(settings), answersByItself) {}

std::filesystem::path SimNativeLayer::DefaultSettingsFile(const std::filesystem::path& dataDir) {
  return dataDir / Tessera::SimNativeSettings::FILE_NAME;
}

bool SimNativeLayer::ShowOnScene() { return SimNativeView::Attach(bridge_) != nullptr; }

}  // namespace Bramble::UI
