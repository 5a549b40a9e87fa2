// A text label. The drawing backend lays the characters out inside the rect; headless runs keep the
// data (tests read the text). Labels do not catch the pointer unless asked (raycastTarget).
#pragma once

#include "runtime/ui/graphic.h"
#include "runtime/ui/text_anchor.h"

#include <string>

namespace rt {

class Text : public ComponentOf<Text, Graphic> {
 public:
  Text();

  std::string text;
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::string font;  // font resource path; empty: the game's default font
};

}  // namespace rt
