/*
 * Builds the scene in which a picture is painted and hands back its main parts. `BuildField` makes
 * the drawn things first, then the camera with its input, then the components that work on them,
 * since these take their partners when they are constructed. What is drawn falls into two layers,
 * and a second camera that sees only the picture layer serves the captures. The remaining
 * functions each build one kind of object under the name that `CorePoolFactory` gives it.
 */
#include "game/colouring/field/field_layout.h"

#include "engine/input/box_constraint.h"
#include "engine/input/drag_camera.h"
#include "engine/input/gestures.h"
#include "engine/input/pinch_camera.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/blocks/blocks.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/easel/floated_num.h"
#include "game/colouring/easel/floated_nums_container.h"
#include "game/colouring/easel/fragment_collider.h"
#include "game/colouring/easel/fragment_highlight.h"
#include "game/colouring/easel/outlined_upscale.h"
#include "game/colouring/field/camera_frame_saver.h"
#include "game/colouring/field/input_controller.h"
#include "game/colouring/overlay/foreground_chunk.h"
#include "game/colouring/overlay/foreground_controller.h"

namespace Tindra {
namespace {

using namespace Engine;

// A capture sees the picture, but not the aids to painting it.
constexpr int cPictureLayer = 0;
constexpr int cAidsLayer = 1;

constexpr PinchSettings cPinch{.damping = 14};
constexpr DragSettings cDrag{.inertia = 0.22f};
constexpr TextStyle cNumberStyle{
    .font = Font::Bold, .align = TextAlign::Center, .wraps = false, .richText = false, .zoomable = true};

template <class T>
T& InField(T& drawable, int layer) {
    drawable.SetSpace(DrawSpace::World);
    drawable.SetLayer(layer);
    drawable.SetSortOrder(cFieldSortOrder);
    return drawable;
}

Object& WorldCanvas(Object& parent, std::string name, int layer) {
    // Callers hang children on the canvas, so they get its object.
    return InField(parent.AddChild(std::move(name)).Add<Canvas>(), layer).GetObject();
}

}  // namespace

FieldParts BuildField(Object& sceneRoot) {
    Object& root = sceneRoot.AddChild("Field");

    // From back to front.
    Object& picture = WorldCanvas(root, "Picture", cPictureLayer);
    auto& upscale = picture.AddChild("Upscale").Add<RawImage>();
    auto& overlay = picture.AddChild("Overlay").Add<CanvasGroup>();
    Object& highlights = WorldCanvas(root, "Highlights", cAidsLayer);
    Object& covers = WorldCanvas(root, "Covers", cAidsLayer);
    // There is no mesh until `OutlinedUpscale::SetupOrigin` sets one. The line art belongs to the
    // picture and so shows in captures, although it stands in front of the highlights and covers.
    auto& outline = InField(root.AddChild("Outline").Add<MeshRenderer>(nullptr, Theme::cInk), cPictureLayer);
    Object& numbers = WorldCanvas(root, "Numbers", cAidsLayer);

    // A sibling of the field, not a child, so moving one leaves the other where it is.
    Object& eye = sceneRoot.AddChild("Camera");
    auto& camera = eye.Add<Camera>(CameraSettings{.background = Theme::cPage});
    auto& touchInput = eye.Add<TouchInput>();
    // Braced initialisers run from left to right, so the pinch, the drag and the box constraint
    // are added to the camera's object in that order.
    auto& bounds =
        root.Add<FieldBounds>(FieldBounds::Refs{.targetRect = upscale.GetTransform(),
                                                .camera = camera,
                                                .touchInput = touchInput,
                                                .pinch = eye.Add<PinchCamera>(camera, touchInput, cPinch),
                                                .drag = eye.Add<DragCamera>(camera, touchInput, cDrag),
                                                .constraint = eye.Add<BoxConstraint>()});
    // Taps and holds use the same touch input as pinching and dragging, the one that
    // `FieldBounds::ToggleInput` switches.
    auto& input = root.Add<InputController>(
        InputController::Refs{.tapGestureSource = eye.Add<TapGesture>(touchInput),
                              .holdGestureSource = eye.Add<LongPressGesture>(touchInput),
                              .camera = camera});

    // `OutlinedUpscale` gets both the image and its transform, because it destroys the image when
    // there is no texture and still needs the rectangle.
    auto& easel = root.Add<EaselController>(EaselController::Refs{
        .fragmentsRoot = highlights,
        .collidersRoot = root.AddChild("Colliders"),
        .floatedNums = root.Add<FloatedNumsContainer>(bounds, numbers),
        .outlinedUpscale =
            root.Add<OutlinedUpscale>(OutlinedUpscale::Refs{.outline = outline,
                                                            .upscaleImage = upscale,
                                                            .upscaleRect = upscale.GetTransform(),
                                                            .whiteOverlay = overlay.GetTransform()}),
        .foregroundController = root.Add<ForegroundController>(overlay.GetObject())});

    // The mask 1 << 0 is 1, while the aids layer would need 1 << 1, so highlights, covers and
    // numbers stay out. Each capture moves and resizes its camera without putting it back, which
    // would make the view jump if it were the player's.
    auto& captureCamera = root.AddChild("Capture camera")
                              .Add<Camera>(CameraSettings{.layerMask = 1U << cPictureLayer, .isMain = false});
    return {.root = root,
            .camera = camera,
            .touchInput = touchInput,
            .easel = easel,
            .bounds = bounds,
            .input = input,
            .previewSaver = root.Add<CameraFrameSaver>(bounds, captureCamera),
            .overlay = overlay,
            .covers = covers,
            .outline = outline.GetObject()};
}

Object& BuildFragmentHighlight(Object& parent) {
    Object& object = parent.AddChild(CorePoolFactory::cFragmentHighlight);
    // The image is made first, as the argument, since `FragmentHighlight` keeps a reference to it;
    // both sit on the one object.
    object.Add<FragmentHighlight>(object.Add<RawImage>());
    return object;
}

Object& BuildFragmentCollider(Object& parent) {
    return parent.AddChild(CorePoolFactory::cFragmentCollider).Add<FragmentCollider>().GetObject();
}

Object& BuildFloatedNum(Object& parent) {
    Object& object = parent.AddChild(CorePoolFactory::cFloatedNum);
    // The number style does not wrap, so a long number stays on one line.
    object.Add<FloatedNum>(object.Add<Text>(cNumberStyle, Theme::cInk));
    return object;
}

Object& BuildForegroundChunk(Object& parent) {
    Object& object = parent.AddChild(CorePoolFactory::cForegroundChunk);
    // As with the highlight, the argument makes the image before the chunk that takes it.
    object.Add<ForegroundChunk>(object.Add<RawImage>());
    return object;
}

}  // namespace Tindra
