#include "engine/ui/blocks/labels.h"

#include "engine/ui/blocks/containers.h"
#include "engine/ui/layout/fitters.h"

namespace Engine {
namespace {

constexpr float cCounterIconSize = 22;
constexpr float cBadgeHeight = 22;
constexpr float cBadgePadding = 7;
constexpr Vec2 cBadgeOverhang{-4, -6};

TextAlign NaturalAlign(const Object& parent) {
    const auto* layout = parent.Find<LinearLayout>();
    if (!layout) return TextAlign::Center;
    if (layout->GetDirection() == Direction::Row || layout->GetAlign() == Align::Start)
        return TextAlign::Left;
    return layout->GetAlign() == Align::End ? TextAlign::Right : TextAlign::Center;
}

Text& KeyedLabel(Node parent, const std::string& key, const TextStyle& style, const LabelOptions& options) {
    Text& label = Label(parent, key, style, options);
    label.SetKey(key);
    return label;
}

}  // namespace

Text& Heading(Node parent, const std::string& key, const LabelOptions& options) {
    return KeyedLabel(parent, key, Theme::cHeading, options);
}

Text& Subheading(Node parent, const std::string& key, const LabelOptions& options) {
    return KeyedLabel(parent, key, Theme::cSubheading, options);
}

Text& Body(Node parent, const std::string& key, const LabelOptions& options) {
    return KeyedLabel(parent, key, Theme::cBody, options);
}

Text& Caption(Node parent, const std::string& key, const LabelOptions& options) {
    LabelOptions muted = options;
    muted.color = options.color.value_or(Theme::cMuted);
    return KeyedLabel(parent, key, Theme::cCaption, muted);
}

Text& Label(Node parent, std::string name, const TextStyle& style, const LabelOptions& options) {
    TextStyle chosen = style;
    chosen.align = options.align.value_or(NaturalAlign(*parent));
    chosen.size = options.size.value_or(style.size);

    Object& label = parent->AddChild(std::move(name));
    label.Add<ContentFitter>();
    return label.Add<Text>(chosen, options.color.value_or(Theme::cInk));
}

Icon& Symbol(Node parent, const std::string& icon, const Color& color, float size) {
    return Sized(parent->AddChild("Icon").Add<Icon>(icon, color), Vec2(size));
}

PillParts Counter(Node parent, std::string name, const std::string& icon, const Color& iconColor) {
    const Padding padding(Theme::cGap - 2, 0, Theme::cGap + 2, 0);
    Object& pill = Pill(parent, std::move(name), {.padding = padding});
    Symbol(pill, icon, iconColor, cCounterIconSize);
    return {pill, Label(pill, "Label", Theme::cCounter)};
}

PillParts Badge(Node parent, std::string name, const Color& color) {
    Object& pill = Pill(
        parent, std::move(name),
        {.height = cBadgeHeight, .padding = Padding(cBadgePadding, 0), .color = color, .shadow = Shadow{}});
    EditLayout(pill).minSize.x = cBadgeHeight;
    return {pill, Label(pill, "Label", Theme::cSmall, {.color = Theme::cOnColor})};
}

PillParts CornerBadge(Node parent, std::string name, const Color& color) {
    const PillParts badge = Badge(parent, std::move(name), color);
    Pin(badge.root, Anchor::TopRight, cBadgeOverhang);
    return badge;
}

}  // namespace Engine
