// Commands: the receivers registered for a message name by type. The controller makes a fresh
// instance for every message it hands to one, so a command keeps no state between messages.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "app/message.h"

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute(const IMessage& message) = 0;
};

// Base of the game's commands; does nothing until a subclass says what.
class ControllerCommand : public ICommand {
 public:
  void Execute(const IMessage&) override {}
};

// Makes one command instance. Stands for the command's type in the registry.
using CommandFactory = std::function<std::unique_ptr<ICommand>()>;

template <typename T>
concept CommandType = std::derived_from<T, ICommand> && std::default_initializable<T>;

template <CommandType T>
CommandFactory MakeCommandFactory() {
  return [] { return std::make_unique<T>(); };
}
