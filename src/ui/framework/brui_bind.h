// Installs the engine's template loader as the pages' synchronous loader, once. Every page constructor
// with constructor values calls Bind().
#pragma once

namespace Bramble::UI {

class BRUIBind {
 public:
  static inline bool isBind = false;

  // Sets BRUIPage::delegateSyncLoadUI to the engine's load-template-by-path and registers the widgets the
  // page templates use; nothing once bound.
  static void Bind();
};

}  // namespace Bramble::UI
