// The game screens by page class name, for code that shows them without linking against this
// library (the match engine shows "TargetPage" by name through its requests to the program).
#pragma once

#include <string_view>

namespace Bramble::UI {

// Shows the page of that class name ("TargetPage", "GamePlayPage"), or one another library added to
// the page catalogue ("IAPPage"); false, nothing shown and a log line, for a name neither knows.
bool ShowGameScreen(std::string_view pageName);

// The coin store, reported as opened by the player's own choice (`initiative`) or because coins ran
// short.
void ShowCoinStore(bool initiative);

}  // namespace Bramble::UI
