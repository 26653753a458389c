/*
 * Builds the object tree of the guide's popup: a panel with the speech bubble and its arrow, and
 * three empty objects that mark where the panel can stand. The components get references into this
 * tree, so its parts have to live as long as the popup.
 */
#include "engine/ui/blocks/blocks.h"
#include "ui/elements/element_animations.h"
#include "ui/elements/ui_root.h"
#include "ui/tutorial/master/tutorial_master_popup.h"
#include "ui/tutorial/tutorial_figures.h"
#include "ui/tutorial/tutorial_sort_orders.h"

namespace Orvane {

using namespace Engine;

namespace {

// Also limits the arrow: it can go half of this, 171.5, less two corner radii, to either side of
// the window's middle.
constexpr float cBubbleWidth = 343;
constexpr float cArrowSide = 20;
constexpr float cArrowCorners = 4;

// At a share of the popup's height.
const Transform* AddSite(Object& popup, const char* name, float height) {
    Transform& site = popup.AddChild(name).GetTransform();
    // Equal anchors make a point that moves with the popup's size: a height of 0.83 in a popup
    // 1000 high is 830 from its bottom.
    site.SetAnchors({0.5f, height}, {0.5f, height});
    return &site;
}

// Sets no position for the bubble or the arrow, because the panel's late update places both anew.
TutorialMasterPanel& AddPanel(Object& popup) {
    Object& panel = popup.AddChild("Panel");
    Object& bubble = Row(panel, "Bubble",
                         {.width = cBubbleWidth,
                          .padding = Padding(Theme::cCardPadding, Theme::cGap),
                          .color = Theme::cCard,
                          .corners = Theme::cPopupCorners,
                          .shadow = Theme::cDeepShadow});
    GuideFigure(bubble);
    Text& text = Grow(Label(bubble, "Speech"));

    Image& arrow =
        Sized(Panel(panel, "Arrow", {.color = Theme::cCard, .corners = cArrowCorners}), Vec2(cArrowSide));
    // A square of side 20 is about 28 across its corners. Centred on the bubble's edge, about 14
    // of that stands out as the tip, a little less for the rounding, and the shared colour hides
    // the rest against the bubble.
    arrow.GetTransform().SetRotation(45);
    return panel.Add<TutorialMasterPanel>(TutorialMasterPanel::Refs{.rectTransform = panel.GetTransform(),
                                                                    .bubble = bubble.GetTransform(),
                                                                    .tutorialText = text,
                                                                    .arrowObject = arrow.GetObject()});
}

}  // namespace

// The panel divides window pixels by the screen's size and uses the result as anchors in here,
// which is right only while this layer fills the window.
Object& BuildTutorialMasterPopup(Object& parent) {
    using enum TutorialMasterSite;
    Object& popup = Layer(parent, "TutorialMasterPopup");
    popup.Add<Canvas>();
    popup.Add<CanvasGroup>().SetBlocksRaycasts(false);
    popup.Add<SortableUIUnit>(TutorialSortOrders::cPopups);
    AddFadeAnimations(popup);
    popup.Add<TutorialMasterPopup>(TutorialMasterPopup::Refs{
        .tutorialMasterPanel = AddPanel(popup),
        .tutorialMasterPositions = {{UpperMiddle, AddSite(popup, "UpperMiddle", 0.83f)},
                                    {Middle, AddSite(popup, "Middle", 0.5f)},
                                    {LowerMiddle, AddSite(popup, "LowerMiddle", 0.26f)}}});
    return popup;
}

}  // namespace Orvane
