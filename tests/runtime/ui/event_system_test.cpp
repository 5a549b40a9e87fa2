/*
 * Feeds pointer input into small UI scenes and checks which button, trigger or scroll list reacts.
 * Most scenes come from UiScene, whose Screen() turns an offset from the canvas centre into screen
 * pixels, and whose Tap and Drag play whole gestures. Input fed by hand takes effect when a frame
 * is stepped, so those tests call StepFrames before they look at the result. The tests go from
 * picking the topmost element, through clicks and drags, to canvases seen by a camera. Those last
 * ones build their scene by hand on a 480 by 800 screen.
 */
#include "runtime/ui/event_system.h"

#include "runtime/render/camera.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/event_trigger.h"
#include "runtime/ui/mask.h"
#include "runtime/ui/scroll_rect.h"
#include "runtime/ui/text.h"
#include "runtime/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

using testing::UiScene;

TEST(EventSystem, TheTopmostOfTwoOverlappingButtonsGetsTheClick) {
  UiScene ui;
  int under = 0;
  int over = 0;
  UiScene::AddButton(ui.root, "under", {0, 0}, {100, 100}, under);
  Button& top = UiScene::AddButton(ui.root, "over", {50, 0}, {100, 100}, over);

  // The lower button spans x -50 to 50 and the upper one 0 to 100, so 25 lies on both and -25 on
  // the lower one alone.
  ui.Tap(UiScene::Screen({25, 0}));  // where both are
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  ui.Tap(UiScene::Screen({-25, 0}));  // only the lower one
  EXPECT_EQ(under, 1);

  top.gameObject().SetAsFirstSibling();  // now drawn first, so beneath
  ui.Tap(UiScene::Screen({25, 0}));
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);
}

TEST(EventSystem, CanvasesStackBySortingOrderBeforeHierarchy) {
  UiScene ui;
  // Created after the scene's own canvas root, which puts it later in the hierarchy. That decides
  // the order as long as both sorting orders are equal.
  GameObject& popup = ui.app.scene().CreateObject("Popup");
  Canvas& popupCanvas = popup.AddComponent<Canvas>();
  int onMain = 0;
  int onPopup = 0;
  UiScene::AddButton(ui.root, "main", {0, 0}, {100, 100}, onMain);
  UiScene::AddButton(popup, "popup", {0, 0}, {100, 100}, onPopup);

  ui.Tap(UiScene::Screen({}));
  EXPECT_EQ(onPopup, 1) << "same sorting order: the later root is on top";
  popupCanvas.sortingOrder = -1;
  ui.Tap(UiScene::Screen({}));
  EXPECT_EQ(onMain, 1) << "a lower sorting order draws beneath";
}

TEST(EventSystem, CanvasGroupsGateRaycastsAndInteraction) {
  struct Case {
    const char* name;
    // blocksRaycasts decides whether the pointer can hit the button at all, interactable whether a
    // hit leads to a click. A button that is hit but not interactable still keeps the tap from
    // what lies beneath it.
    bool blocksRaycasts;
    bool interactable;
    bool ignoreParentsBelow;  // a second group, on the button itself, that ignores the first
    int expectTop;
    int expectBeneath;
  };
  const Case cases[] = {
      {"plain group", true, true, false, 1, 0},
      {"lets raycasts through to the button beneath", false, true, false, 0, 1},
      {"not interactable: catches the pointer and nothing clicks", true, false, false, 0, 0},
      {"a group ignoring its parents restores its subtree", false, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene ui;
    int beneath = 0;
    int top = 0;
    UiScene::AddButton(ui.root, "beneath", {0, 0}, {200, 200}, beneath);
    GameObject& dialog = UiScene::AddImage(ui.root, "dialog", {0, 0}, {150, 150});
    // Keeps the dialog's own image out of the raycast, so the outcome depends on the button inside
    // the group.
    dialog.GetComponent<Image>()->raycastTarget = false;
    CanvasGroup& group = dialog.AddComponent<CanvasGroup>();
    group.blocksRaycasts = c.blocksRaycasts;
    group.interactable = c.interactable;
    Button& button = UiScene::AddButton(dialog, "ok", {0, 0}, {100, 100}, top);
    if (c.ignoreParentsBelow) button.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;

    ui.Tap(UiScene::Screen({}));
    EXPECT_EQ(top, c.expectTop);
    EXPECT_EQ(beneath, c.expectBeneath);
    // Blocking raycasts has no part in this: the button that lets the pointer through still counts
    // as interactable.
    EXPECT_EQ(button.IsInteractable(), c.interactable || c.ignoreParentsBelow);
  }
}

TEST(EventSystem, InactiveAndDisabledElementsAreNotHit) {
  UiScene ui;
  int beneath = 0;
  int top = 0;
  UiScene::AddButton(ui.root, "beneath", {0, 0}, {100, 100}, beneath);
  Button& button = UiScene::AddButton(ui.root, "top", {0, 0}, {100, 100}, top);

  button.gameObject().SetActive(false);
  ui.Tap(UiScene::Screen({}));
  button.gameObject().SetActive(true);
  // The object is active again, but its image is what the raycast hits. With the image disabled
  // the tap falls through, which makes two taps for the button beneath.
  button.gameObject().GetComponent<Image>()->SetEnabled(false);
  ui.Tap(UiScene::Screen({}));
  EXPECT_EQ(top, 0);
  EXPECT_EQ(beneath, 2);
}

TEST(EventSystem, ClickNeedsPressAndReleaseOnTheSameButton) {
  UiScene ui;
  int a = 0;
  int b = 0;
  UiScene::AddButton(ui.root, "a", {-100, 0}, {80, 80}, a);
  UiScene::AddButton(ui.root, "b", {100, 0}, {80, 80}, b);
  // Press on a, release on b: no drag handler, so the press stays with a, which the pointer left.
  ui.Drag(UiScene::Screen({-100, 0}), UiScene::Screen({100, 0}), 3);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // A wobble inside the button still clicks.
  ui.Drag(UiScene::Screen({-100, 0}), UiScene::Screen({-80, 10}), 2);
  // The wobble covers about 22 units, more than the 10 that begin a drag in a scroll list. It
  // still clicks, because nothing here handles drags and the pointer ends within the button, which
  // spans x -140 to -60.
  EXPECT_EQ(a, 1);
}

TEST(EventSystem, PressAndReleaseQueuedInOneFrameClickOnce) {
  UiScene ui;
  int clicks = 0;
  UiScene::AddButton(ui.root, "b", {0, 0}, {100, 100}, clicks);
  const Vec2 p = UiScene::Screen({});
  // Two complete taps are queued before a frame runs. A frame takes one press with its release and
  // leaves the rest for the next, so neither tap is lost or merged.
  ui.input.FeedPointerDown(p);
  ui.input.FeedPointerUp(p);
  ui.input.FeedPointerDown(p);
  ui.input.FeedPointerUp(p);
  ui.app.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  ui.app.StepFrames(1);
  EXPECT_EQ(clicks, 2) << "the second tap comes a frame later";
}

TEST(EventSystem, DragOnAButtonInsideAScrollListScrollsWithoutClicking) {
  UiScene ui;
  GameObject& list = UiScene::AddImage(ui.root, "list", {0, 0}, {300, 300});
  ScrollRect& scroll = list.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // Without inertia the content stops where the pointer lets go, so its position can be predicted
  // exactly.
  scroll.inertia = false;
  list.AddComponent<RectMask2D>();
  GameObject& content = list.AddChild("Content");
  RectTransform& contentRect = RectTransform::Require(content);
  // Taller than the 300 unit list, which leaves room to scroll. With pivot and anchors at the top
  // edge, y 0 is the unscrolled state and a positive y moves the content up.
  contentRect.SetSizeDelta({300, 1000});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  scroll.SetContent(&contentRect);
  int clicks = 0;
  // 150 below the content's top, which is 150 above the list's centre.
  Button& entry = UiScene::AddButton(content, "entry", {0, -150}, {200, 100}, clicks);
  entry.gameObject().GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});  // centred in the list
  std::vector<std::string> triggerEvents;
  // Child 0 is the entry itself, so trigger and button sit on the same object and both see its
  // pointer events.
  EventTrigger& trigger = content.GetChild(0).AddComponent<EventTrigger>();
  trigger.AddListener(PointerEventType::Click,
                      [&](const PointerEventData&) { triggerEvents.push_back("click"); });
  ui.app.StepFrames(1);

  ui.Drag(UiScene::Screen({0, 0}), UiScene::Screen({0, 60}), 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(triggerEvents.empty()) << "a trigger with only a click callback leaves the drag to the list";
  // The drag began after 10 units; from there the content follows the pointer.
  EXPECT_NEAR(contentRect.anchoredPosition().y, 50, 0.01f);
  EXPECT_FALSE(ui.app.Get<EventSystem>().pointer().dragging);

  // The entry's centre is now at y 50 and its height is 100, so it spans 0 to 100 and the tap at
  // 20 hits it.
  ui.Tap(UiScene::Screen({0, 20}));
  EXPECT_EQ(clicks, 1) << "the entry moved up by 50";
  EXPECT_EQ(triggerEvents.size(), 1u);

  // Scrolled out of the list's viewport, the entry can no longer be clicked through the mask.
  contentRect.SetAnchoredPosition({0, 300});
  ui.app.StepFrames(1);
  // The tap is aimed at the entry's new place, but the list ends at y 150. The mask has to reject
  // the hit, so the count stays at 1.
  ui.Tap(UiScene::Screen({0, 300}));
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, DragEventsReachTheDragHandlerInOrder) {
  UiScene ui;
  GameObject& pad = UiScene::AddImage(ui.root, "pad", {0, 0}, {400, 400});
  std::vector<std::string> events;
  float dragged = 0;
  EventTrigger& trigger = pad.AddComponent<EventTrigger>();
  // The name is captured by value because the parameter is gone once record returns; the string
  // literal it points to lives on.
  const auto record = [&](PointerEventType type, const char* name) {
    trigger.AddListener(type, [&events, name](const PointerEventData&) { events.push_back(name); });
  };
  record(PointerEventType::Down, "down");
  record(PointerEventType::Up, "up");
  record(PointerEventType::Click, "click");
  record(PointerEventType::BeginDrag, "begin");
  record(PointerEventType::EndDrag, "end");
  // Adds up the movement instead of recording a name, since several drag events arrive in one
  // gesture. Four steps of 10 must give the full 40.
  trigger.AddListener(PointerEventType::Drag, [&](const PointerEventData& data) { dragged += data.delta.x; });

  ui.Drag(UiScene::Screen({0, 0}), UiScene::Screen({40, 0}), 4);
  // Press and drag on one object: the press stays with it, yet a drag is no click.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "begin", "up", "end"}));
  EXPECT_FLOAT_EQ(dragged, 40) << "the frame that passes the threshold sends its own step";
}

TEST(EventSystem, DragThresholdIsInReferencePixels) {
  UiScene ui;
  // Twice the usual size in both directions, so one reference pixel covers two screen pixels and
  // the threshold of 10 becomes 20 on the screen.
  ui.input.SetScreenSize(960, 1600);  // canvas scale 2
  GameObject& pad = UiScene::AddImage(ui.root, "pad", {0, 0}, {400, 400});
  bool began = false;
  pad.AddComponent<EventTrigger>().AddListener(PointerEventType::BeginDrag,
                                               [&](const PointerEventData&) { began = true; });
  ui.app.StepFrames(1);
  const Vec2 centre{480, 800};
  ui.Drag(centre, centre + Vec2{15, 0}, 1);
  EXPECT_FALSE(began) << "15 screen pixels are 7.5 reference pixels";
  // 21 screen pixels are 10.5 reference pixels, just past the threshold.
  ui.Drag(centre, centre + Vec2{21, 0}, 1);
  EXPECT_TRUE(began);
}

TEST(EventSystem, PointerOverUiOnlyOnRaycastTargets) {
  UiScene ui;
  UiScene::AddImage(ui.root, "panel", {0, 0}, {100, 100});
  GameObject& label = ui.root.AddChild("label");
  label.AddComponent<Text>().text = "Level 3";
  // Moved clear of the panel, which ends at y 50, so that the text is the one thing under the
  // second point. It is drawn there but does not count as UI under the pointer.
  label.GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
  const EventSystem& events = ui.app.Get<EventSystem>();
  struct Case {
    Vec2 fromCentre;
    bool over;
  };
  for (const Case c : {Case{{0, 0}, true}, Case{{0, 200}, false}, Case{{200, 0}, false}}) {
    ui.input.FeedPointerMove(UiScene::Screen(c.fromCentre));
    // The answer belongs to the last frame that ran, so a fed move shows only after a step.
    ui.app.StepFrames(1);
    EXPECT_EQ(events.IsPointerOverGameObject(), c.over) << c.fromCentre.x << "," << c.fromCentre.y;
  }
}

TEST(EventSystem, AClickHandlerMayDestroyItsButtonAtOnce) {
  UiScene ui;
  int clicks = 0;
  Button& button = UiScene::AddButton(ui.root, "close", {0, 0}, {100, 100}, clicks);
  // Runs after the counting listener that AddButton installed. The event is still being sent when
  // its owner disappears, so sending must stop here: a total of 1 means the count went up once and
  // the 10 was not added.
  button.onClick.AddListener([&button] { DestroyImmediate(&button.gameObject()); });
  button.onClick.AddListener([&clicks] { clicks += 10; });  // its owner is gone: not called
  ui.Tap(UiScene::Screen({}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui.root.childCount(), 0u);
}

TEST(EventSystem, CameraCanvasHitsAndConvertsThroughItsCamera) {
  App app;
  GameObject& cameraObject = app.scene().CreateObject("UICamera");
  cameraObject.transform().SetLocalPosition({10, 20, -100});
  Camera& camera = cameraObject.AddComponent<Camera>();
  // The size is half of the visible height, so 100 pixels make one world unit. With the camera at
  // x 10, a button 100 canvas units right of the centre lies at world x 11.
  camera.orthographicSize = 4;  // 800 pixels show 8 world units
  GameObject& root = app.scene().CreateObject("UIRoot");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  root.AddComponent<CanvasScaler>();
  int clicks = 0;
  Button& button = UiScene::AddButton(root, "b", {100, 0}, {100, 100}, clicks);
  app.StepFrames(1);

  EXPECT_NEAR(button.transform().position().x, 11, 1e-4f) << "100 canvas units are one world unit";
  EXPECT_NEAR(button.transform().position().y, 20, 1e-4f);
  EXPECT_FLOAT_EQ(root.transform().position().z, 0) << "planeDistance in front of the camera";

  Input& input = app.Get<Input>();
  // The screen centre is x 240, and 100 pixels to the right of it is the button.
  input.FeedPointerDown({340, 400});
  input.FeedPointerUp({340, 400});
  app.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(app.Get<EventSystem>().pointer().pressEventCamera.Get(), &camera);
  // The way back: world x 11 is one unit right of the camera, which is 100 pixels right of the
  // centre.
  EXPECT_NEAR(canvas.WorldToScreenPoint({11, 20}).x, 340, 1e-3f);
}

TEST(EventSystem, ACanvasHoldsStillInFrontOfTheCameraItCarries) {
  App app;
  GameObject& root = app.scene().CreateObject("UIRoot");
  root.transform().SetLocalPosition({3, 4, 0});
  // The camera is a child of the canvas it shows. A canvas that moved itself in front of the
  // camera would take the camera along, and the two could drift further with each frame.
  GameObject& cameraObject = root.AddChild("UICamera");
  cameraObject.transform().SetLocalPosition({0, 0, -100});
  Camera& camera = cameraObject.AddComponent<Camera>();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  root.AddComponent<CanvasScaler>();
  int clicks = 0;
  UiScene::AddButton(root, "b", {0, 0}, {100, 100}, clicks);
  // Several frames, so that even a small drift would add up and break the exact comparisons below.
  app.StepFrames(5);

  EXPECT_EQ(root.transform().position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(camera.transform().position(), (Vec3{3, 4, -100}));
  Input& input = app.Get<Input>();
  input.FeedPointerDown({240, 400});
  input.FeedPointerUp({240, 400});
  app.StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rt
