/*
 * Gives the values of the page enums their printable names; the switches have no default, so a
 * compiler can point out a member added without a name.
 */
#include "ui/framework/ui_types.h"

namespace Bramble::UI {

std::string_view Name(UIType type) {
  switch (type) {
    case UIType::Normal:
      return "Normal";
    case UIType::Fixed:
      return "Fixed";
    case UIType::PopUp:
      return "PopUp";
    case UIType::None:
      return "None";
  }
  // Only a value cast from outside the enum gets here.
  return "?";
}

std::string_view Name(UIMode mode) {
  switch (mode) {
    case UIMode::DoNothing:
      return "DoNothing";
    case UIMode::HideOther:
      return "HideOther";
    case UIMode::NeedBack:
      return "NeedBack";
    case UIMode::NoNeedBack:
      return "NoNeedBack";
  }
  return "?";
}

std::string_view Name(UICollider collider) {
  switch (collider) {
    case UICollider::None:
      return "None";
    case UICollider::Normal:
      return "Normal";
    case UICollider::WithBg:
      return "WithBg";
  }
  return "?";
}

}  // namespace Bramble::UI
