// Base of components that listen to the hub: a Base with an IView that ignores every message until
// a subclass says otherwise. Register names with Controller::Instance().RegisterViewCommand(*this,
// names); destroying the component unregisters it.
#pragma once

#include "app/base.h"
#include "app/view_interface.h"

class View : public Base, public IView {
 public:
  void OnMessage(const IMessage&) override {}

 protected:
  View() = default;
  View(const View& other) = default;
};
