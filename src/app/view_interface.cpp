/*
 * Calls the controller only for a view it holds a list for.
 */
#include "app/view_interface.h"

#include "app/controller.h"

IView::~IView() {
  if (inController_) Controller::ForgetView(*this);
}
