// Pages on a headless run: a resource root of the test's own with page templates under "UI/Page/",
// a clean hub and page registry before and after every test, and small pages that count what the
// framework does to them.
#pragma once

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"
#include "runtime/ui/button.h"
#include "support/temp_dir.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/game_page.h"
#include "support/fresh_world.h"
#include "ui/framework/brui_root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace page_test {

using namespace Bramble::UI;

// Counts the framework's calls; the template's "Button" child counts its clicks.
template <typename Derived, typename Base = BRUIPage>
class CountingPage : public PageOf<Derived, Base> {
 public:
  int loads = 0;
  int actives = 0;
  int refreshes = 0;
  int hides = 0;
  int clicks = 0;

  void Awake(rt::GameObject& view) override {
    ++loads;
    if (rt::GameObject* button = view.Find("Button")) {
      button->GetComponent<rt::Button>()->onClick.AddListener([this] { ++clicks; });
    }
  }
  void Active() override {
    ++actives;
    Base::Active();
  }
  void Refresh() override { ++refreshes; }
  void Hide() override {
    ++hides;
    Base::Hide();
  }

 protected:
  using PageOf<Derived, Base>::PageOf;
};

// The catalogue's kinds of page: the level map and the HUD (stack pages that hide the others), a
// result dialog outside the stack, a toast on the popup layer, and a stack page that hides nothing.
class MapPage : public CountingPage<MapPage> {
 public:
  MapPage() : CountingPage(UIType::Normal, UIMode::HideOther, UICollider::None) {}
};
class PlayPage : public CountingPage<PlayPage> {
 public:
  PlayPage() : CountingPage(UIType::Normal, UIMode::HideOther, UICollider::None) {}
};
class WinPage : public CountingPage<WinPage, GamePage> {
 public:
  WinPage() : CountingPage(UIType::Normal, UIMode::DoNothing, UICollider::None) {}
};
class ToastPage : public CountingPage<ToastPage> {
 public:
  ToastPage() : CountingPage(UIType::PopUp, UIMode::HideOther, UICollider::None) {}
};
class BackPage : public CountingPage<BackPage> {
 public:
  BackPage() : CountingPage(UIType::Normal, UIMode::NeedBack, UICollider::WithBg) {}
};
// Any type and mode, shown by name and instance.
class ProbePage : public CountingPage<ProbePage> {
 public:
  ProbePage(UIType type, UIMode mode) : CountingPage(type, mode, UICollider::Normal) {}
};

// A page template: a 300 × 400 panel placed off-centre and scaled, fading as a whole, with a centred
// 200 × 200 button.
constexpr std::string_view kPanel = R"({
  "rect": {"anchoredPosition": [10, -20], "sizeDelta": [300, 400]}, "scale": [0.5, 0.5],
  "components": [{"type": "CanvasGroup"}],
  "children": [
    {"name": "Button", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"}]}
  ]
})";
// The same panel at the centre, unscaled, so that its button sits under the screen's centre.
constexpr std::string_view kCentred = R"({
  "rect": {"sizeDelta": [300, 400]},
  "children": [
    {"name": "Button", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"}, {"type": "Button"}]}
  ]
})";

class PageTest : public ::testing::Test {
 protected:
  PageTest() {
    rt::Resources::SetRoot(dir_ / "resources");
    ResetShell();
    BRUIRoot::Create();
    for (const char* name : {"MapPage", "PlayPage", "WinPage", "ToastPage", "BackPage", "ProbePage"}) {
      WritePage(name, kPanel);
    }
  }
  ~PageTest() override {
    ResetShell();
    rt::Resources::SetRoot({});
  }

  static void ResetShell() {
    BRUIPage::ResetRegistry();
  }

  // Writes the template "UI/Page/<name>".
  void WritePage(std::string_view name, std::string_view json) const {
    const std::filesystem::path file = dir_ / "resources" / "UI" / "Page" / (std::string(name) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << json;
  }

  const rt::LogCapture& log() const { return *game_.Log(); }

  static std::vector<BRUIPage*> Stack() { return BRUIPage::currentPageNodes(); }

  rt::testing::TempDir dir_;
  tessera::test::FreshWorldOf<rt::HeadlessApp> game_;
};

}  // namespace page_test
