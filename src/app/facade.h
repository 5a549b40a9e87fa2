// The front of the hub and of the manager registry. Commands and messages go to the controller;
// managers are components on the scene object "GameManager" of the current App, found by their
// registry names (manager_name.h).
#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command.h"
#include "app/controller.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/object.h"

class Facade {
 public:
  // The scene object that carries every manager; made when it is missing.
  static constexpr std::string_view MANAGER_OBJECT = "GameManager";

  Facade() = default;
  virtual ~Facade() = default;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  // --- Commands ----------------------------------------------------------------------------------
  template <CommandType T>
  void RegisterCommand(std::string_view commandName) {
    RegisterCommand(commandName, MakeCommandFactory<T>());
  }
  void RegisterCommand(std::string_view commandName, CommandFactory create);
  void RemoveCommand(std::string_view commandName);
  bool HasCommand(std::string_view commandName) const;
  // One command type for several names.
  template <CommandType T>
  void RegisterMultiCommand(std::initializer_list<std::string_view> commandNames) {
    for (std::string_view name : commandNames) RegisterCommand<T>(name);
  }
  template <CommandType T, std::ranges::input_range Names>
  void RegisterMultiCommand(const Names& commandNames) {
    for (const auto& name : commandNames) RegisterCommand<T>(name);
  }
  void RemoveMultiCommand(std::initializer_list<std::string_view> commandNames) {
    for (std::string_view name : commandNames) RemoveCommand(name);
  }
  template <std::ranges::input_range Names>
  void RemoveMultiCommand(const Names& commandNames) {
    for (const auto& name : commandNames) RemoveCommand(name);
  }

  // Wraps name and body into a message and delivers it at once, on the caller's stack.
  void SendMessageCommand(std::string_view message, std::any body = {});

  // --- Managers ----------------------------------------------------------------------------------
  // The manager registered under `typeName` when there is one (null if it is not a T). Otherwise
  // attaches a new T to "GameManager", registers it and returns null: callers use GetManager
  // afterwards. The new manager is registered before its Awake runs, so Awake finds it.
  template <typename T>
    requires std::derived_from<T, rt::Component> && std::default_initializable<T>
  T* AddManager(std::string_view typeName) {
    if (rt::Component* known = FindManager(typeName)) return dynamic_cast<T*>(known);
    rt::GameObject* host = ManagerObject();
    if (host == nullptr) return nullptr;
    auto made = std::make_unique<T>();
    Register(typeName, *made);
    host->AttachComponent(std::move(made));
    return nullptr;
  }
  // The live manager registered under `typeName` if it is a T; null otherwise.
  template <typename T>
  T* GetManager(std::string_view typeName) const {
    return dynamic_cast<T*>(FindManager(typeName));
  }
  // Unregisters the manager and destroys its component (at the end of the frame).
  void RemoveManager(std::string_view typeName);

 private:
  rt::Component* FindManager(std::string_view typeName) const;
  void Register(std::string_view typeName, rt::Component& manager);
  // "GameManager" in the current App's scene, made as a root when missing; null without an App.
  static rt::GameObject* ManagerObject();

  // Handles: a manager dies with its scene, and a dead one reads as unregistered.
  std::map<std::string, rt::Ref<rt::Component>, std::less<>> m_Managers;
};
