/*
 * Builds the object trees of the progress bar and of a single chest, and adds the components that
 * drive them. The bar's builder also returns the parents under which chests and tooltip are placed
 * later. A chest carries a disc for each tier, all in the same spot, and its component decides
 * which one is seen.
 */
#include "game/colouring/progress/progress_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "game/colouring/progress/ui_progress_bar.h"
#include "game/colouring/progress/ui_progress_chest.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Padding cBarMargin{0, 8};
constexpr Vec2 cLabelSize{56, 20};
constexpr float cLabelFontSize = 12;

// A chest hangs from the bar's lower edge, clear of the percentage.
constexpr Vec2 cChestSize{24, 38};
constexpr float cChestDrop = 12;
constexpr float cChestIconSize = 14;
constexpr Border cChestRim{2, Theme::cCard};
// Lowest tier first: the discs are built in this order, and UIProgressChest picks one by its
// index.
constexpr Color cTierColors[] = {Theme::cGreen, Theme::cRose, Theme::cGold};

}  // namespace

ProgressParts BuildProgressBar(Object& slot) {
    Image& track = Panel(slot, "Progress bar", {.color = Theme::cSoftAccent, .corners = Theme::cRound});
    Stretch(track, cBarMargin);
    Image& fill =
        Panel(track, "Fill", {.color = Theme::cLightAccent, .corners = Theme::cRound, .fill = {.amount = 0}});
    Stretch(fill);
    Text& label =
        Label(track, "Percentage", Theme::cCounter, {.align = TextAlign::Center, .size = cLabelFontSize});
    // With the pivot in the middle, the label's position is its centre, which UIProgressBar counts
    // on when it keeps half a label's width free at both ends.
    Pin(Sized(label, cLabelSize), Anchor::Left).GetTransform().SetPivot(Vec2(0.5f));

    // The two opposite insets move the chests' area by the drop without changing its height.
    return {.bar = slot.Add<UIProgressBar>(UIProgressBar::Refs{fill, label, slot.GetTransform()}),
            .chestParent = Stretch(slot.AddChild("Chests"), {0, cChestDrop, 0, -cChestDrop}),
            .tooltipParent = Layer(slot, "Chest tooltip")};
}

Object& BuildProgressChest(Object& parent) {
    Object& chest = Sized(parent.AddChild("Chest"), cChestSize);
    // ProgressChestController looks this button up to open the tooltip.
    chest.Add<Button>();
    std::vector<Object*> icons;
    for (const Color& color : cTierColors) {
        Image& disc = Panel(
            chest, "Tier",
            {.color = color, .corners = Theme::cRound, .border = cChestRim, .shadow = Theme::cSoftShadow});
        Pin(Sized(disc, Vec2(cChestSize.x)), Anchor::Bottom);
        Pin(Symbol(disc, "gift", Theme::cOnColor, cChestIconSize), Anchor::Center);
        icons.push_back(&disc.GetObject());
    }
    chest.Add<UIProgressChest>(std::move(icons));
    return chest;
}

}  // namespace Tindra
