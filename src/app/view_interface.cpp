/*
 * Unregisters a view from its destructor through a static call, without needing a controller
 * object.
 */
#include "app/view_interface.h"

#include "app/controller.h"

IView::~IView() {
  Controller::ForgetView(*this);
}
