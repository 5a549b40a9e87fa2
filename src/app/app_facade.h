// The game's facade: the one instance every screen, command and manager talks through.
//
// The hub (this facade and its controller) belongs to one world: start-up installs a fresh one in its
// App, and it ends with that App (or when start-up's owner uninstalls it), so no command, view or
// manager of one game reaches the next. Setting the start-up command registers it under "StartUp", and
// StartUp() sends that message once. The start-up command's type is not known here: the start-up code
// names it with SetStartUpCommand<T>() before StartUp().
#pragma once

#include "app/command.h"
#include "app/facade.h"

class AppFacade final : public Facade {
 public:
  // This world's facade; a checked failure when none is installed (before start-up, after teardown).
  static AppFacade& Instance();
  // Null when this world has no hub.
  static AppFacade* Find();
  // A fresh hub for the current world (no commands, views or managers), in place of an earlier one.
  // Not allowed while a message is being delivered.
  static void Install();
  // Drops the world's hub: its registry, commands and view lists. Views stay valid and unregistered.
  // Not allowed while a message is being delivered.
  static void Uninstall();

  // The command that "StartUp" runs, in this world's facade.
  template <CommandType T>
  static void SetStartUpCommand() {
    SetStartUpCommand(MakeCommandFactory<T>());
  }
  static void SetStartUpCommand(CommandFactory create);

  // Sends "StartUp", then removes its command: start-up runs once per hub.
  void StartUp();

  AppFacade() = default;

 private:
  // Binds the facade to the controller: registers the start-up command until it has run.
  void InitFramework();

  CommandFactory startUpCommand_;
  bool startedUp_ = false;
};
