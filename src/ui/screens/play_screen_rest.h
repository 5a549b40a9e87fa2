// Waiting for the play screen to come to rest before a page goes up over it: a lost level's offer
// must not cover the last collected pieces on their way to the HUD.
#pragma once

#include <functional>

namespace rt {
class GameObject;
}

namespace Bramble::UI {

// No collected piece is on its way to its goal slot.
bool PlayScreenAtRest();

// Calls `then` once the play screen is at rest (at once when it is), looking every tenth of a second
// for at most `mostWait` seconds. The wait is tied to `link`: nothing is called once it is gone.
void WhenPlayScreenRests(rt::GameObject& link, float mostWait, std::function<void()> then);

}  // namespace Bramble::UI
