// The command of "StartUp", run once by AppFacade::StartUp: it registers the commands "DispatchMessage"
// and "StartGame", then the managers in the registry's order, "GameManager" last, so that the start-up
// manager finds the bridge, the data and the sound service already there.
//
// It lives beside the program's wiring rather than with the hub in app/: the managers it makes belong to
// the subsystems above the hub.
#pragma once

#include "app/command.h"

class StartUpCommand final : public ControllerCommand {
 public:
  void Execute(const IMessage& message) override;
};

// Bound to "DispatchMessage". It would hand its body to the network script handler, which this game
// never starts, so a message for it goes nowhere.
class SocketCommand final : public ControllerCommand {};
