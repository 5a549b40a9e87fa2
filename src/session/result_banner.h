// The result of a decided game, shown in a simple way while the win and loss pages do not exist:
// a dimmed full-screen panel on the UI root's popup layer with one centred label. A tap anywhere on
// it closes it and goes on.
#pragma once

#include <functional>
#include <string_view>

namespace rt {
class GameObject;
}

namespace Tessera {

struct ResultBanner {
  static constexpr std::string_view OBJECT_NAME = "ResultBanner";

  // Shows `text` (replacing a panel that shows); a tap closes the panel, then runs `onTap`.
  static void Show(std::string_view text, std::function<void()> onTap);
  // The panel that shows, or null.
  static rt::GameObject* Find();
};

}  // namespace Tessera
