/*
 * Builds the tile of a pack and the cell of a group, which holds a row of such tiles. Both
 * functions first create the tree of parts, then attach the component that receives references to
 * them, and bind the click last because it needs the finished component.
 */
#include "engine/ui/blocks/blocks.h"
#include "frame/widgets/detailed_scroll_rect.h"
#include "game/library/packs/ui_pack.h"
#include "game/library/packs/ui_pack_group.h"
#include "game/library/scrollers/one_colum_scroll_controller.h"
#include "game/library/scrollers/pack_scroll_data.h"
#include "game/library/widgets/bind_click.h"
#include "game/library/widgets/list_parts.h"
#include "game/library/widgets/loading_cover.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cNameHeight = 34;
constexpr float cRingSize = 42;
constexpr float cRingWidth = 3.5f;
constexpr float cCheckSize = 28;
constexpr float cCheckIconSize = 20;
constexpr Vec2 cMarkInset{8, 8};

}  // namespace

Object& BuildPackCell(Object& parent) {
    Object& cell =
        Panel(parent, "Pack",
              {.color = Theme::cCard, .corners = Theme::cCardCorners, .shadow = Theme::cSoftShadow})
            .GetObject();
    // The loading cover and the data layer are separate children of the cell, so that `UIPack` can
    // cross-fade them with opposite alphas.
    CanvasGroup& loading = BuildLoadingCover(cell, Theme::cSoftAccent);

    Object& content = Layer(cell, "Data");
    // The inset of 34 at the bottom leaves a strip for the name row docked there. Both use the
    // same constant, so they have to change together.
    RawImage& cover = Stretch(PictureBox(content, "Cover"), {0, 0, 0, cNameHeight});
    cover.SetCorners({Theme::cCardCorners, Theme::cCardCorners, 0, 0});
    Object& name =
        Dock(Row(content, "Name", {.height = cNameHeight, .padding = Padding(Theme::cGap, 0)}), Edge::Bottom);

    Image& circle = Panel(cover, "Progress",
                          {.color = Theme::cCard, .corners = Theme::cRound, .shadow = Theme::cSoftShadow});
    // The progress circle and the finished mark share this corner and inset. They do not clash,
    // because `UIPack` turns on just one of them for a given pack.
    Pin(Sized(circle, Vec2(cRingSize)), Anchor::TopRight, cMarkInset);
    // The full ring lies under the filled one and has the same width. With 5 of 20 pictures
    // finished, the fill covers a quarter of it clockwise.
    Stretch(
        Panel(circle, "Track", {.color = Theme::cLine, .corners = Theme::cRound, .ringWidth = cRingWidth}));
    Image& ring = Stretch(Panel(circle, "Fill",
                                {.color = Theme::cAccent,
                                 .corners = Theme::cRound,
                                 .fill = {FillMethod::Clockwise},
                                 .ringWidth = cRingWidth}));

    Image& check = Panel(cover, "Finished", {.color = Theme::cGreen, .corners = Theme::cRound});
    Symbol(Pin(Sized(check, Vec2(cCheckSize)), Anchor::TopRight, cMarkInset), "check", Theme::cOnColor,
           cCheckIconSize);

    // The count is inset by the ring's width to keep the text off the ring: 42 less 3.5 on either
    // side leaves 35 across.
    auto& pack = cell.Add<UIPack>(UIPack::Refs{
        .previewSize = PackPreviewSize::mini,
        .titleText = Grow(Label(name, "Title", Theme::cCounter)),
        .progressText =
            Stretch(Label(circle, "Count", Theme::cSmall, {.align = TextAlign::Center}), cRingWidth),
        .progressFill = ring,
        .preview = cover,
        .dataOverlay = content.Add<CanvasGroup>(),
        .loadingOverlay = loading,
        .progressCircle = circle.GetObject(),
        .checkmarkCircle = check.GetObject()});
    BindClick(cell.Add<Button>(), pack, &UIPack::OnClick);
    return cell;
}

Object& BuildPackGroupCell(Object& parent) {
    Object& cell = parent.AddChild("Pack Group");
    // The style's colour for the group's name is a light one, so the group stands on a dark shelf.
    Backdrop(cell, Theme::cInk);
    // The row gets what remains of the cell's fixed height after the title and a gap, so a taller
    // title makes the tiles' row lower.
    RecyclingList& row = BuildCellRow(cell, "Packs", cSectionTitleHeight,
                                      PackGroupScrollData::cHeight - cSectionTitleHeight - Theme::cGap);
    const SectionTitle section = BuildSectionTitle(cell, 0);

    // The scroll's `DetailedScrollRect` is looked up here, not added, so the row builder has to
    // provide it. The controller fills the row with the pack template.
    auto& group = cell.Add<UIPackGroup>(UIPackGroup::Refs{
        .packNameText = section.title,
        .seeAllText = section.seeAllText,
        .arrowImage = section.arrow,
        .scroll = row.Scroll().GetObject().Get<Orvane::DetailedScrollRect>(),
        .scrollController = cell.Add<OneColumScrollController>(row, OneColumSettings{UIPack::cTemplate})});
    BindClick(section.seeAll, group, &UIPackGroup::OnClick);
    return cell;
}

}  // namespace Tindra
