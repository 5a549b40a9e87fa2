// The command bound to "REMOVE_ADS" only while the bridge manager sends it: stores the ad removal
// and hides the banner, the native panel and the icon.
#pragma once

#include "app/command.h"

class RemoveADCommand final : public ControllerCommand {
 public:
  void Execute(const IMessage& message) override;

  // Binds the command to "REMOVE_ADS", sends it and unbinds it again.
  static void Run();
};
