// The blocks that the player taps and drags. A button can be of any control type: `PrimaryButton<MyButton>`.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/slider.h"
#include "engine/ui/theme.h"
#include "engine/ui/toggle.h"

namespace Engine {

// What is left out is the button's own default.
struct ButtonOptions {
    // Before the label.
    std::string icon;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Color> color;
    std::optional<Color> labelColor;
};

struct IconButtonOptions {
    float size = Theme::cMinTapSize;
    // A white button has a shadow; a clear one is only its icon.
    Color color = Theme::cCard;
    Color iconColor = Theme::cInk;
};

// The looks alone. Their children are named "Icon" and "Label"; an empty key leaves the label for `SetText`.
Object& ButtonFace(Node parent, std::string name, const std::string& key, const ButtonOptions& options,
                   const Color& color, const Color& labelColor);
Object& IconButtonFace(Node parent, std::string name, const std::string& icon,
                       const IconButtonOptions& options);

template <class T = Button>
T& PrimaryButton(Node parent, std::string name, const std::string& key, const ButtonOptions& options = {}) {
    return ButtonFace(parent, std::move(name), key, options, Theme::cAccent, Theme::cOnColor).Add<T>();
}

template <class T = Button>
T& SecondaryButton(Node parent, std::string name, const std::string& key, const ButtonOptions& options = {}) {
    return ButtonFace(parent, std::move(name), key, options, Theme::cSoftAccent, Theme::cDeepAccent).Add<T>();
}

// Only its words, for the choice that matters least.
template <class T = Button>
T& TextButton(Node parent, std::string name, const std::string& key, const ButtonOptions& options = {}) {
    return ButtonFace(parent, std::move(name), key, options, Color::Clear(), Theme::cMuted).Add<T>();
}

template <class T = Button>
T& IconButton(Node parent, std::string name, const std::string& icon, const IconButtonOptions& options = {}) {
    return IconButtonFace(parent, std::move(name), icon, options).Add<T>();
}

// A cross named "Close" on the top right corner of a card.
template <class T = Button>
T& CloseButton(Node card) {
    const IconButtonOptions look{.color = Color::Clear(), .iconColor = Theme::cMuted};
    return Pin(IconButton<T>(card, "Close", "close", look), Anchor::TopRight, Vec2(Theme::cSmallGap / 2));
}

// Each of these toggles joins the `ToggleGroup` on its parent, if there is one.
Toggle& Switch(Node parent, std::string name);
// A word that gets a dark pill when it is chosen.
Toggle& TabChip(Node parent, std::string name, const std::string& key);
// An icon over a small word, for the bar at the bottom of a screen.
Toggle& NavigationTab(Node parent, std::string name, const std::string& icon, const std::string& key);
// A line of a list of choices, with a round mark at its end.
Toggle& ChoiceRow(Node parent, std::string name, const std::string& key);

// An icon and words at the left; what is added to it goes to the right.
Object& ListRow(Node parent, std::string name, const std::string& icon, const std::string& key);

struct BarOptions {
    std::optional<float> width;
    float height = 12;
    Color color = Theme::cAccent;
    Color trackColor = Theme::cLine;
};

// Shows a value from 0 to 1, and ignores the pointer.
Slider& ProgressBar(Node parent, std::string name, const BarOptions& options = {});
Slider& SliderBar(Node parent, std::string name);

}  // namespace Engine
