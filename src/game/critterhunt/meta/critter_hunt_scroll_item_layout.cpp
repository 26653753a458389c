/*
 * Builds the cell of one level as a stack of layers: picture, shade, locked cover, completed mark,
 * frame of the current level, loading cover and name. Later children are drawn over earlier ones,
 * so the order of the calls matters. The component gets references to the layers and switches them
 * by the level's state. The progress badge is filled by sliding a coloured panel up inside a
 * clipped pill.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/clip.h"
#include "game/critterhunt/meta/critter_hunt_scroll_item.h"
#include "game/critterhunt/meta/loading_overlay.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Vec2 cMarkInset{8, 8};
constexpr float cMarkSize = 26;
constexpr float cWordGap = 4;
constexpr float cEmblemSize = 40;
constexpr float cPlaySize = 56;
constexpr float cFrameWidth = 3;
constexpr float cPressedScale = 0.97f;

// The icon takes 70 percent of the disc, so a play mark of 56 gets an icon of about 39.
Image& Disc(Object& parent, std::string name, const std::string& icon, const Color& color, float size) {
    Image& disc = Panel(parent, std::move(name),
                        {.color = color, .corners = Theme::cRound, .shadow = Theme::cSoftShadow});
    Symbol(disc, icon, Theme::cOnColor, size * 0.7f);
    return Sized(disc, Vec2(size));
}

// The cover is opaque to the cell's states, since it is built after them, and it starts hidden.
// The spinner turns by a component of its own, while the canvas group lets the overlay treat cover
// and spinner as one.
LoadingOverlay& BuildLoadingOverlay(Object& cell) {
    Object& cover =
        Hidden(Stretch(Panel(cell, "Loading", {.color = Theme::cSoftAccent, .corners = Theme::cCardCorners})))
            .GetObject();
    Object& spinner = Symbol(cover, "autorenew", Theme::cLightAccent, cEmblemSize).GetObject();
    return cover.Add<LoadingOverlay>(spinner.Add<LoadingSpinnerBehaviour>(), cover.Add<CanvasGroup>());
}

}  // namespace

Object& BuildCritterHuntCell(Object& parent) {
    Object& cell =
        Panel(parent, "Level", {.corners = Theme::cCardCorners, .shadow = Theme::cSoftShadow}).GetObject();
    // Hidden until a picture is there to show.
    RawImage& preview = Hidden(Stretch(PictureBox(cell, "Preview")));
    // Darkens the picture's foot a little, under the marks.
    auto& shade = Stretch(Panel(cell, "Shade",
                                {.color = Theme::cInk.WithAlpha(0.2f),
                                 .gradient = Gradient{Theme::cInk.WithAlpha(0), 90},
                                 .corners = Theme::cCardCorners}));
    auto& locked =
        Stretch(Panel(cell, "Locked", {.color = Theme::cSoftAccent, .corners = Theme::cCardCorners}));
    Symbol(locked, "lock", Theme::cLightAccent, cEmblemSize);
    auto& completed =
        Pin(Disc(cell, "Completed", "check", Theme::cGreen, cMarkSize), Anchor::BottomRight, cMarkInset);

    Object& active =
        Stretch(Panel(cell, "Current level",
                      {.color = Theme::cAccent, .corners = Theme::cCardCorners, .ringWidth = cFrameWidth}))
            .GetObject();
    Pin(Disc(active, "Play mark", "play", Theme::cAccent, cPlaySize), Anchor::Center);
    const PillParts progress = Badge(active, "Progress", Theme::cInk);
    // The clip's radius is half the badge's height, 13 of 26, which follows the round ends. It
    // also cuts off the part of the fill that is still below the badge.
    Pin(WithHeight(progress.root, cMarkSize), Anchor::BottomRight, cMarkInset).Add<Clip>(cMarkSize / 2);
    // As tall as the badge itself. At an offset of -26 the fill lies wholly below and can't be
    // seen, and at 0 it covers the badge.
    auto& level =
        Dock(WithHeight(Panel(progress.root, "Level", {.color = Theme::cAccent}), cMarkSize), Edge::Bottom);
    // The badge already has its label by now, so the fill has to move to the front of the child
    // order to be drawn behind the text.
    level.GetObject().SetAsFirstSibling();

    LoadingOverlay& loading = BuildLoadingOverlay(cell);
    // Built after the loading cover, so the level's name stays readable while the picture loads.
    // The number is added in the initialiser below, after the word, and so stands behind it.
    Object& title =
        Pin(Pill(cell, "Name", {.height = cMarkSize, .gap = cWordGap}), Anchor::TopLeft, cMarkInset);
    Label(title, "Word", Theme::cCounter).SetKey("hog_level_cell");

    cell.Add<Selectable>().SetPressedScale(cPressedScale);
    cell.Add<CritterHuntScrollItem>(
        CritterHuntScrollItem::Refs{.completedOverlay = completed.GetObject(),
                                    .activeOverlay = active,
                                    .lockedOverlay = locked.GetObject(),
                                    .levelIndexText = Label(title, "Number", Theme::cCounter),
                                    .previewImage = preview,
                                    .overlay = shade.GetObject(),
                                    .loadingOverlay = loading,
                                    .progressLabel = progress.label,
                                    .progressIndicator = level.GetTransform(),
                                    .minProgressIndicatorY = -cMarkSize,
                                    .maxProgressIndicatorY = 0});
    return cell;
}

}  // namespace Tindra
