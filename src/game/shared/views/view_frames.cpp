/*
 * Builds the object trees that popups and screens start from, and attaches the container that
 * animates them. In a popup the card pops. In a screen the page slides while the backdrop, its
 * sibling under the root, stays out of the movement.
 */
#include "game/shared/views/view_frames.h"

#include "engine/ui/popup/container_looks.h"
#include "game/shared/views/view_base.h"

namespace Tindra {

using namespace Engine;

namespace {

// One gap above and one below a button of the smallest tap size. The body is inset by the same
// height, so it starts where the header ends.
constexpr float cHeaderHeight = Theme::cMinTapSize + 2 * Theme::cGap;
constexpr Vec2 cScreenSlide{56, 0};

}  // namespace

PopupParts PopupView(Object& parent, const BoxOptions& options) {
    const PopupParts popup = PopupFrame(parent, "Popup", options);
    popup.root.Add<UIContainer>(ContainerLooks::Pop(popup.card.GetTransform()));
    return popup;
}

ScreenParts ScreenView(Object& parent, const std::string& titleKey) {
    Object& root = Layer(parent, "Screen");
    Backdrop(root);
    Object& page = Layer(root, "Page");
    Object& body = Stretch(page.AddChild("Body"), {0, cHeaderHeight, 0, 0});
    Object& header = Dock(Row(page, "Header", {.height = cHeaderHeight, .padding = Theme::cGap}), Edge::Top);

    auto& back = IconButton(header, "Back", "chevron-left");
    // The view is looked up on the click, because the root need not have one yet while the layout
    // is being built.
    back.Keep(back.OnClick.Subscribe([&root] { root.Get<ViewBase>().Hide(0s); }));

    TextStyle oneLine = Theme::cHeading;
    // A long title stays on one line: it may shrink to the subheading's size, and beyond that it
    // is cut with an ellipsis.
    oneLine.wraps = false;
    oneLine.minSize = Theme::cSubheading.size;
    oneLine.ellipsis = true;
    Text& title = Grow(Label(header, "Title", oneLine));
    title.SetKey(titleKey);

    root.Add<UIContainer>(ContainerLooks::Slide(page.GetTransform(), cScreenSlide));
    return {root, header, title, body};
}

}  // namespace Tindra
