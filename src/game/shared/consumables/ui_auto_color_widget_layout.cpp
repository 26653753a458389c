/*
 * Builds the notice as a pill pinned above the parent's bottom edge, inside a layer that carries
 * the widget.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/shared/consumables/ui_auto_color_widget.h"

namespace Tindra {

using namespace Engine;

UIAutoColorWidget& BuildAutoColorWidget(Object& parent, float height) {
    Object& root = Layer(parent, "Pick a colour");
    Object& notice = Pill(root, "Notice", {.padding = Padding(Theme::cCardPadding, 0), .color = Theme::cInk});
    Pin(notice, Anchor::Bottom, {0, height});
    Symbol(notice, "palette", Theme::cLightAccent, Theme::cSubheading.size);
    Text& label = Label(notice, "Label", Theme::cCounter, {.color = Theme::cOnColor});

    // The group belongs to the notice and not to the root, so deactivating the notice between
    // showings leaves the widget's own object active.
    auto& group = notice.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    return root.Add<UIAutoColorWidget>(UIAutoColorWidget::Refs{.label = label, .group = group});
}

}  // namespace Tindra
