/*
 * Queues the game's system popups on a simulated screen and checks which one shows, what its
 * buttons do and which gestures close it. The fixture builds a page with a canvas and a backdrop;
 * the tests then queue popups, move the clock past their animations, and read texts or tap buttons
 * by object name. Popup actions write into one shared list of calls, so a test can compare both
 * their order and their number.
 */
#include <gmock/gmock.h>

#include "engine/text/icons.h"
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/popup/popups.h"
#include "frame/storage/app_storage.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"
#include "ui/popups/popup_factory.h"
#include "ui/popups/popup_parts.h"
#include "ui/popups/popups_config_repository.h"
#include "ui/popups/ui_popup_creator.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Near the corner, clear of the popup's own panel, so that a tap here lands on the overlay around
// it.
constexpr Vec2 cOnOverlay{10, 10};

class SystemPopups : public FrameFixture {
protected:
    SystemPopups() {
        LoadGameData();
        // A default set of styles, which the fallback test later unbinds and replaces.
        DI::Bind<PopupButtonStylesStaticData>(std::make_shared<PopupButtonStylesStaticData>());
        Object& page = Object::Create("Page");
        ScreenCanvas(page);
        Backdrop(page);
        // Comes last, so that tests reading log.Problems() see nothing from the setup.
        log.Clear();
    }

    // Waits before it looks, so that a popup on its way out is gone and the next one is in place.
    // An empty result means that nothing with this label is on the screen. Each call moves the
    // clock by 0.6 s, which counts in tests that measure time.
    static std::string Showing(const char* label = "Title") {
        Advance(0.6s);
        const Object* object = Shown(label);
        return object ? object->Get<Text>().GetText() : "";
    }

    // Waits like Showing, so the popup is open when tapped. A TapShown right after it meets the
    // same popup while it is closing.
    static void Press(const char* button) {
        Advance(0.6s);
        TapShown(button);
    }

    // The action keeps a pointer to the fixture, so it must not run after the test has ended.
    IPopupFactory::Action Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    static UIPopupCreator& Creator() { return The<UIPopupCreator>(); }

    PopupFactory popups;
    std::vector<std::string> calls;
};

TEST_F(SystemPopups, ComeOneAtATimeByPriorityAndOnlyARepeatIsDropped) {
    auto& analytics = RecordAnalytics();
    popups.GenerateDeleteMatchConfirmationPopup({}, {});
    popups.GenerateRestartMatchConfirmationPopup({}, {});
    EXPECT_EQ(Showing(), "Delete this work?");

    popups.GenerateCoffeeBreakPopup();
    popups.GenerateCoffeeBreakPopup();
    popups.GenerateBanPopup();
    // Five calls give five events although only four popups will come up: an event is sent when a
    // popup is asked for, not when it appears, and the dropped repeat is reported too.
    EXPECT_EQ(analytics.Texts("show_popup").size(), 5u);

    // The delete question was already on the screen, yet it gives way to the two later popups and
    // returns after them. Within one priority the order of asking holds, so the restart question
    // comes last.
    for (const char* title : {"Coffee break", "Account blocked", "Delete this work?", "Start again?"}) {
        EXPECT_EQ(Showing(), title);
        // Quitting is requested by the button of the blocked account popup, not by that of the
        // coffee break. The request stays set, so it is expected for the last two titles.
        EXPECT_EQ(runtime.QuitRequested(), title[0] == 'D' || title[0] == 'S');
        TapShown("Button1");
    }
    EXPECT_EQ(Showing(), "");
    // Closed popups are removed from the canvas, not just hidden.
    EXPECT_EQ(Popups::Current().CanvasObject().ChildCount(), 0u);
}

TEST_F(SystemPopups, TheUpdatePopupStaysAndTheSavedNoticeLeavesByItself) {
    popups.GenerateSaveSuccessPopup();
    // With the 0.6 s inside Showing, the notice is checked at 2.1 s, when it is still there, and
    // at 2.7 s, when it has left without a tap.
    Advance(1.5s);
    EXPECT_EQ(Showing("Message"), "Picture saved");
    EXPECT_EQ(Showing("Message"), "");

    popups.GenerateNeedUpdatePopup();
    Press("Button1");
    Press("Button1");
    PressBack();
    Pointer().Tap(cOnOverlay);
    EXPECT_EQ(Showing(), "Time to update");
    // Two copies of the store address: both presses opened it, and neither they nor the back key
    // nor the overlay closed the popup.
    EXPECT_EQ(platform.opener.urls, std::vector(2, AppSettings::Instance().AppStoreURL()));
}

TEST_F(SystemPopups, EachButtonRunsItsActionOnceAndReportsItsNumber) {
    auto& analytics = RecordAnalytics();
    for (const char* button : {"Button1", "Button2", "Close"}) {
        // A fresh popup for each button, since a press closes it. The three actions belong to
        // Button1, Button2 and Close, in that order.
        popups.ChooseWhatToDoWithProfileOnGamesPlatformLink(Note("this"), Note("another"), Note("cancel"));
        Press(button);
        // A second tap with no time in between, while the popup is closing, must not run the
        // action again.
        TapShown(button);
    }
    for (const char* button : {"Button1", "Button2"}) {
        popups.GenerateStoragePermissionPopup(Note("yes"));
        Press(button);
    }
    // Of the two answers to the storage popup, just one runs the action and is reported as a
    // click.
    EXPECT_THAT(calls, ElementsAre("this", "another", "cancel", "yes"));
    EXPECT_THAT(analytics.Texts("popup_clicked"),
                ElementsAre(HasSubstr("button_id=0"), HasSubstr("button_id=1"), HasSubstr("button_id=2"),
                            HasSubstr("button_id=0")));

    const CompletionSource<> accepted;
    popups.GeneratePrivacyPolicyUpdatePopup(accepted);
    Press("privacy_policy_link");
    Press("privacy_policy_terms_link");
    EXPECT_THAT(platform.opener.urls, ElementsAre("builtin://content/legal/en/privacy.html",
                                                  "builtin://content/legal/en/terms.html"));
    // The links open their pages but neither close the popup nor count as consent.
    EXPECT_FALSE(accepted.IsDone());
    Press("Button1");
    EXPECT_TRUE(accepted.IsDone());

    popups.GenerateGdprPopup();
    Press("Button1");
    // The empty default tells a stored "0" from a key that was never written.
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyGdprAccepted, ""), "0");

    popups.GenerateLeaveConfirmationPopup({}, {}, 0.4567f);
    // The share becomes a percentage with one decimal: 0.4567 gives 45.7%.
    EXPECT_THAT(Showing("Message"), HasSubstr("<color=#639B83>45.7%</color>"));
}

TEST_F(SystemPopups, TheMaskDecidesWhichGesturesClose) {
    const std::function<void()> gestures[] = {PressBack, [] { Pointer().Tap(cOnOverlay); },
                                              [] { TapShown("Title"); }};
    // Rows are masks 0 to 3; columns are the back key, a tap on the overlay and a tap on the
    // title. Mask 3 is more than 1 and 2 together, as it also lets a tap on the popup itself close
    // it.
    constexpr bool cCloses[4][3] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (int mask = 0; mask < 4; ++mask) {
        for (int gesture = 0; gesture < 3; ++gesture) {
            Popup& popup =
                *UIPopupCreator::CreatePopup({.TemplateName = PopupsConfigRepository::popupOneButton,
                                              .Title = "Title",
                                              .AccessorMask = PopupAccessEnum(mask)});
            Popups::Current().Enqueue(popup);
            Advance(0.6s);
            gestures[gesture]();
            EXPECT_EQ(popup.IsClosing(), cCloses[mask][gesture]) << mask << " " << gesture;
            // Closes the popup where the gesture did not, so that it can't stand in the way of the
            // next round.
            popup.Hide();
        }
    }
}

TEST_F(SystemPopups, MissingStylesAndTemplatesFallBackWithAWarning) {
    // The popup is built but never queued, because the button has its colour as soon as the popup
    // is created.
    const auto rightColor = [] {
        return UIPopupCreator::CreatePopup({.TemplateName = PopupsConfigRepository::popupTwoButtons,
                                            .RightButtonStyle = PopupButtonStyleEnum::Important})
            ->GetObject()
            .FindChild("Button2")
            ->Get<Image>()
            .GetColor();
    };
    DI::Unbind<PopupButtonStylesStaticData>();
    EXPECT_EQ(rightColor(), Color::White());
    // Only the Default style is given, so a request for Important falls back to its rose.
    DI::Bind<PopupButtonStylesStaticData>(std::make_shared<PopupButtonStylesStaticData>(
        std::vector<PopupButtonStyle>{{PopupButtonStyleEnum::Default, Theme::cRose, Theme::cInk}}));
    EXPECT_EQ(rightColor(), Theme::cRose);
    EXPECT_EQ(UIPopupCreator::CreatePopup({.TemplateName = "Nothing"}), nullptr);
    EXPECT_THAT(log.Problems(),
                ElementsAre(HasSubstr("Static data"), HasSubstr("Right popup"), HasSubstr("Nothing")));
}

TEST_F(SystemPopups, TheInputPopupHandsOverWhatWasTyped) {
    // The handler is shared by all input popups and is set before one is opened.
    UiPopupInputData::PopupUserInputData() = [this](const std::string& text) { calls.push_back(text); };
    Popups::Current().Enqueue(
        *UIPopupCreator::CreatePopup({.TemplateName = PopupsConfigRepository::popupTwoButtonsInput,
                                      .Title = "Your name",
                                      .Message = "What shall we call you?",
                                      .Button1Text = "Cancel",
                                      .Button2Text = "OK",
                                      .ButtonsLayout = PopupLayoutEnum::Vertical}));
    runtime.Get<Input>().Push({.kind = InputEvent::Kind::Text, .text = "Åsaé"});
    // Erasing takes a whole character, not a byte: "é" is two bytes in UTF-8, and "Åsa" must
    // remain intact.
    runtime.Get<Input>().Push({.kind = InputEvent::Kind::Erase});
    Advance(0.6s);
    SaveShot("popup_input");
    TapShown("Button2");
    EXPECT_THAT(calls, ElementsAre("Åsa"));
}

TEST_F(SystemPopups, EveryMessageHasItsWordsAndItsIcon) {
    popups.GenerateGdprPopup();
    popups.GeneratePlayingFromOtherDevicePopup();
    popups.GenerateBanPopup();
    popups.GenerateNeedUpdatePopup();
    popups.GenerateCoffeeBreakPopup();
    popups.GenerateSaveSuccessPopup();
    popups.GenerateStoragePermissionPopup({});
    popups.ChooseWhatToDoWithProfileOnSocialNetworkLink({}, {}, {});
    popups.ChooseWhatToDoWithProfileOnGamesPlatformLink({}, {}, {});
    popups.ChooseWhatToDoWithProfileOnGameCenterLink({}, {}, {});
    popups.GenerateLeaveConfirmationPopup({}, {}, 0.45f);
    popups.GenerateRestartMatchConfirmationPopup({}, {});
    popups.GenerateDeleteMatchConfirmationPopup({}, {});
    popups.GeneratePrivacyPolicyUpdatePopup({});
    Creator().CreateStreakProgressRecoveryPopup({}, {});
    Creator().CreateDailyMatchPopup(MakeIconSprite("flower", 256), {}, {});

    int count = 0;
    // Each round hides the popup on top so that the next can come. A popup with an empty message
    // would end the loop early, and the count of 16 would then fail.
    for (; !Showing("Message").empty(); ++count) {
        Popup& popup = *Seen("Message").FindInParents<Popup>();
        SaveShot("popup_" + popup.Identifier());
        popup.Hide();
    }
    EXPECT_EQ(count, 16);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace Orvane
