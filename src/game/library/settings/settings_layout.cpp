/*
 * Builds the settings screen: a scrolling column of four titled sections, followed by the buttons
 * that unlink accounts. Each section builder makes a title and a card, fills the card with
 * entries, and puts a `SettingSection` on the root that watches the card. `UIViewSettings`
 * receives the sections and refreshes them when it is enabled, while the unlink controller is
 * driven by the container's show event. Tappable rows carry their behaviour on the entry itself,
 * the toggles on the switch inside the row.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/popup/ui_container.h"
#include "frame/app/app_settings.h"
#include "game/library/settings/setting_buttons.h"
#include "game/library/settings/ui_view_settings.h"
#include "game/library/settings/unlink_controls.h"
#include "game/library/tabs/feature_tab_force_hider.h"
#include "game/shared/views/screen_base.h"
#include "game/shared/views/view_frames.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr float cEntryHeight = 52;
constexpr float cShadingSize = 30;
constexpr float cArrowSize = 20;
constexpr float cPressedScale = 0.98f;

// `root` holds the title as well as the card, so hiding it leaves no lone heading behind.
struct SectionParts {
    Object& root;
    Object& card;
};

SectionParts BuildTitledCard(Object& list, std::string name, const std::string& titleKey) {
    Object& root = Column(list, std::move(name), {.gap = Theme::cSmallGap});
    Caption(Row(root, "Title", {.padding = Padding(Theme::cSmallGap, 0)}), titleKey);
    return {root,
            Card(root, "Entries", {.padding = Padding(Theme::cCardPadding, Theme::cSmallGap), .gap = 0})};
}

// The section walks the children of the card, where the dividers carry no `ISettingButton` and are
// passed over.
SettingSection& AsSection(const SectionParts& parts) {
    return parts.root.Add<SettingSection>(parts.card);
}

Object& Entry(Object& card, std::string name, const std::string& icon, const std::string& key) {
    return WithHeight(ListRow(card, std::move(name), icon, key), cEntryHeight);
}

// Ends the entry with a hint at where it leads.
Object& Tappable(Object& entry, const std::string& arrow) {
    // Call this once the entry has its own extra part, such as the shading preview, so that the
    // arrow is added last.
    Symbol(entry, arrow, Theme::cMuted, cArrowSize);
    // The button must be on the entry before the caller adds a listener to the returned object:
    // `UnlinkSettingButton`, for one, looks it up on its own object in `OnCreate`.
    entry.Add<Button>().SetPressedScale(cPressedScale);
    return entry;
}

// The shading entry answers that it is visible, so this section stays shown whatever becomes of
// the two switches.
SettingSection& BuildColouring(Object& list) {
    const SectionParts section = BuildTitledCard(list, "Colouring", "settings_section_colouring");
    Object& shading = Entry(section.card, "Shading", "texture", "settings_shading");
    // The listener below keeps a reference to this image, which is a child of the same entry.
    Image& preview = Sized(Panel(shading, "Preview", {.corners = Theme::cRound}), Vec2(cShadingSize));
    Tappable(shading, "chevron-right").Add<ShadingSettingButton>(preview);
    Divider(section.card);
    Switch(Entry(section.card, "AutoColor", "palette", "settings_auto_color"), "Switch")
        .GetObject()
        .Add<AutoColorToggle>();
    Divider(section.card);
    Switch(Entry(section.card, "Haptics", "vibrate", "settings_haptics"), "Switch")
        .GetObject()
        .Add<HapticToggle>();
    return AsSection(section);
}

// The only entry hides itself and answers false, so a refresh hides the whole section, title
// included.
SettingSection& BuildAppearance(Object& list) {
    const SectionParts section = BuildTitledCard(list, "Appearance", "settings_section_appearance");
    Object& darkMode = Entry(section.card, "DarkMode", "weather-night", "settings_dark_mode");
    Text& choice = Label(darkMode, "Choice", Theme::cCaption, {.color = Theme::cMuted});
    Tappable(darkMode, "chevron-right").Add<DarkModeSettingButton>(choice);
    return AsSection(section);
}

SettingSection& BuildAbout(Object& list) {
    const SectionParts section = BuildTitledCard(list, "About", "settings_section_about");
    Tappable(Entry(section.card, "Support", "email", "settings_support"), "open-in-new").Add<SupportButton>();
    Divider(section.card);
    // The address is copied into the button here, so a later change in the app settings does not
    // reach a screen already built. With an empty address the row still shows, but a tap does
    // nothing.
    Tappable(Entry(section.card, "Privacy", "lock", "settings_privacy"), "open-in-new")
        .Add<PrivacyPolicySettingsButton>(AppSettings::Instance().PrivacyPolicyUrl);
    Divider(section.card);
    Tappable(Entry(section.card, "Terms", "file-document", "settings_terms"), "open-in-new")
        .Add<TermsOfUsageSettingsButton>(AppSettings::Instance().UserAgreementUrl);
    return AsSection(section);
}

// As in the appearance section, the one entry answers false and the section goes with it.
SettingSection& BuildAccount(Object& list) {
    const SectionParts section = BuildTitledCard(list, "Account", "settings_section_account");
    Tappable(Entry(section.card, "Unlink", "link-variant-off", "settings_unlink"), "chevron-right")
        .Add<UnlinkSettingButton>();
    return AsSection(section);
}

// A button that is not linked turns clear but keeps its place, so these stand on the page and not on a card.
UnlinkSettingsController& BuildUnlinkButtons(Object& list) {
    // The controller sits on the column itself, so when neither account is linked it hides both
    // buttons at once.
    auto& controller = Column(list, "Linked accounts").Add<UnlinkSettingsController>();
    const auto addButton = [&](std::string name, const char* key, MonoSocialTypeEnum type) {
        Object& button =
            SecondaryButton(controller, std::move(name), key, {.icon = "link-variant-off"}).GetObject();
        // The argument is evaluated before the outer call, so the canvas group exists by the time
        // the button takes a reference to it.
        button.Add<UnlinkAccountButton>(type, controller, button.Add<CanvasGroup>());
    };
    addButton("UnlinkSocialNetwork", "settings_unlink_social_network", MonoSocialTypeEnum::FacebookId);
    addButton("UnlinkGamesPlatform", "settings_unlink_games_platform", MonoSocialTypeEnum::GooglePlayerId);
    return controller;
}

}  // namespace

Object& BuildSettingsView(Object& parent) {
    const ScreenParts screen = ScreenView(parent, "settings_title");
    const auto list =
        ScrollColumn(screen.body, "List", {.padding = Theme::cGap, .gap = Theme::cPopupPadding});
    Stretch(list.view);

    screen.root.Add<ScreenBase>(ScreenSettings{.defaultScreenId = "settings", .defaultTabId = "none"});
    // A braced list is evaluated from left to right, so the order here is also the order in which
    // the sections enter the column. The view keeps bare pointers, so the sections must live as
    // long as it does.
    screen.root.Add<UIViewSettings>(std::vector{&BuildColouring(list.content), &BuildAppearance(list.content),
                                                &BuildAbout(list.content), &BuildAccount(list.content)});
    screen.root.Add<FeatureTabForceHider>();

    // Built after the sections, so that the buttons land at the end of the list.
    UnlinkSettingsController& unlink = BuildUnlinkButtons(list.content);
    // The controller can deactivate its own object, so the signal comes from the screen's
    // container, which can still wake it. The container must be on the root by now.
    unlink.Keep(screen.root.Get<UIContainer>().OnShow.Subscribe([&unlink] { unlink.CheckState(); }));
    return screen.root;
}

}  // namespace Tindra
