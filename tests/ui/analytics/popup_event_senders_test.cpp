/*
 * Builds a popup with an analytics id, a sender for its showings and a sender for its button, then
 * reads back the recorded events. The popup is shown, tapped and hidden twice, first with the
 * button enabled and then disabled. Both senders take their popup id and name from the shared
 * PopupAnalyticId.
 */
#include "ui/analytics/popup_event_senders.h"

#include "engine/ui/blocks/blocks.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"
#include "ui/elements/ui_popup.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using PopupEventSendersTest = FrameFixture;

TEST_F(PopupEventSendersTest, EveryShowingAndEveryClickIsReported) {
    // Recording starts before the popup exists, so its first event is caught as well.
    const auto& analytics = RecordAnalytics();
    const auto frame = PopupFrame(ScreenCanvas(Object::Create("Canvas")), "Popup");
    auto& button = PrimaryButton<UIButton>(frame.card, "Ok", "");
    auto& popup = frame.root.Add<UIPopup>();
    auto& id = frame.root.Add<PopupAnalyticId>(12, "offer");
    frame.root.Add<PopupEventSender>(id);
    frame.root.Add<PopupButtonEventSender>(id, 3, button);

    for (const bool isInteractable : {true, false}) {
        button.SetInteractable(isInteractable);
        Await(popup.ShowAsync());
        StepFrames();
        TapShown("Ok");
        // The popup was given no close button, so the tap leaves it open and it is hidden here for
        // the next round.
        Await(popup.Hide());
    }
    const auto ofThePopup = AllOf(HasSubstr("popup_id=12"), HasSubstr("popup_name=offer"));
    EXPECT_THAT(analytics.Texts("show_popup"), ElementsAre(ofThePopup, ofThePopup));
    // Two taps but one event: the tap on the disabled button does not count.
    EXPECT_THAT(analytics.Texts("popup_clicked"), ElementsAre(AllOf(ofThePopup, HasSubstr("button_id=3"))));
}

}  // namespace
