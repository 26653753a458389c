/*
 * Builds the transition screen as nested layers and hands its parts to SceneTransition. The outer
 * screen carries the component; the root below it is what gets switched on and off, and the holder
 * inside that slides and fades. Within the holder, the order of creation is the order of drawing,
 * so the meadow covers the dusk backdrop, and the preview, caption and bar lie on top of both.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/canvas_group.h"
#include "frame/scenes/sort_orders.h"
#include "game/shared/loading/emblem_layout.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/loading/server_wait_notice.h"

namespace Tindra {
namespace {

using namespace Engine;

// A square preview of 170 shows at 170 * 1.3 = 221, close to the bar's 220.
constexpr float cPreviewScale = 1.3f;
constexpr float cPreviewRise = 40;
constexpr float cFrameWidth = 5;
constexpr float cEmblemSide = 110;
constexpr float cCaptionDrop = 140;
constexpr float cBarWidth = 220;
constexpr float cBarHeight = 10;
constexpr float cBarInset = 88;
// Sits 24 above the bar's inset of 88, which clears the bar's height of 10.
constexpr float cNoticeInset = 112;

// A trail across the meadow, from the centre of the screen.
constexpr Vec2 cPawPrints[] = {{-130, 190}, {-62, 208}, {-40, 272}, {32, 268}, {62, 334}, {134, 328}};
constexpr float cPawSize = 40;
constexpr float cPawDegrees = -60;

Object& BuildHogBackground(Object& holder) {
    Object& meadow = Layer(holder, "Hog background");
    Backdrop(meadow, Theme::cGreen);
    for (const Vec2 place : cPawPrints) {
        Pin(Symbol(meadow, "paw", Theme::cGlass, cPawSize), Anchor::Center, place)
            .GetTransform()
            .SetRotation(cPawDegrees);
    }
    return meadow;
}

}  // namespace

Object& BuildSceneTransition(Object& parent) {
    Object& screen = parent.AddChild(SceneTransition::cPrefabName);
    ScreenCanvas(screen, Orvane::SortOrders::cSceneTransition);
    Object& root = Layer(screen, "Transition");
    // The scene takes no more taps, even where the holder has not arrived yet.
    Backdrop(root, Color::Clear());
    Object& holder = Layer(root, "Holder");
    Backdrop(holder, Theme::cDusk);
    Object& hogBackground = BuildHogBackground(holder);

    auto& frame =
        Panel(holder, "Preview frame",
              {.color = Theme::cCard, .corners = Theme::cCardCorners, .shadow = Theme::cDeepShadow});
    Transform& previewHolder = frame.GetTransform();
    // A starting size: SceneTransition resizes the frame to suit the picture, while position and
    // scale stay as set here.
    previewHolder.SetSize(SceneTransition::cSquarePreviewSize);
    previewHolder.SetAnchoredPosition({0, cPreviewRise});
    previewHolder.SetScale(cPreviewScale);
    // Inset by the frame's width on each side; the corner radius shrinks by the same 5, so the
    // inner and outer curves run parallel.
    auto& preview = Stretch(PictureBox(frame, "Preview", Theme::cCardCorners - cFrameWidth), cFrameWidth);
    // A sibling of the preview, not its child, so that one can be shown while the other is off.
    auto& placeholder = Pin(BuildEmblem(frame, cEmblemSide), Anchor::Center);

    auto& caption = Column(holder, "Caption", {.width = Theme::cPopupWidth, .gap = Theme::cSmallGap});
    auto& level = Label(caption, "Level", Theme::cHeading, {.color = Theme::cOnColor});
    auto& description = Label(caption, "Description", Theme::cBody, {.color = Theme::cOnColor});
    Pin(caption, Anchor::Center, {0, -cCaptionDrop});

    auto& bar = ProgressBar(
        holder, "Transition progress",
        {.width = cBarWidth, .height = cBarHeight, .color = Theme::cOnColor, .trackColor = Theme::cGlass});
    Pin(bar, Anchor::Bottom, {0, cBarInset});
    // A restart signs in again behind this screen.
    using enum Orvane::ConnectionState;
    Text& notice = Caption(holder, "loading_waiting_for_server", {.color = Theme::cOnColor});
    // Kept on the holder, since the line itself is switched off while there is nothing to tell.
    holder.Add<ServerWaitNotice>(
        Hidden(Pin(notice, Anchor::Bottom, {0, cNoticeInset})).GetObject(),
        std::vector{EstablishingConnectionWithServer, NoInternet, InternedConnectionEstablished});

    screen.Add<SceneTransition>(SceneTransition::Refs{
        .root = root,
        .holder = holder.GetTransform(),
        .holderCanvasGroup = holder.Add<CanvasGroup>(),
        .slider = bar,
        .previewRaw = preview,
        .previewImage = placeholder,
        .previewHolder = previewHolder,
        .hogBackground = hogBackground,
        .hogLevelText = level,
        .hogDescription = description,
    });
    return screen;
}

}  // namespace Tindra
