/*
 * Starts the game through the facade, which must already be installed.
 */
#include "app/main_entry.h"

#include "app/app_facade.h"

void Main::Awake() { AppFacade::Instance().StartUp(); }
