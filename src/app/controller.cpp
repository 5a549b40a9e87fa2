/*
 * Routes each message by name to a command or, failing that, to the views listening for it.
 * Registration edits the command and view tables under the lock. ExecuteCommand copies what it
 * needs out of them under the same lock, then calls receivers with it released, so they can
 * re-enter the controller. Each registered view points back at its controller, which is how a
 * dying view finds the tables to leave.
 */
#include "app/controller.h"

#include <algorithm>
#include <utility>

#include "app/view_interface.h"
#include "app/world_instance.h"
#include "runtime/log/debug.h"

Controller& Controller::Instance() { return WorldHeld<Controller>::Get("Controller"); }

Controller* Controller::Find() { return WorldHeld<Controller>::Find(); }

void Controller::Install() {
  // Going through Uninstall applies its delivery check to a replacement too.
  Uninstall();
  WorldHeld<Controller>::Install();
}

void Controller::Uninstall() {
  const Controller* installed = Find();
  RT_ASSERT(installed == nullptr || installed->delivering_ == 0, "Controller::Uninstall: a message is being delivered");
  WorldHeld<Controller>::Uninstall();
}

Controller::~Controller() {
  // With the back pointer cleared, ForgetView does nothing for a view that outlives its
  // controller.
  for (ViewEntry& entry : viewCmdMap_) entry.view->controller_ = nullptr;
}

void Controller::RegisterCommand(std::string_view name, CommandFactory create) {
  if (!create) {
    rt::Debug::LogErrorf("Controller.RegisterCommand: no command type for \"{}\"", name);
    return;
  }
  // A replaced or removed binding is destroyed after the lock is released: its captures may
  // reach the controller from their destructors.
  CommandFactory replaced;
  const std::lock_guard guard(lock_);
  replaced = std::exchange(commandMap_[std::string(name)], std::move(create));
}

void Controller::RemoveCommand(std::string_view name) {
  CommandFactory removed;
  const std::lock_guard guard(lock_);
  if (auto found = commandMap_.find(name); found != commandMap_.end()) {
    removed = std::move(found->second);
    commandMap_.erase(found);
  }
}

bool Controller::HasCommand(std::string_view name) const {
  const std::lock_guard guard(lock_);
  return commandMap_.find(name) != commandMap_.end();
}

Controller::ViewEntry* Controller::FindEntry(const IView& view) {
  auto found = std::find_if(viewCmdMap_.begin(), viewCmdMap_.end(),
                            [&](const ViewEntry& entry) { return entry.view == &view; });
  return found != viewCmdMap_.end() ? &*found : nullptr;
}

void Controller::RegisterViewNames(IView& view, const std::vector<std::string_view>& names) {
  const std::lock_guard guard(lock_);
  ViewEntry* entry = FindEntry(view);
  if (entry == nullptr) {
    entry = &viewCmdMap_.emplace_back(ViewEntry{.view = &view, .serial = nextSerial_++, .names = {}});
    view.controller_ = this;
  }
  for (std::string_view name : names) {
    if (std::find(entry->names.begin(), entry->names.end(), name) == entry->names.end()) {
      entry->names.emplace_back(name);
    }
  }
  receivers_.clear();
}

void Controller::RemoveViewNames(IView& view, const std::vector<std::string_view>& names) {
  const std::lock_guard guard(lock_);
  ViewEntry* entry = FindEntry(view);
  if (entry == nullptr) return;
  // The entry stays even when its last name goes, so a view that registers again keeps its serial
  // and its place in the delivery order.
  std::erase_if(entry->names, [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  });
  receivers_.clear();
}

void Controller::ForgetView(IView& view) {
  if (view.controller_ != nullptr) view.controller_->RemoveView(view);
}

void Controller::RemoveView(IView& view) {
  const std::lock_guard guard(lock_);
  std::erase_if(viewCmdMap_, [&](const ViewEntry& entry) { return entry.view == &view; });
  view.controller_ = nullptr;
  receivers_.clear();
}

// The caller must hold the lock, and must copy the list before releasing it, since a change to the
// views clears the cache. A name without listeners is remembered too, as an empty list.
const std::vector<Controller::Receiver>& Controller::ReceiversOf(std::string_view name) {
  if (auto known = receivers_.find(name); known != receivers_.end()) return known->second;
  std::vector<Receiver> listening;
  for (const ViewEntry& entry : viewCmdMap_) {
    if (std::find(entry.names.begin(), entry.names.end(), name) != entry.names.end()) {
      listening.push_back({entry.view, entry.serial});
    }
  }
  return receivers_.emplace(std::string(name), std::move(listening)).first->second;
}

// Matches address and serial together: if the view with serial 3 dies and a new one registers at
// the same address as serial 4, a receiver collected as 3 matches nothing. Names are not checked,
// so a view that drops the name mid-delivery still gets this message.
bool Controller::IsLive(const Receiver& receiver) const {
  const std::lock_guard guard(lock_);
  return std::any_of(viewCmdMap_.begin(), viewCmdMap_.end(), [&](const ViewEntry& entry) {
    return entry.view == receiver.view && entry.serial == receiver.serial;
  });
}

Controller::Observer Controller::SetObserver(Observer observer) {
  Observer previous = std::move(observer_);
  observer_ = std::move(observer);
  return previous;
}

void Controller::ExecuteCommand(const IMessage& message) {
  if (observer_) observer_(message);
  CommandFactory create;
  std::vector<Receiver> receivers;
  {
    const std::lock_guard guard(lock_);
    if (auto found = commandMap_.find(message.Name()); found != commandMap_.end()) {
      // A copy, so the command can remove or replace its own binding while it runs.
      create = found->second;
    } else {
      receivers = ReceiversOf(message.Name());
    }
  }

  ++delivering_;
  // The destructor lowers the depth even when a receiver throws. A send from inside a receiver
  // takes it from 1 to 2 and back, so it reaches 0 only when the outermost delivery ends.
  struct Delivered {
    int& depth;
    ~Delivered() { --depth; }
  } delivered{delivering_};
  if (create) {
    if (std::unique_ptr<ICommand> command = create()) command->Execute(message);
  }
  for (const Receiver& receiver : receivers) {
    // An earlier receiver may have destroyed this one.
    if (IsLive(receiver)) receiver.view->OnMessage(message);
  }
}
