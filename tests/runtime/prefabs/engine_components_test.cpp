/*
 * Writes JSON prefabs through the fixture, loads them with Prefabs::Load and checks the engine
 * components built from them. A successful load gives a const template, which the tests read
 * through GetComponent or pass to Instantiate to see how a copy behaves. A failed load gives null
 * and leaves its reasons in the log, so the error tests set up a LogCapture before loading. One
 * mistake anywhere in the tree rejects the whole prefab, but reading goes on after it, so a single
 * load can report many.
 */
#include "runtime/prefabs/prefabs.h"

#include "prefab_fixture.h"
#include "runtime/core/scene.h"
#include "runtime/input/box_collider_2d.h"
#include "runtime/log/debug.h"
#include "runtime/render/animation.h"
#include "runtime/render/camera.h"
#include "runtime/render/particle_system.h"
#include "runtime/render/sprite_mask.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/canvas_scaler.h"
#include "runtime/ui/event_trigger.h"
#include "runtime/ui/grid_layout_group.h"
#include "runtime/ui/image.h"
#include "runtime/ui/mask.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/scroll_rect.h"
#include "runtime/ui/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rt {
namespace {

using EngineComponents = testing::PrefabFixture;

TEST(ComponentRegistry, EveryEngineTypeIsRegisteredAndRegisteringAgainIsHarmless) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  // The second call must neither fail nor remove what the first one registered. The loop below
  // also looks into the shared registry, to which this test adds nothing itself.
  RegisterEngineComponents(registry);
  for (const char* type : {"SpriteRenderer", "SpriteMask", "Camera", "ParticleSystem", "Animation", "Animator",
                           "Canvas", "CanvasScaler", "Image", "Text", "Button", "CanvasGroup", "GridLayoutGroup",
                           "ScrollRect", "EventTrigger", "Mask", "RectMask2D", "BoxCollider2D"}) {
    EXPECT_TRUE(registry.Contains(type)) << type;
    EXPECT_TRUE(ComponentRegistry::Shared().Contains(type)) << type;
  }
}

TEST_F(EngineComponents, DrawingComponentsReadTheirFields) {
  // Values differ from one field to the next where possible, so that a field read from the wrong
  // key shows up. The automatic starts are switched off in the data, which leaves the clip to be
  // started by hand on the copy further down.
  Write("Effects/Common/effect_bomb.json", R"({
    "components": [
      {"type": "ParticleSystem", "duration": 0.5, "loop": false, "playOnAwake": false,
       "startLifetime": [0.2, 0.6], "startSpeed": 3, "startColor": [1, 0.5, 0, 1], "spread": 90,
       "emissionRate": 0, "bursts": [{"time": 0, "count": 20}], "maxParticles": 40, "seed": 5,
       "randomize": false, "sortingLayerName": "Effects", "sortingOrder": 10},
      {"type": "Animation", "defaultClip": "Show", "playAutomatically": false, "clips": [
        {"name": "Show", "length": 0.5, "wrapMode": "PingPong",
         "curves": [{"path": "", "property": "scale.x", "keys": [[0, 0], [0.5, 1]]}]}]},
      {"type": "SpriteMask", "isCustomRangeActive": true, "backSortingOrder": -1, "frontSortingOrder": 59,
       "alphaCutoff": 0.5},
      {"type": "Camera", "orthographicSize": 4.1, "depth": -1, "cullingMask": 33,
       "backgroundColor": "#000000FF", "viewport": [0, 0, 1, 0.5]}
    ]})");
  const GameObject* effect = Prefabs::Load("Effects/Common/effect_bomb");
  ASSERT_NE(effect, nullptr);
  const ParticleSystemDefinition& d = effect->GetComponent<ParticleSystem>()->definition();
  EXPECT_EQ(d.duration, 0.5f);
  EXPECT_FALSE(d.playOnAwake);
  EXPECT_EQ(d.startLifetime, (FloatRange{0.2f, 0.6f}));
  // A plain number stands for a range with equal ends, so 3 becomes 3 to 3, while the pair given
  // for startLifetime keeps its two ends.
  EXPECT_EQ(d.startSpeed, (FloatRange{3, 3}));
  EXPECT_EQ(d.startColor, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(d.bursts, (std::vector<ParticleBurst>{{0, 20}}));
  EXPECT_EQ(d.maxParticles, 40);
  EXPECT_EQ(d.seed, 5u);
  EXPECT_FALSE(d.randomize);
  EXPECT_EQ(d.sortingLayerName, "Effects");
  const Animation* animation = effect->GetComponent<Animation>();
  ASSERT_NE(animation->GetClip("Show"), nullptr);
  EXPECT_EQ(animation->GetClip("Show")->wrapMode, WrapMode::PingPong);
  // The property name "scale.x" is turned into an enum value at load time. The at() call throws if
  // the clip has lost its curves, where plain indexing would be undefined.
  EXPECT_EQ(animation->GetClip("Show")->curves.at(0).property, AnimatedProperty::ScaleX);
  EXPECT_FALSE(animation->playAutomatically);
  const SpriteMask* mask = effect->GetComponent<SpriteMask>();
  EXPECT_TRUE(mask->isCustomRangeActive);
  EXPECT_EQ(mask->frontSortingOrder, 59);
  const Camera* camera = effect->GetComponent<Camera>();
  EXPECT_EQ(camera->orthographicSize, 4.1f);
  // 33 is 32 + 1, so layers 0 and 5 are set.
  EXPECT_EQ(camera->cullingMask, 33u);
  EXPECT_EQ(camera->viewport, (Rect{0, 0, 1, 0.5f}));

  // The copy plays: the clip scales the copy, not the template.
  GameObject& copy = Instantiate(*effect);
  // Needs an explicit Play, because playAutomatically is false in the data and was copied along.
  copy.GetComponent<Animation>()->Play("Show");
  app_.Advance(0.25f);
  // The keys go from 0 at 0 s to 1 at 0.5 s, so the scale is about 0.5 halfway through. On a
  // straight line between them it grows by 2 per second, which makes the tolerance of 0.02 worth
  // 0.01 s of timing.
  EXPECT_NEAR(copy.transform().localScale().x, 0.5f, 0.02f);
  EXPECT_EQ(effect->transform().localScale().x, 1);
}

TEST_F(EngineComponents, AnimationAndParticleDataErrors) {
  // Puts many faults into one file to show that none hides another: the first clip has no name, a
  // negative length and an unknown wrap mode, and its curves are still read. The key [1] lacks its
  // value, and the pair [1, 0], [0.5, 1] goes back in time.
  Write("Effects/Common/bad.json", R"({"components": [
      {"type": "Animation", "defaultClip": "Hide", "clips": [
        {"length": -1, "wrapMode": "Forever",
         "curves": [{"property": "colour", "keys": [[0, 0], [1]]}, {"path": "x", "keys": [[1, 0], [0.5, 1]]}]}]},
      {"type": "ParticleSystem", "startSize": [2, 1], "startSpeed": [1, "fast"], "bursts": [{"count": 1.5}]},
      {"type": "Animator", "bools": {"onfalling": 0}}
    ]})");
  LogCapture log;
  EXPECT_EQ(Prefabs::Load("Effects/Common/bad"), nullptr);
  std::vector<std::string> lines;
  // Keeps the text alone, so the comparison below covers wording, number and order of the messages
  // but not their log level.
  for (const LogLine& line : log.Lines()) lines.push_back(line.text);
  // Shared start of the messages: prefab path, then the place in the JSON, with indexes counted
  // from zero. Adding "[1].startSpeed[1]" points at the second value of startSpeed in the second
  // component.
  const std::string at = "Effects/Common/bad: components";
  // The order is part of the check and does not simply follow the file: startSpeed is reported
  // before startSize, which is written first. The default clip comes after the errors of the
  // clips, since its name is looked up among them. An integer 0 is not accepted as false, nor 1.5
  // as a count.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       at + "[0].clips[0].name: missing field",
                       at + "[0].clips[0].length: expected a non-negative number",
                       at + "[0].clips[0].wrapMode: expected one of \"Once\", \"Loop\", \"PingPong\", \"ClampForever\"",
                       at + "[0].clips[0].curves[0].property: expected one of \"position.x\", \"position.y\", "
                            "\"position.z\", \"scale.x\", \"scale.y\", \"scale.z\", \"rotation\", \"alpha\"",
                       at + "[0].clips[0].curves[0].keys[1]: expected [time, value]",
                       at + "[0].clips[0].curves[1].property: missing field",
                       at + "[0].clips[0].curves[1].keys[1]: key times must not decrease",
                       at + "[0].defaultClip: no clip named \"Hide\"",
                       at + "[1].startSpeed[1]: expected a number",
                       at + "[1].startSize: min is above max",
                       at + "[1].bursts[0].count: expected an integer",
                       at + "[2].bools.onfalling: expected a boolean",
                   }));
}

TEST_F(EngineComponents, UiTemplateBuildsItsRectsAndLinks) {
  // The key "type_" on the Image is wrong on purpose and makes the first load fail; the second
  // half of the test swaps it for valid fields. Link paths start at the object that holds the
  // component: "Icon" is a child of Close, and "Viewport/Content" is looked up below List.
  Write("UI/Page/ShopPage.json", R"({
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 10, "sortingOrder": 2},
                   {"type": "CanvasScaler", "referenceResolution": [480, 800], "matchWidthOrHeight": 1},
                   {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [
      {"name": "Close", "rect": {"pivot": [1, 1], "sizeDelta": [80, 40], "anchoredPosition": [-10, -10],
                                 "anchorMin": [1, 1], "anchorMax": [1, 1]},
       "components": [{"type": "Button", "interactable": false, "targetGraphic": "Icon"}, {"type": "EventTrigger"}],
       "children": [{"name": "Icon", "rect": {},
                     "components": [{"type": "Image", "type_": 1}]}]},
      {"name": "List", "rect": {"sizeDelta": [400, 600]},
       "components": [{"type": "ScrollRect", "horizontal": false, "movementType": "Clamped",
                       "content": "Viewport/Content", "viewport": "Viewport"},
                      {"type": "GridLayoutGroup", "cellSize": [90, 90], "constraint": "FixedColumnCount",
                       "constraintCount": 4, "padding": {"left": 5, "top": 2}, "childAlignment": "UpperCenter"}],
       "children": [{"name": "Viewport", "rect": {}, "components": [{"type": "Mask", "showMaskGraphic": false},
                                                                    {"type": "RectMask2D"}],
                     "children": [{"name": "Content", "rect": {"pivot": [0.5, 1]}}]},
                    {"name": "Title", "components": [{"type": "Text", "text": "Shop", "fontSize": 30,
                                                      "alignment": "MiddleCenter", "color": "#FFFFFFFF"}]}]}
    ]})");
  LogCapture log;
  EXPECT_EQ(Prefabs::Load("UI/Page/ShopPage"), nullptr) << "Image has no field type_";
  // The message gives the full route through the children, so a fault two levels down can be
  // found. This one field is enough to reject the page.
  EXPECT_TRUE(log.Contains("UI/Page/ShopPage: children[0].children[0].components[0].type_: unknown field"));

  // Builds the second page from the first file on disk, so the two differ in the replaced field
  // alone. It gets a name of its own, which keeps this load apart from the failed one.
  Write("UI/Page/ShopPage2.json", [&] {
    std::ifstream in(dir_ / "UI/Page/ShopPage.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 10 is the length of the text "type_": 1 with its quotes and space, and must change
    // together with it. If the text is not found, replace throws std::out_of_range instead of
    // writing an unchanged page.
    text.replace(text.find("\"type_\": 1"), 10, "\"fillAmount\": 2, \"imageType\": \"Filled\"");
    return text;
  }());
  const GameObject* page = Prefabs::Load("UI/Page/ShopPage2");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetComponent<Canvas>()->renderMode, RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(page->GetComponent<CanvasGroup>()->alpha, 0.5f);
  const RectTransform* close = page->Find("Close")->GetComponent<RectTransform>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->pivot(), (Vec2{1, 1}));
  EXPECT_EQ(close->sizeDelta(), (Vec2{80, 40}));
  EXPECT_EQ(close->anchoredPosition(), (Vec2{-10, -10}));
  const Image* icon = page->Find("Close/Icon")->GetComponent<Image>();
  // The JSON key is imageType because "type" already names the component; it fills the member
  // called type.
  EXPECT_EQ(icon->type, ImageType::Filled);
  EXPECT_EQ(icon->fillAmount(), 1) << "clamped by the image";
  const GridLayoutGroup* grid = page->Find("List")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->constraintCount, 4);
  EXPECT_EQ(grid->padding.left, 5);
  EXPECT_EQ(page->Find("List/Title")->GetComponent<Text>()->text, "Shop");
  EXPECT_FALSE(page->Find("List/Viewport")->GetComponent<Mask>()->showMaskGraphic);

  // Links follow the copy: they point into the instantiated tree, not back into the template.
  GameObject& copy = Instantiate(*page);
  Button* button = copy.Find("Close")->GetComponent<Button>();
  EXPECT_FALSE(button->interactable);
  // The template's own Icon is a different object, so a link copied as a bare pointer would fail
  // here.
  EXPECT_EQ(button->targetGraphic(), copy.Find("Close/Icon")->GetComponent<Image>());
  ScrollRect* scroll = copy.Find("List")->GetComponent<ScrollRect>();
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->movementType, MovementType::Clamped);
  // The same holds for links that reach more than one level down: both have to land on rects of
  // the copied List.
  EXPECT_EQ(scroll->content(), copy.Find("List/Viewport/Content")->GetComponent<RectTransform>());
  EXPECT_EQ(scroll->viewport(), copy.Find("List/Viewport")->GetComponent<RectTransform>());
}

TEST_F(EngineComponents, LinksToMissingTargetsAndMisplacedRectsAreErrors) {
  // One fault per component: a link to an object that does not exist, a link to one that exists
  // but has no rect and so no RectTransform, and a RectTransform listed as a component.
  Write("UI/Page/Broken.json", R"({"components": [
      {"type": "Button", "targetGraphic": "Nowhere"},
      {"type": "ScrollRect", "content": "Plain"},
      {"type": "RectTransform", "pivot": [0, 0]}],
    "children": [{"name": "Plain"}]})");
  LogCapture log;
  EXPECT_EQ(Prefabs::Load("UI/Page/Broken"), nullptr);
  std::vector<std::string> lines;
  for (const LogLine& line : log.Lines()) lines.push_back(line.text);
  // The misplaced RectTransform is reported first although it stands last in the file. Links are
  // checked after the components have been read, which they need, as a target may sit in a child
  // that comes later in the JSON.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "UI/Page/Broken: components[2].type: a RectTransform is given by the object's \"rect\" block",
                       "UI/Page/Broken: components[0].targetGraphic: no Graphic at \"Nowhere\"",
                       "UI/Page/Broken: components[1].content: no RectTransform at \"Plain\"",
                   }));
}

}  // namespace
}  // namespace rt
