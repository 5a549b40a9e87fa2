// The game's facade: the one instance every screen, command and manager talks through.
//
// Its creation registers the start-up command under "StartUp", and StartUp() sends that message
// once. The start-up command's type is not known here: the start-up code names it with
// SetStartUpCommand<T>() before StartUp() (setting it after the facade exists registers it too).
#pragma once

#include "app/command.h"
#include "app/facade.h"

class AppFacade final : public Facade {
 public:
  // The one facade, made on first use; it lives for the process.
  static AppFacade& Instance();
  // Test harness: drops the facade (its registry), the controller (commands and view lists) and
  // the start-up command type, so the next Instance() starts as a fresh process does.
  static void ResetInstance();

  // The command that "StartUp" runs.
  template <CommandType T>
  static void SetStartUpCommand() {
    SetStartUpCommand(MakeCommandFactory<T>());
  }
  static void SetStartUpCommand(CommandFactory create);

  // Sends "StartUp", then removes its command: start-up runs once per process.
  void StartUp();

  AppFacade() = default;

 private:
  // Binds the facade to the controller: registers the start-up command until it has run.
  void InitFramework();

  bool startedUp_ = false;
};
