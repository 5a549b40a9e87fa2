// Template fields of the UI components. Field names are the components' own member names.
#include "runtime/prefabs/engine_readers.h"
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

namespace rt {

namespace {

// The fields Image and Text have in common; both readers call this first, so a field added here
// becomes available to both.
void ReadGraphic(Graphic& graphic, FieldReader& in) {
  in.Read("color", graphic.color);
  in.Read("raycastTarget", graphic.raycastTarget);
}

// The key is a parameter because the same nine names serve "alignment" on a Text and
// "childAlignment" on a grid. Any other name is recorded as an error and leaves the component's
// default in place.
void ReadAlignment(FieldReader& in, std::string_view key, TextAnchor& out) {
  in.ReadEnum(key, out,
              {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
}

void ReadImage(Image& image, FieldReader& in) {
  ReadGraphic(image, in);
  in.Read("sprite", image.sprite);
  // "type" names the component in a template, so the image's own type goes by another name.
  in.ReadEnum("imageType", image.type, {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
  in.ReadEnum("fillMethod", image.fillMethod,
              {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
               {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
               {"Radial360", FillMethod::Radial360}});
  in.Read("fillOrigin", image.fillOrigin);
  in.Read("fillClockwise", image.fillClockwise);
  in.Read("preserveAspect", image.preserveAspect);
  // The 1 is a placeholder that never reaches the image: the setter runs only after a successful
  // read, so an absent or malformed "fillAmount" leaves the component's own amount alone.
  float fill = 1;
  if (in.Read("fillAmount", fill)) image.SetFillAmount(fill);
}

void ReadGrid(GridLayoutGroup& grid, FieldReader& in) {
  in.Read("cellSize", grid.cellSize);
  in.Read("spacing", grid.spacing);
  // The nested object gets its own reader, so a misspelled side is reported as an unknown field of
  // the padding. {"left": 8} sets the left side and leaves the other three at their defaults.
  in.ReadObject("padding", [&grid](FieldReader& padding) {
    padding.Read("left", grid.padding.left);
    padding.Read("right", grid.padding.right);
    padding.Read("top", grid.padding.top);
    padding.Read("bottom", grid.padding.bottom);
  });
  in.ReadEnum("startCorner", grid.startCorner,
              {{"UpperLeft", GridCorner::UpperLeft}, {"UpperRight", GridCorner::UpperRight},
               {"LowerLeft", GridCorner::LowerLeft}, {"LowerRight", GridCorner::LowerRight}});
  in.ReadEnum("startAxis", grid.startAxis, {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  ReadAlignment(in, "childAlignment", grid.childAlignment);
  in.ReadEnum("constraint", grid.constraint,
              {{"Flexible", GridConstraint::Flexible}, {"FixedColumnCount", GridConstraint::FixedColumnCount},
               {"FixedRowCount", GridConstraint::FixedRowCount}});
  // Read whatever the constraint is, so a count given alongside "Flexible" is not reported as an
  // unknown field.
  in.Read("constraintCount", grid.constraintCount);
}

}  // namespace

// The setters run in the order written here, not in the order of the JSON keys. All five reads
// share one variable, which is why each setter depends on its own read succeeding: otherwise an
// absent "pivot" would be given the value left over from "anchorMax".
void ReadRectBlock(GameObject& object, FieldReader& in) {
  RectTransform& rect = RectTransform::Require(object);
  // Anchors and pivot first: the anchored position is measured against them.
  Vec2 value;
  if (in.Read("anchorMin", value)) rect.SetAnchorMin(value);
  if (in.Read("anchorMax", value)) rect.SetAnchorMax(value);
  if (in.Read("pivot", value)) rect.SetPivot(value);
  if (in.Read("sizeDelta", value)) rect.SetSizeDelta(value);
  if (in.Read("anchoredPosition", value)) rect.SetAnchoredPosition(value);
}

// The plain fields are set at once, but the two links are queued until the whole tree exists,
// because the objects they name may not have been built yet. Their callbacks hold a reference to
// the scroll area, so it must stay alive at the same address until they have run.
void ReadScrollRect(ScrollRect& scroll, FieldReader& in) {
  in.Read("horizontal", scroll.horizontal);
  in.Read("vertical", scroll.vertical);
  in.ReadEnum("movementType", scroll.movementType,
              {{"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic},
               {"Clamped", MovementType::Clamped}});
  in.Read("elasticity", scroll.elasticity);
  in.Read("inertia", scroll.inertia);
  in.Read("decelerationRate", scroll.decelerationRate);
  in.Read("scrollSensitivity", scroll.scrollSensitivity);
  // Links land on elements with a "rect" block: that is where a template gives an element its rect.
  in.ReadLink<RectTransform>("content", "RectTransform",
                             [&scroll](RectTransform& rect) { scroll.SetContent(&rect); });
  // A path that leads to no RectTransform is recorded as an error when the link is resolved, and
  // the setter is not called.
  in.ReadLink<RectTransform>("viewport", "RectTransform",
                             [&scroll](RectTransform& rect) { scroll.SetViewport(&rect); });
}

// Registration is by name, so running this again replaces the entries instead of adding to them.
// The readers capture nothing, so they carry no state from one component to the next and a copied
// registry can use them freely.
void RegisterUiComponents(ComponentRegistry& registry) {
  // Takes the raw reader form, which may return null; the templated form always makes a component.
  // Registering the name at all is what lets the template's author be told where the rect belongs.
  registry.Register("RectTransform", [](FieldReader& in) -> std::unique_ptr<Component> {
    in.Fail("type", "a RectTransform is given by the object's \"rect\" block");
    // Without this, each remaining field of the rejected component would add an unknown-field
    // error on top of the real one.
    in.TakeAll();
    return nullptr;
  });
  registry.Register<Canvas>("Canvas", [](Canvas& canvas, FieldReader& in) {
    in.ReadEnum("renderMode", canvas.renderMode,
                {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    in.Read("planeDistance", canvas.planeDistance);
    in.Read("sortingOrder", canvas.sortingOrder);
  });
  registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& scaler, FieldReader& in) {
    in.ReadEnum("uiScaleMode", scaler.uiScaleMode,
                {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                 {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    in.Read("scaleFactor", scaler.scaleFactor);
    in.Read("referenceResolution", scaler.referenceResolution);
    in.Read("matchWidthOrHeight", scaler.matchWidthOrHeight);
  });
  registry.Register<Image>("Image", ReadImage);
  registry.Register<Text>("Text", [](Text& text, FieldReader& in) {
    ReadGraphic(text, in);
    in.Read("text", text.text);
    in.Read("fontSize", text.fontSize);
    ReadAlignment(in, "alignment", text.alignment);
    in.Read("font", text.font);
  });
  // The link waits for the whole tree, as the graphic may sit on a child of the button. The
  // callback keeps a reference to the button, which must live until then.
  registry.Register<Button>("Button", [](Button& button, FieldReader& in) {
    in.Read("interactable", button.interactable);
    in.ReadLink<Graphic>("targetGraphic", "Graphic",
                         [&button](Graphic& graphic) { button.SetTargetGraphic(&graphic); });
  });
  registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, FieldReader& in) {
    in.Read("alpha", group.alpha);
    in.Read("interactable", group.interactable);
    in.Read("blocksRaycasts", group.blocksRaycasts);
    in.Read("ignoreParentGroups", group.ignoreParentGroups);
  });
  registry.Register<GridLayoutGroup>("GridLayoutGroup", ReadGrid);
  // The same function is offered to the game's derived scroll areas, so a field added there
  // reaches them as well.
  registry.Register<ScrollRect>("ScrollRect", ReadScrollRect);
  registry.Register<Mask>("Mask",
                          [](Mask& mask, FieldReader& in) { in.Read("showMaskGraphic", mask.showMaskGraphic); });
  // An empty reader still matters: it makes the name known to templates, and since it reads
  // nothing, a field written for this component is reported as unknown. The same holds for
  // EventTrigger below.
  registry.Register<RectMask2D>("RectMask2D", [](RectMask2D&, FieldReader&) {});
  registry.Register<EventTrigger>("EventTrigger", [](EventTrigger&, FieldReader&) {});
}

}  // namespace rt
