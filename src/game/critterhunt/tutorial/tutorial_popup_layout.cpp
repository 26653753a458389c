/*
 * Builds the tutorial popup as an object tree: a popup frame whose card holds three contents and
 * the look of a button, with the components for animation, sorting, behaviour and sound on the
 * root. The contents start hidden and are handed to the popup component by id, which then chooses
 * the one to show.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/critterhunt/audio/hog_sounds.h"
#include "game/critterhunt/audio/ui_sounds.h"
#include "game/critterhunt/popups/medal.h"
#include "game/critterhunt/tutorial/tutorial_popup.h"
#include "game/shared/consumables/token_looks.h"
#include "ui/elements/element_animations.h"
#include "ui/elements/ui_root.h"
#include "ui/tutorial/tutorial_sort_orders.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// As the scripts know them.
constexpr int cWelcomeContent = 0;
constexpr int cBonesContent = 1;
constexpr int cHeartsContent = 2;

constexpr float cMedalSize = 96;

// The text keys are derived from one stem: "tutorial_bones" gives "tutorial_bones_title" and
// "tutorial_bones_message". The column is returned hidden, so that it is not seen before the popup
// has picked it.
Object* AddContent(Object& card, const char* name, const std::string& textKey, const TokenLook& look) {
    Object& content = Column(card, name, {.padding = Padding(0, 0, 0, Theme::cSmallGap)});
    Medal(Row(content, "Picture", {.justify = Justify::Center}), look.icon, look.color, look.ground,
          cMedalSize);
    Heading(content, textKey + "_title");
    Body(content, textKey + "_message", {.color = Theme::cMuted});
    return &Hidden(content);
}

}  // namespace

Object& BuildTutorialPopup(Object& parent) {
    const PopupParts popup = PopupFrame(parent, "TutorialPopup");
    // The scripts darken the scene with a highlight, which leaves what the card speaks of in plain view.
    Hidden(popup.dimmer);

    // These keys are what a step's contentId is compared with. The map holds plain pointers to
    // children of the card.
    TutorialPopup::Contents contents{
        {cWelcomeContent,
         AddContent(popup.card, "Welcome", "tutorial_welcome", TokenLooks::Tinted("paw", Theme::cAccent))},
        {cBonesContent, AddContent(popup.card, "Bones", "tutorial_bones", TokenLooks::cBone)},
        {cHeartsContent,
         AddContent(popup.card, "Hearts", "tutorial_hearts", TokenLooks::Tinted("heart", Theme::cRose))}};
    // Only a face: the scripts wait for a tap anywhere.
    ButtonFace(popup.card, "Continue", "button_continue", {}, Theme::cAccent, Theme::cOnColor);

    AddPopupAnimations(popup);
    popup.root.Add<SortableUIUnit>(TutorialSortOrders::cPopups);
    // The popup component is created first, as an argument of the sound component that is built
    // around it. The contents are moved into it, and must not be used afterwards.
    popup.root.Add<PopupSound>(popup.root.Add<TutorialPopup>(std::move(contents)),
                               PopupSound::Sounds{HogSounds::cPopupOpen},
                               PopupSound::Sounds{HogSounds::cPopupClose});
    return popup.root;
}

}  // namespace Tindra
