// A listener of the hub: whatever registers itself with the controller for message names.
// Destroying a view removes it from the controller, so nothing calls it afterwards. A copy (a
// cloned component, say) starts unregistered and registers itself like any new view.
#pragma once

#include "app/message.h"

class Controller;

class IView {
 public:
  IView() = default;
  IView(const IView&) {}
  IView& operator=(const IView&) { return *this; }
  virtual ~IView();

  // One message the view listens to. Transient: the message lives only for this call.
  virtual void OnMessage(const IMessage& message) = 0;

 private:
  friend class Controller;
  Controller* controller_ = nullptr;  // the controller holding a list for this view, in whichever world
};
