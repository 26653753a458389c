/*
 * Builds the top of the main screen in two separate layers: a title bar docked in the content, and
 * a header pinned at the top right of the consumables layer with the counters and the settings
 * button. The counter pills then serve three users: the flying stars take them as targets, a
 * consumable component on each fills its label, and the two controllers show, hide and sync them.
 * Both controllers sit on the header object and are returned by reference.
 */
#include "game/library/hud/hud_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "game/library/hud/ui_meta_hud_controller.h"
#include "game/library/hud/ui_settings_button.h"
#include "game/library/hud/ui_top_header_controller.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/consumables/ui_consumable.h"
#include "game/shared/main_screen/main_screen_parts.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cGap = 8;
constexpr Padding cPadding{16, 4, Theme::cGap, 0};

}  // namespace

HudParts BuildHud(const SceneUi& ui, Object* critterHuntFeatureButton) {
    Object& titleBar = Dock(Row(ui.content, "Title bar",
                                {.height = cTopHeaderHeight, .padding = cPadding, .color = Theme::cPage}),
                            Edge::Top);
    Heading(titleBar, "library_title");

    // Shares the title bar's height and padding, though the two have different parents, so change
    // them together.
    Object& header =
        Row(ui.consumables, "Top header", {.height = cTopHeaderHeight, .padding = cPadding, .gap = cGap});
    Pin(header, Anchor::TopRight);
    Object& currencies = Row(header, "Currencies", {.gap = cGap});
    const PillParts hints = Counter(currencies, "Hints", TokenLooks::cHint.icon, TokenLooks::cHint.color);
    const PillParts wands = Counter(currencies, "Wands", TokenLooks::cWand.icon, TokenLooks::cWand.color);
    Object& settings =
        IconButton(header, "Settings", "settings", {.size = Theme::cPillHeight, .iconColor = Theme::cMuted})
            .GetObject();
    settings.Add<UISettingsButton>();

    // `UITopHeaderController` drops its stars by these same identifiers, so the points must be set
    // before a reward arrives.
    ui.stars.SetPredefinedPoints(
        {{FlyingStarsManager::MetaTargetHint, hints.root}, {FlyingStarsManager::MetaTargetWand, wands.root}},
        {{FlyingStarsManager::DefaultOrigin, ui.canvas}});

    // The pointers do not own the components, which belong to the pill objects.
    std::vector<UIConsumableBase*> counters{&hints.root.Add<UIConsumableMetaHint>(hints.label),
                                            &wands.root.Add<UIConsumableMetaWand>(wands.label)};
    // `Init` has not run on the second controller at this point, and it hears no view events until
    // it does.
    return {header.Add<UITopHeaderController>(std::move(counters)),
            header.Add<UIMetaHUDController>(
                UIMetaHUDController::Refs{.wands = wands.root,
                                          .hints = hints.root,
                                          .currencyBackground = currencies,
                                          .settings = settings,
                                          .critterHuntFeatureButton = critterHuntFeatureButton})};
}

}  // namespace Tindra
