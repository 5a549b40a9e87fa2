// How a page sits in the UI: the layer its view goes under, whether it joins the page stack, and the
// collider kind it records. The values are fixed: page constructors and logs use them.
#pragma once

#include <string_view>

namespace Bramble::UI {

// The layer of the UI root a page's view is placed under.
enum class UIType {
  Normal = 0,  // "NormalRoot"
  Fixed = 1,   // "FixedRoot"
  PopUp = 2,   // "PopupRoot": drawn above every Normal page
  None = 3,    // not moved: stays where it was created
};

// Whether a page joins the page stack, and what showing it does to the others.
enum class UIMode {
  DoNothing = 0,   // never enters the stack
  HideOther = 1,   // enters the stack; showing it hides every other page in it
  NeedBack = 2,    // enters the stack; hides nothing
  NoNeedBack = 3,  // never enters the stack
};

// Recorded on the page and printed; each template carries its own backdrop.
enum class UICollider {
  None = 0,
  Normal = 1,
  WithBg = 2,
};

// The member names, as ToString prints them.
std::string_view Name(UIType type);
std::string_view Name(UIMode mode);
std::string_view Name(UICollider collider);

}  // namespace Bramble::UI
