/*
 * Checks how ViewManager orders views that are queued one after another and screens that are
 * stacked on each other. The fixture registers a template for each view name, and the manager
 * builds views from them on request. Request callbacks write "+" and "-" entries and the manager's
 * events write "top", "closed" and "all closed" into one list. After moves time on and takes that
 * list, so each expectation covers the exact order of what happened since the previous one.
 */
#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "game/shared/meta_state/meta_state_saved_data.h"
#include "game/shared/ui_kit/scene_ui.h"
#include "game/shared/views/popup_base.h"
#include "game/shared/views/screen_base.h"
#include "game/shared/views/view_frames.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Prize final : PopupBase {
    void Show(const ViewData& data) override {
        // A value of another type makes any_cast throw before the popup is shown, which gives the
        // tests a view that fails while opening.
        if (data.value.has_value()) static_cast<void>(std::any_cast<int>(data.value));
        PopupBase::Show(data);
    }
};

struct Reopener final : MetaElementState {
    SavedState Save(const std::string&, int, int) override { return Orvane::Payloads{{"name", TabName()}}; }
    void Load(const SavedState& data) override {
        ViewManager::Instance()->StackView(data->Get<std::string>("name"));
    }
    void SetDefault() override { SetReady(); }
};

void RegisterScreen(const std::string& name, VisibleSceneObject above = VisibleSceneObject::None) {
    // Captures by value, because the template runs when the view is first needed, long after the
    // arguments are gone.
    Templates::Current().Register(ViewTemplate(name), [=](Object& parent) -> Object& {
        Object& root = ScreenView(parent, name).root;
        root.Add<ScreenBase>(ScreenSettings{name, "none", above});
        root.Add<Reopener>();
        return root;
    });
}

class Views : public FrameFixture {
protected:
    Views() {
        for (const char* name : {"A", "B"}) {
            Templates::Current().Register(ViewTemplate(name), [](Object& parent) -> Object& {
                return PopupView(parent).root.Add<Prize>().GetObject();
            });
        }
        RegisterScreen("Pack", VisibleSceneObject::Tabs);
        RegisterScreen("Shop", VisibleSceneObject::Consumables);
        RegisterScreen("Settings");
        views.Keep(views.OnViewClosedEvent().Subscribe(
            [this](const auto& name) { events.push_back("closed " + name); }));
        views.Keep(views.OnViewOpenedEvent().Subscribe(
            [this](const auto& name) { events.push_back("top " + name); }));
        views.Keep(views.OnAllViewsClosedEvent().Subscribe([this] { events.emplace_back("all closed"); }));
    }

    ViewData Request(const std::string& name, Seconds delay = 0s) {
        return {.viewName = name,
                .delay = delay,
                .OnShowCallback = [this, name] { events.push_back("+" + name); },
                .OnHideCallback = [this, name] { events.push_back("-" + name); }};
    }

    std::vector<std::string> After(Seconds duration) {
        Advance(duration);
        // Leaves the list empty for the next call.
        return std::exchange(events, {});
    }

    static void Close(const char* name, Seconds delay = 0s) { Seen(name).Get<ViewBase>().Hide(delay); }

    std::vector<std::string> events;
    ViewManager& views = BuildSceneUi(Stage::Root()).views;
};

TEST_F(Views, QueuedViewsComeOneAtATimeAfterTheirDelays) {
    views.QueueView(Request("A", 1s));
    views.QueueView(Request("B", 1s));
    views.QueueView(Request("B"));
    EXPECT_THAT(After(0.9s), IsEmpty());
    EXPECT_THAT(After(5s), ElementsAre("+A"));
    Close("A", 1s);
    EXPECT_THAT(After(0.9s), IsEmpty());
    EXPECT_THAT(After(0.9s), ElementsAre("closed A", "-A"));
    // B's own delay of 1 s starts when A has gone, not when B was queued: 1.8 s after the Close
    // call B is still absent, and by 2.3 s it is there.
    EXPECT_THAT(After(0.5s), ElementsAre("+B"));
    Close("B");
    EXPECT_THAT(After(1s), ElementsAre("closed B", "-B", "+B"));
    // Three showings need only two popups, since the second B reuses the object of the first.
    EXPECT_EQ(Stage::Root().FindAllInChildren<Prize>(Inactive::Include).size(), 2u);
}

TEST_F(Views, ARequestThatCannotBeShownBlocksNothing) {
    views.QueueView(Request("Missing"));
    ViewData wrongValue = Request("A");
    wrongValue.value = "words";
    // Replaces the usual callback, so A leaves no "-A" entry. Queuing from inside it checks that
    // the manager accepts new requests while it is dealing with a failed one.
    wrongValue.OnHideCallback = [this] { views.QueueView(Request("B")); };
    views.QueueView(wrongValue);
    views.StackView(Request("B"));
    EXPECT_THAT(After(1s), ElementsAre("closed Missing", "-Missing", "+B", "top B", "closed A"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));

    // The B queued by the failed A has been waiting behind the stacked B and appears once that one
    // closes.
    Close("B");
    EXPECT_THAT(After(1s), ElementsAre("-B", "+B"));
}

TEST_F(Views, ScreensStackInTheirLayersAndTheBackKeyClosesTheTopOne) {
    auto& analytics = RecordAnalytics();
    views.StackView({.viewName = "Pack", .events = {{"tab_id", "forest"}}});
    for (const char* name : {"Shop", "Settings", "Settings"}) views.StackView(name);
    EXPECT_THAT(After(1s), ElementsAre("top Pack", "top Shop", "top Settings"));
    EXPECT_EQ(Seen("Pack").Parent()->Name(), "Lower screens");
    EXPECT_EQ(Seen("Shop").Parent()->Name(), "Middle screens");
    SaveShot("screen_view");

    views.QueueView(Request("A"));
    // Closes no screen while a popup is queued: if Settings had gone, "top Shop" would be in the
    // list.
    PressBack();
    EXPECT_THAT(After(1s), ElementsAre("+A"));
    Close("A");
    // Shop lies beneath Settings here, so the next Back uncovers Pack directly.
    Close("Shop");
    After(1s);
    PressBack();
    EXPECT_THAT(After(1s), ElementsAre("top Pack"));
    EXPECT_FALSE(Shown("Settings"));
    // Pack, Shop and Settings were shown once each and Pack again on its return, which makes 4.
    // The repeated request for Settings adds nothing, and Pack's second record still carries the
    // tab_id of its first request.
    EXPECT_EQ(analytics.Texts("screen_show").size(), 4u);
    EXPECT_THAT(analytics.Texts("screen_show").back(), HasSubstr("tab_id=forest"));

    TapShown("Back");
    EXPECT_THAT(After(1s), ElementsAre("all closed"));
}

TEST_F(Views, ClosingAllCallsOffWaitingScreensAndClearingSilencesEverything) {
    EXPECT_FALSE(views.CloseAllStackedViews());
    views.StackView("Pack");
    views.StackView("Shop");
    views.StackView(Request("Settings", 2s));
    After(1s);
    EXPECT_TRUE(views.CloseAllStackedViews());
    // Settings was still within its 2 s delay, so it gets its hide callback without ever having
    // been shown. Waiting 3 s proves that it does not turn up later.
    EXPECT_THAT(After(3s), ElementsAre("-Settings", "all closed"));

    views.QueueView(Request("A"));
    views.StackView(Request("Pack"));
    // Drops both requests without running their callbacks, and a view queued afterwards stays away
    // too.
    views.Clear();
    views.QueueView(Request("B"));
    EXPECT_THAT(After(1s), IsEmpty());
}

TEST_F(Views, OpenScreensComeBackInTheirOrder) {
    views.StackView("Settings");
    views.StackView("Pack");
    After(1s);
    const SavedState saved = views.Save({}, -1, -1);
    EXPECT_TRUE(MetaStateSavedData::Current().HasOpenViews);
    views.CloseAllStackedViews();
    After(1s);

    views.Load(saved);
    // Loading counts as finished only when the screens are open again, from the bottom of the
    // stack to the top.
    EXPECT_FALSE(views.IsReady());
    EXPECT_THAT(After(1s), ElementsAre("top Settings", "top Pack"));
    EXPECT_TRUE(views.IsReady());
}

}  // namespace
}  // namespace Tindra
