/*
 * Builds the settings button and the panel that it opens, both pinned to the parent's top right
 * corner. The panel is filled with two switches and a section of shadings, then laid out, and only
 * then given the SettingsToggler that moves it.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/colouring/settings/settings_toggler.h"
#include "game/colouring/settings/shading_selector_core.h"
#include "game/shared/settings/toggle_listener_base.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cPanelWidth = 260;
// Strong enough to lift a white card off a white picture.
constexpr Shadow cPanelShadow{.color = Theme::cInk.WithAlpha(0.28f), .blur = 16, .offset = {0, -5}};

// What a switch does comes from the Listener type, added as a component to the switch's own object
// and not to the row.
template <class Listener>
void AddSwitch(Object& panel, const std::string& name, const std::string& icon, const std::string& key) {
    Switch(ListRow(panel, name, icon, key), "Switch").GetObject().Add<Listener>();
}

}  // namespace

Object& BuildCoreSettings(Object& parent, TouchInput& touchInput) {
    auto& button = Pin(IconButton(parent, "Settings", "settings", {.iconColor = Theme::cMuted}),
                       Anchor::TopRight, Vec2(Theme::cGap));

    Object& panel = Card(parent, "Settings panel",
                         {.width = cPanelWidth, .gap = Theme::cSmallGap, .shadow = cPanelShadow});
    // The offset clears the button: a gap above it, its minimum tap size and a gap below. With a
    // gap of 10 and a tap size of 44, say, that is 64.
    Pin(panel, Anchor::TopRight, {Theme::cGap, Theme::cMinTapSize + 2 * Theme::cGap});
    AddSwitch<MusicToggle>(panel, "Music", "music-note", "core_settings_music");
    AddSwitch<HapticToggle>(panel, "Haptics", "vibrate", "core_settings_haptics");

    Object& shadings = Column(panel, "Shadings", {.gap = Theme::cSmallGap});
    Divider(shadings);
    ListRow(shadings, "Title", "texture", "core_settings_shading");
    Object& choices = Row(shadings, "Choices", {.justify = Justify::Center});
    choices.Add<ShadingSelectorCore>();
    // Without a single choice the whole section is hidden, divider and title included.
    shadings.SetActive(choices.ChildCount() > 0);

    // The toggler measures the panel's place and width when it is created, so the layout has to be
    // final by then.
    Layout::ForceRebuild(panel);
    panel.Add<SettingsToggler>(
        SettingsToggler::Refs{.settingsButton = button,
                              .targetImage = *button.GetObject().FindInChildren<Icon>(),
                              .inactiveColor = Theme::cAccent,
                              .touchInput = touchInput});
    return button.GetObject();
}

}  // namespace Tindra
