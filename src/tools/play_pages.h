// The screens of the running program as a play script names them: a page by its class name
// ("GameWinPage"), the home screen as "LoginPage", and the objects below either by child path
// ("LoginPage/Buttons/Button-Play", "GameLevelPage/level:12").
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class GameObject;
}

namespace Bramble::UI {
class BRUIPage;
}

namespace Tessera::Tools {

// The home screen's name in paths and page events.
inline constexpr std::string_view kHomeScreen = "LoginPage";

// The home screen's view, the scene object "Loading" / "bg"; null when the program has none.
rt::GameObject* HomeScreenView();

// The shown pages, bottom to top as they are drawn: by layer (Normal, the home screen, Fixed, PopUp) and
// within a layer in drawing order.
std::vector<std::string> ShownPages();

// Whether a shown page (or the home screen) is still fading, popping, sliding or revealing, or a page
// the game has shown is still holding its view back until it may appear.
bool AnyPageAnimating();

// What a path names.
struct PathTarget {
  rt::GameObject* object = nullptr;      // null: nothing there (see `problem`)
  Bramble::UI::BRUIPage* page = nullptr;  // null for the home screen
  bool visible = false;                   // the page is shown and the object active
  std::string problem;                    // why there is no object
};

// Resolves "PAGE/CHILD/PATH". Asking a page for its child may change what it shows (the level map scrolls
// to an entry), which is what a press wants.
PathTarget ResolvePath(std::string_view path);

// Writes a page event for every page (and the home screen) shown or hidden since the last call.
class PageWatcher {
 public:
  template <typename Write>
  void Check(Write&& write) {
    const std::vector<std::string> now = ShownPages();
    for (const std::string& page : shown_) {
      if (!Contains(now, page)) write(page, false);
    }
    for (const std::string& page : now) {
      if (!Contains(shown_, page)) write(page, true);
    }
    shown_ = now;
  }
  // A new program: nothing is shown yet.
  void Forget() { shown_.clear(); }

 private:
  static bool Contains(const std::vector<std::string>& pages, const std::string& page);
  std::vector<std::string> shown_;
};

}  // namespace Tessera::Tools
