#include "engine/ui/blocks/controls.h"

#include "engine/ui/blocks/containers.h"
#include "engine/ui/blocks/labels.h"

namespace Engine {
namespace {

constexpr float cButtonPadding = 22;
constexpr float cButtonIconSize = 22;
constexpr float cIconShare = 0.55f;
constexpr Vec2 cSwitchSize{50, 30};
constexpr float cKnobSize = 24;
constexpr float cChipPadding = 16;
constexpr float cNavigationIconSize = 26;
constexpr float cNavigationHeight = 56;
constexpr float cSliderTrackHeight = 6;

Toggle& AddToggle(Object& object, Toggle::Look look) {
    Toggle& toggle = object.Add<Toggle>(std::move(look));
    if (auto* group = object.Parent()->Find<ToggleGroup>()) group->Add(toggle);
    return toggle;
}

Image& Knob(Node parent, const Color& color) {
    const ImageStyle look{.color = color, .corners = Theme::cRound, .shadow = Theme::cSoftShadow};
    return Pin(Sized(Panel(parent, "Knob", look), Vec2(cKnobSize)), Anchor::Center);
}

// A track with its fill, which is returned.
Image& Bar(Object& track, const Color& color, const Color& trackColor) {
    track.Add<Image>(ImageStyle{.color = trackColor, .corners = Theme::cRound}).SetRaycastTarget(false);
    Image& fill = Stretch(Panel(track, "Fill", {.color = color, .corners = Theme::cRound}));
    fill.SetRaycastTarget(false);
    return fill;
}

}  // namespace

Object& ButtonFace(Node parent, std::string name, const std::string& key, const ButtonOptions& options,
                   const Color& color, const Color& labelColor) {
    Object& face = Row(parent, std::move(name),
                       {.width = options.width,
                        .height = options.height.value_or(Theme::cButtonHeight),
                        .padding = Padding(cButtonPadding, 0),
                        .gap = Theme::cSmallGap,
                        .justify = Justify::Center,
                        .color = options.color.value_or(color),
                        .corners = Theme::cRound});
    const Color ink = options.labelColor.value_or(labelColor);
    if (!options.icon.empty()) Symbol(face, options.icon, ink, cButtonIconSize);
    Label(face, "Label", Theme::cStrong, {.color = ink, .align = TextAlign::Center}).SetKey(key);
    return face;
}

Object& IconButtonFace(Node parent, std::string name, const std::string& icon,
                       const IconButtonOptions& options) {
    const Shadow shadow = options.color == Theme::cCard ? Theme::cSoftShadow : Shadow{};
    Image& face =
        Panel(parent, std::move(name), {.color = options.color, .corners = Theme::cRound, .shadow = shadow});
    Pin(Symbol(face, icon, options.iconColor, std::round(options.size * cIconShare)), Anchor::Center);
    return Sized(face, Vec2(options.size)).GetObject();
}

Toggle& Switch(Node parent, std::string name) {
    Image& track = Sized(Panel(parent, std::move(name), {.corners = Theme::cRound}), cSwitchSize);
    Transform& knob = Knob(track, Theme::cCard).GetTransform();
    return AddToggle(track.GetObject(), [&track, &knob](float on) {
        track.SetColor(Lerp(Theme::cLine, Theme::cAccent, on));
        knob.SetAnchoredPosition({(on - 0.5f) * (cSwitchSize.x - cSwitchSize.y), 0});
    });
}

Toggle& TabChip(Node parent, std::string name, const std::string& key) {
    Object& chip = Pill(parent, std::move(name), {.padding = Padding(cChipPadding, 0), .shadow = Shadow{}});
    TextStyle oneLine = Theme::cCaption;
    oneLine.wraps = false;
    Text& label = Label(chip, "Label", oneLine);
    label.SetKey(key);
    return AddToggle(chip, [&pill = chip.Get<Image>(), &label](float on) {
        pill.SetColor(Theme::cInk.WithAlpha(on));
        label.SetColor(Lerp(Theme::cMuted, Theme::cOnColor, on));
    });
}

Toggle& NavigationTab(Node parent, std::string name, const std::string& icon, const std::string& key) {
    Object& tab = Grow(
        Column(parent, std::move(name), {.height = cNavigationHeight, .gap = 2, .justify = Justify::Center}));
    Icon& symbol = Symbol(tab, icon, Theme::cMuted, cNavigationIconSize);
    Text& label = Label(tab, "Label", Theme::cSmall);
    label.SetKey(key);
    return AddToggle(tab, [&symbol, &label](float on) {
        const Color color = Lerp(Theme::cMuted, Theme::cAccent, on);
        symbol.SetColor(color);
        label.SetColor(color);
    });
}

Toggle& ChoiceRow(Node parent, std::string name, const std::string& key) {
    Object& row = ListRow(parent, std::move(name), {}, key);
    Icon& mark = Symbol(row, {});
    Toggle& toggle = AddToggle(row, [&mark](float on) {
        mark.SetIcon(on > 0.5f ? "checkbox-marked-circle" : "checkbox-blank-circle-outline");
        mark.SetColor(Lerp(Theme::cLightAccent, Theme::cAccent, on));
    });
    toggle.SetPressedScale(1);
    return toggle;
}

Object& ListRow(Node parent, std::string name, const std::string& icon, const std::string& key) {
    Object& row = Row(parent, std::move(name));
    EditLayout(row).minSize.y = Theme::cMinTapSize;
    if (!icon.empty()) Symbol(row, icon, Theme::cAccent);
    Grow(Label(row, "Label")).SetKey(key);
    return row;
}

Slider& ProgressBar(Node parent, std::string name, const BarOptions& options) {
    Object& track = parent->AddChild(std::move(name));
    Placement::Resize(track, options.width, options.height);
    Slider& slider = track.Add<Slider>(Slider::Refs{.fill = &Bar(track, options.color, options.trackColor)});
    slider.SetEnabled(false);
    return slider;
}

Slider& SliderBar(Node parent, std::string name) {
    Object& root = WithHeight(parent->AddChild(std::move(name)), Theme::cMinTapSize);
    const Padding margin(cKnobSize / 2, (Theme::cMinTapSize - cSliderTrackHeight) / 2);
    Object& track = Stretch(root.AddChild("Track"), margin);
    Image& fill = Bar(track, Theme::cAccent, Theme::cLine);
    return root.Add<Slider>(Slider::Refs{.fill = &fill, .knob = &Knob(track, Theme::cAccent).GetObject()});
}

}  // namespace Engine
