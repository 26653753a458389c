/*
 * Builds the main scene's object tree in code and wires its parts together through references. The
 * table of tabs drives both the pages and the bar's buttons, which keeps the two in step. The
 * order of building matters: the HUD looks up a button that the tab bar has made, and the searches
 * for saved states and data receivers need the finished pages. The controller comes last, because
 * it takes references to what was built before it.
 */
#include <array>

#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "engine/ui/blocks/blocks.h"
#include "game/library/hud/hud_layout.h"
#include "game/library/scene/meta_controller.h"
#include "game/library/scene/ui_match_connection_problem.h"
#include "game/library/state/meta_state_save_controller.h"
#include "game/library/tabs/ui_feature_hog_button.h"
#include "game/library/tabs/ui_feature_tab_controller.h"
#include "game/shared/cells/meta_pool_factory.h"
#include "game/shared/main_screen/data_linked.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/main_screen/ui_feature_tab.h"
#include "game/shared/rewards/automatic_chest_opener.h"
#include "game/shared/ui_kit/popup_canvas.h"
#include "game/shared/ui_kit/rotating_loader.h"
#include "game/shared/ui_kit/scene_ui.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cTabIconSize = 26;
constexpr float cNotificationSize = 10;
// Measured from the centre of the button's face, where the dot is pinned.
constexpr Vec2 cNotificationOffset{16, 18};
constexpr float cOfflineIconSize = 56;
// Where the tabs wait until the first is opened.
constexpr Vec2 cOutOfSight{0, -10000};

// The tab's key is not kept here; it is read from the tab once its template is instantiated.
struct TabEntry {
    const char* templateName;
    const char* icon;
};

// The order here is the order in which the pages and the bar's buttons are created.
constexpr std::array cTabs{
    TabEntry{MetaTemplates::cGalleryTab, "view-grid"}, TabEntry{MetaTemplates::cExploreTab, "compass"},
    TabEntry{MetaTemplates::cCritterHuntTab, "paw"}, TabEntry{MetaTemplates::cMyWorksTab, "palette"}};

// Named after the tab's key.
UIFeatureToggleButton& BuildTabButton(Object& bar, const std::string& key, const std::string& icon) {
    Object& root = Grow(WithHeight(bar.AddChild(key), cTabBarHeight));
    Object& face = Stretch(Column(root, "Face", {.gap = 2, .justify = Justify::Center}));
    Icon& image = Symbol(face, icon, Theme::cMuted, cTabIconSize);
    Text& label = Label(face, "Label", Theme::cSmall, {.color = Theme::cMuted});
    // The text key is derived from the tab's key, so a new tab needs a text under that name.
    label.SetKey("feature_tab_" + key);

    const UIFeatureToggleButton::Refs refs{.assignedTabKey = key,
                                           .button = root.Add<Button>(),
                                           .container = face.GetTransform(),
                                           .image = image,
                                           .label = label};
    // Only the hunt's button goes on to get a notification dot and the component that works with
    // it.
    if (key != FeatureTabKeys::cCritterHunt) return root.Add<UIFeatureToggleButton>(refs);

    auto& dot = Panel(face, "Notification", {.color = Theme::cRose, .corners = Theme::cRound});
    // The dot starts hidden, and its object is handed to the hog button below.
    Hidden(Pin(Sized(dot, Vec2(cNotificationSize)), Anchor::Center, cNotificationOffset));
    return root.Add<UIFeatureHogButton>(refs, dot.GetObject());
}

// Fills two parallel lists: the button at an index belongs to the tab at the same index.
UIFeatureTabController& BuildFeatureTabs(Object& pages, Object& barLayer) {
    Object& bar =
        Dock(Row(barLayer, "Tab bar", {.gap = 0, .color = Theme::cCard, .shadow = Theme::cSoftShadow}),
             Edge::Bottom);
    UIFeatureTabController::Refs refs;
    for (const TabEntry& entry : cTabs) {
        // An unregistered template drops the page and its button together, so the indices still
        // match.
        if (!Templates::Current().Has(entry.templateName)) continue;
        auto& tab = Stretch(Templates::Current().Instantiate(entry.templateName, pages)).Get<UIFeatureTab>();
        // The tab is parked by position and is not deactivated.
        tab.GetTransform().SetAnchoredPosition(cOutOfSight);
        refs.tabs.push_back(&tab);
        refs.buttons.push_back(&BuildTabButton(bar, tab.TabKey(), entry.icon));
    }
    return bar.Add<UIFeatureTabController>(std::move(refs));
}

void BuildConnectionProblem(Object& parent) {
    const PopupParts popup = PopupFrame(parent, "Connection problem");
    Symbol(popup.card, "wifi-off", Theme::cRose, cOfflineIconSize);
    Heading(popup.card, "match_offline_title");
    Caption(popup.card, "match_offline_message");

    // The spinner shows while the button, which covers it, is away.
    Object& slot = WithHeight(popup.card.AddChild("Slot"), Theme::cButtonHeight);
    // A ring filled to 0.7 covers 252 of 360 degrees; the gap is what makes the rotation visible.
    auto& spinner = Panel(slot, "Spinner",
                          {.color = Theme::cAccent,
                           .corners = Theme::cRound,
                           .fill = {FillMethod::Clockwise, 0.7f},
                           .ringWidth = 3});
    Sized(spinner, Vec2(Theme::cIconSize)).GetObject().Add<RotatingLoader>();
    // Added after the spinner and stretched over the same slot, so hiding the button alone is
    // enough to reveal the spinner.
    Button& check = Stretch(PrimaryButton(slot, "Check", "match_offline_check"));
    popup.root.Add<UIMatchConnectionProblem>(
        UIMatchConnectionProblem::Refs{.root = popup.root, .button = check});
}

}  // namespace

// Every part is made under the given root except the offline panel, which goes to the popup
// canvas; that canvas must exist by the time the panel is built.
void BuildMetaScene(Object& root) {
    const SceneUi ui = BuildSceneUi(root);
    root.AddChild(MetaPoolFactory::cPoolName).Add<Pool>();
    // As the first sibling, the backdrop stays behind the rest of the canvas.
    Backdrop(ui.canvas).GetObject().SetAsFirstSibling();

    // The bottom padding equals the bar's height, so the pages end where the bar begins.
    Object& pages = Stretch(ui.content.AddChild("Feature tabs"), Padding(0, 0, 0, cTabBarHeight));
    UIFeatureTabController& featureTabs = BuildFeatureTabs(pages, ui.tabs);
    // The button is found by name, which works because each one is named after its tab's key. It
    // has to follow the building of the tabs, and finds no button if the hunt's template was not
    // registered.
    const HudParts hud = BuildHud(ui, ui.tabs.FindChild(FeatureTabKeys::cCritterHunt));
    BuildConnectionProblem(PopupCanvas::Instance()->GetObject());

    // Inactive objects are searched too, or state held by a part that is switched off would be
    // missed. The views are not below the pages and are added by hand.
    auto states = pages.FindAllInChildren<MetaElementState>(Inactive::Include);
    states.push_back(&ui.views);

    // The state saver and the chest opener share this object. As arguments they are evaluated
    // first, so both are added before the controller that refers to them.
    Object& controller = root.AddChild("MetaController");
    controller.Add<MetaController>(MetaController::Refs{
        .featureTabs = featureTabs,
        .metaStateSaveController = controller.Add<MetaStateSaveController>(states, featureTabs),
        .topHeader = hud.topHeader,
        .hudController = hud.controller,
        .chestOpener = controller.Add<AutomaticChestOpener>(),
        .dataReceivers = pages.FindAllInChildren<IDataLinked>(Inactive::Include)});
}

}  // namespace Tindra
