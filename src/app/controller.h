// The hub's dispatcher: message names → command types, and views → the names they listen to.
//
// Dispatch of one message: a name with a registered command goes to a new instance of that command
// only (the command hides the name from views); otherwise every view listening to the name gets
// it, in registration order. A name nobody registered is dropped silently. Delivery is immediate,
// on the sender's stack; a receiver may send, register or remove while it runs.
//
// Views leave the controller when they are destroyed, so a destroyed view is never called, not even
// by a dispatch that collected it before an earlier receiver destroyed it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "app/command.h"
#include "app/message.h"

class IView;

class Controller {
 public:
  // The controller of this world's hub (AppFacade::Install); a checked failure when there is none.
  static Controller& Instance();
  // Null when this world has no hub.
  static Controller* Find();
  // A fresh, empty controller for the current world, in place of its earlier one (AppFacade::Install).
  static void Install();
  // Drops the world's controller with every command and view list. Views that were registered stay
  // valid and unregistered. Not allowed while a message is being delivered.
  static void Uninstall();

  Controller() = default;
  ~Controller();
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // Binds a name to a command type (replacing an earlier binding). A null factory is refused.
  void RegisterCommand(std::string_view name, CommandFactory create);
  template <CommandType T>
  void RegisterCommand(std::string_view name) {
    RegisterCommand(name, MakeCommandFactory<T>());
  }
  void RemoveCommand(std::string_view name);
  bool HasCommand(std::string_view name) const;

  // Adds each name the view does not listen to yet; the view keeps its first registration place.
  void RegisterViewCommand(IView& view, std::initializer_list<std::string_view> names) {
    RegisterViewNames(view, std::vector<std::string_view>(names));
  }
  template <std::ranges::input_range Names>
  void RegisterViewCommand(IView& view, const Names& names) {
    RegisterViewNames(view, ToViews(names));
  }
  // Removes the names from the view's list; names it does not listen to are ignored.
  void RemoveViewCommand(IView& view, std::initializer_list<std::string_view> names) {
    RemoveViewNames(view, std::vector<std::string_view>(names));
  }
  template <std::ranges::input_range Names>
  void RemoveViewCommand(IView& view, const Names& names) {
    RemoveViewNames(view, ToViews(names));
  }

  // Delivers one message (see the top of this file).
  void ExecuteCommand(const IMessage& message);

  // Sees every message before it is delivered, whether anyone receives it or not (traces of the tools).
  // Replaces the previous observer and returns it; an empty one removes it.
  using Observer = std::function<void(const IMessage&)>;
  Observer SetObserver(Observer observer);

 private:
  friend class IView;

  struct ViewEntry {
    IView* view = nullptr;
    uint64_t serial = 0;  // tells a live entry from a later view at the same address
    std::vector<std::string> names;
  };
  struct Receiver {
    IView* view;
    uint64_t serial;
  };

  template <typename Names>
  static std::vector<std::string_view> ToViews(const Names& names) {
    std::vector<std::string_view> views;
    for (const auto& name : names) views.emplace_back(name);
    return views;
  }

  void RegisterViewNames(IView& view, const std::vector<std::string_view>& names);
  void RemoveViewNames(IView& view, const std::vector<std::string_view>& names);
  // Called by a view's destructor.
  static void ForgetView(IView& view);
  void RemoveView(IView& view);
  bool IsLive(const Receiver& receiver) const;
  ViewEntry* FindEntry(const IView& view);
  // The views listening to `name`, in registration order. Remembered per name until the views or
  // their names change: a big clear sends hundreds of messages in one frame.
  const std::vector<Receiver>& ReceiversOf(std::string_view name);

  Observer observer_;
  mutable std::mutex lock_;  // held while receivers are looked up, never while one runs
  std::map<std::string, CommandFactory, std::less<>> commandMap_;
  std::vector<ViewEntry> viewCmdMap_;  // registration order
  std::map<std::string, std::vector<Receiver>, std::less<>> receivers_;  // cache of ReceiversOf
  uint64_t nextSerial_ = 1;
  int delivering_ = 0;  // depth of nested dispatches
};
