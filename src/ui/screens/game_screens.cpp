/*
 * Finds a page by comparing the given name with the class name of each page type in turn; the
 * first match is shown and ends the search.
 */
#include "ui/screens/game_screens.h"

#include "ui/framework/class_name.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/target_page.h"

namespace Bramble::UI {

namespace {

template <PageClass T>
bool ShowIfNamed(std::string_view pageName) {
  // The name comes from the type itself, so renaming a page class also changes the name callers
  // must pass.
  if (pageName != ShortClassName(FullClassName<T>())) return false;
  BRUIPage::ShowPage<T>();
  return true;
}

}  // namespace

bool ShowGameScreen(std::string_view pageName) {
  return ShowIfNamed<TargetPage>(pageName) || ShowIfNamed<GamePlayPage>(pageName);
}

}  // namespace Bramble::UI
