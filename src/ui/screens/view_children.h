// Finding the children a page's code drives below its view. A template that lacks one is a content
// error: it is logged with the page's name and the path, and the page goes on without that child.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/game_object.h"
#include "runtime/core/object.h"
#include "runtime/log/debug.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace Bramble::UI {

// The object at `path` below `view` ("ScoreBoard/LevelNum"), or null after an error line.
inline rt::GameObject* FindChild(const rt::GameObject& view, std::string_view path, std::string_view page) {
  rt::GameObject* child = view.Find(path);
  if (child == nullptr) rt::Debug::LogErrorf("[UI] {}: the template has no \"{}\"", page, path);
  return child;
}

// The component T of the object at `path`, or null after an error line.
template <typename T>
T* FindChildComponent(const rt::GameObject& view, std::string_view path, std::string_view page) {
  rt::GameObject* child = FindChild(view, path, page);
  if (child == nullptr) return nullptr;
  T* component = child->GetComponent<T>();
  if (component == nullptr) rt::Debug::LogErrorf("[UI] {}: \"{}\" lacks a component it needs", page, path);
  return component;
}

// Wires the button at `path` to `onClick` (an error line when there is none); returns the button.
template <typename F>
rt::Button* WireButton(const rt::GameObject& view, std::string_view path, std::string_view page, F onClick) {
  rt::Button* button = FindChildComponent<rt::Button>(view, path, page);
  if (button != nullptr) button->onClick.AddListener(std::move(onClick));
  return button;
}

// Sets the text of a label that may be gone.
inline void SetText(const rt::Ref<rt::Text>& label, std::string text) {
  if (rt::Text* live = label.Get()) live->text = std::move(text);
}

// Shows or hides an object that may be gone.
inline void SetObjectActive(const rt::Ref<rt::GameObject>& object, bool active) {
  if (rt::GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace Bramble::UI
