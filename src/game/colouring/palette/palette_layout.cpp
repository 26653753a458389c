/*
 * Builds the palette's object trees in code: a horizontally scrolling strip in the footer, and
 * single swatches made of rings, a disc and two exchangeable faces. The controlling components are
 * attached last, because they take references to the parts. UISingleColor then recolours and
 * toggles what is made here.
 */
#include "game/colouring/palette/palette_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "frame/widgets/horizontal_scroll_center_on_click.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/palette/ui_color_selector.h"
#include "game/colouring/palette/ui_single_color.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cSwatchSide = 52;
constexpr float cRingReach = 6;
constexpr float cRingWidth = 3.5f;
constexpr float cDotSide = 4;
constexpr float cDotInset = 7;
constexpr float cTickSide = 32;
// Keeps a white swatch apart from the footer.
constexpr Border cSwatchRim{1, Theme::cInk.WithAlpha(0.07f)};

Image& Ring(Object& parent, std::string name, const Color& color, const Fill& fill = {}) {
    Image& ring = Panel(parent, std::move(name),
                        {.color = color, .corners = Theme::cRound, .fill = fill, .ringWidth = cRingWidth});
    // The negative inset pushes the ring out past its parent: a 52 swatch gets a ring 64 across.
    return Stretch(ring, -cRingReach);
}

}  // namespace

UIColorSelector& BuildPalette(Object& footer) {
    Object& viewport = Stretch(Viewport(footer, "Palette"));
    Transform& content = viewport.AddChild("Content").GetTransform();
    // Anchored to the left edge at full height with the pivot on the left, so a wider content
    // grows to the right.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    auto& scroll = viewport.Add<ScrollView>(content, ScrollSettings{.horizontal = true, .vertical = false});
    return viewport.Add<UIColorSelector>(scroll, footer);
}

Object& BuildSingleColor(Object& parent) {
    Object& swatch = parent.AddChild(CorePoolFactory::cSingleColor);
    Pin(Sized(swatch, Vec2(cSwatchSide)), Anchor::Left);
    swatch.Add<Selectable>();

    Object& root = Layer(swatch, "Root");
    // The track is a full circle; shade and ring fill clockwise, to show the share that remains.
    Image& track = Ring(root, "Track", Theme::cSoftAccent);
    Image& shade = Ring(root, "Shade", Theme::cAccent, {.method = FillMethod::Clockwise});
    // UISingleColor reads this colour when it is constructed and goes back to it for each group
    // that is not light.
    Image& ring = Ring(root, "Ring", Theme::cAccent, {.method = FillMethod::Clockwise});
    Image& disc = Stretch(Panel(root, "Disc", {.corners = Theme::cRound, .border = cSwatchRim}));

    // This layer and the painted one take turns: UISingleColor activates one of them at a time.
    Object& notPainted = Layer(root, "Not painted");
    Text& label =
        Stretch(Label(notPainted, "Number", Theme::cStrong, {.align = TextAlign::Center, .size = 18}));
    Image& dot = Panel(notPainted, "Dot", {.corners = Theme::cRound});
    Pin(Sized(dot, Vec2(cDotSide)), Anchor::Bottom, {0, cDotInset});

    Object& painted = Layer(root, "Painted");
    Icon& tick = Pin(Symbol(painted, "check", Theme::cOnColor, cTickSide), Anchor::Center);

    // The canvas group sits on the swatch itself, so fading it fades all parts together.
    swatch.Add<UISingleColor>(
        UISingleColor::Refs{.root = root.GetTransform(),
                            .foreground = disc,
                            .ring = ring,
                            .ringTrack = track,
                            .ringShade = shade,
                            .progressDot = dot,
                            .label = label,
                            .completeSign = tick,
                            .containerNotPainted = notPainted,
                            .containerPainted = painted,
                            .canvasGroup = swatch.Add<CanvasGroup>(),
                            .scrollCenterOnClick = swatch.Add<Orvane::HorizontalScrollCenterOnClick>(
                                Orvane::CenterOnClickSettings{.autoCenter = false})});
    return swatch;
}

}  // namespace Tindra
