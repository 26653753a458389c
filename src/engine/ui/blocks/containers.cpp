#include "engine/ui/blocks/containers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/fitters.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> Either(const std::optional<T>& chosen, const std::optional<T>& usual) {
    return chosen ? chosen : usual;
}

Object& Box(Node parent, std::string name, Direction direction, const BoxOptions& chosen,
            const BoxOptions& usual) {
    Object& box = parent->AddChild(std::move(name));
    if (const auto color = Either(chosen.color, usual.color)) {
        box.Add<Image>(ImageStyle{.color = *color,
                                  .gradient = chosen.gradient,
                                  .corners = Either(chosen.corners, usual.corners).value_or(0),
                                  .shadow = Either(chosen.shadow, usual.shadow).value_or(Shadow{})});
    }
    box.Add<LinearLayout>(
        LinearLayoutSettings{.direction = direction,
                             .padding = Either(chosen.padding, usual.padding).value_or(0),
                             .gap = Either(chosen.gap, usual.gap).value_or(Theme::cGap),
                             .align = Either(chosen.align, usual.align).value_or(Align::Stretch),
                             .justify = Either(chosen.justify, usual.justify).value_or(Justify::Start)});
    box.Add<ContentFitter>();
    Placement::Resize(box, Either(chosen.width, usual.width), Either(chosen.height, usual.height));
    return box;
}

}  // namespace

Canvas& ScreenCanvas(Object& object, int sortOrder) {
    object.Add<CanvasScaler>();
    return object.Add<Canvas>(sortOrder);
}

Object& Layer(Node parent, std::string name) {
    return Stretch(parent->AddChild(std::move(name)));
}

Object& Row(Node parent, std::string name, const BoxOptions& options) {
    return Box(parent, std::move(name), Direction::Row, options, {.align = Align::Center});
}

Object& Column(Node parent, std::string name, const BoxOptions& options) {
    return Box(parent, std::move(name), Direction::Column, options, {});
}

Object& Card(Node parent, std::string name, const BoxOptions& options) {
    return Box(parent, std::move(name), Direction::Column, options,
               {.padding = Theme::cCardPadding,
                .color = Theme::cCard,
                .corners = Theme::cCardCorners,
                .shadow = Theme::cSoftShadow});
}

Object& Pill(Node parent, std::string name, const BoxOptions& options) {
    return Hug(Box(parent, std::move(name), Direction::Row, options,
                   {.height = Theme::cPillHeight,
                    .padding = Padding(Theme::cGap, 0),
                    .gap = Theme::cSmallGap,
                    .align = Align::Center,
                    .justify = Justify::Center,
                    .color = Theme::cCard,
                    .corners = Theme::cRound,
                    .shadow = Theme::cSoftShadow}));
}

Object& Grid(Node parent, std::string name, int columns, float cellAspect, const Padding& padding) {
    Object& grid = parent->AddChild(std::move(name));
    grid.Add<GridLayout>(GridLayoutSettings{
        .columns = columns, .cellAspect = cellAspect, .padding = padding, .gap = Vec2(Theme::cGap)});
    grid.Add<ContentFitter>(FitAxes::Height);
    return grid;
}

Object& Spacer(Node parent) {
    return Grow(parent->AddChild("Spacer"));
}

Object& Spacer(Node parent, float size) {
    const auto* layout = parent->Find<LinearLayout>();
    const bool inRow = layout && layout->GetDirection() == Direction::Row;
    return Sized(parent->AddChild("Spacer"), inRow ? Vec2(size, 0) : Vec2(0, size));
}

Image& Divider(Node parent) {
    return WithHeight(Panel(parent, "Divider", {.color = Theme::cLine}), 1);
}

Image& Panel(Node parent, std::string name, const ImageStyle& style) {
    return parent->AddChild(std::move(name)).Add<Image>(style);
}

Image& Backdrop(Node parent, const Color& color) {
    return Stretch(Panel(parent, "Backdrop", {.color = color}));
}

RawImage& PictureBox(Node parent, std::string name, float corners) {
    return parent->AddChild(std::move(name))
        .Add<RawImage>(ImageStyle{.corners = corners, .fit = ImageFit::Cover});
}

PopupParts PopupFrame(Node parent, std::string name, const BoxOptions& options) {
    constexpr float cHeadroom = 8;
    constexpr float cSide = Theme::cPopupPadding;

    Object& root = Layer(parent, std::move(name));
    Image& dimmer = Stretch(Panel(root, "Dimmer", {.color = Theme::cDimmer}));
    Object& card = Box(root, "Card", Direction::Column, options,
                       {.width = Theme::cPopupWidth,
                        .padding = Padding(cSide, cSide + cHeadroom, cSide, cSide),
                        .color = Theme::cCard,
                        .corners = Theme::cPopupCorners,
                        .shadow = Theme::cDeepShadow});
    return {root, root.Add<Canvas>(), root.Add<CanvasGroup>(), dimmer, Pin(card, Anchor::Center)};
}

}  // namespace Engine
