/*
 * Drives the UI manager through a real dependency scope, with small screens, popups and a widget
 * built from registered templates. The fixture registers a template per type, prepares the assets
 * manager, and then builds the scope that yields the manager. From there the tests show, hide and
 * destroy elements through the manager and look at events, layers, visibility and the log. Showing
 * is asynchronous, so most steps are awaited or followed by stepped frames before the result is
 * read.
 */
#include "ui/elements/ui_manager.h"

#include <gmock/gmock.h>

#include "data/assets/assets_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/blocks/blocks.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"
#include "ui/elements/element_animations.h"
#include "ui/elements/simple_tween_scale_animation.h"
#include "ui/elements/ui_element_events.h"
#include "ui/elements/ui_extensions.h"
#include "ui/elements/ui_installers.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// Takes an int when shown, which it keeps so that a test can see it arrive.
struct Hud final : UIScreenT<int> {
    void Initialize(int data) override { level = data; }
    int level = 0;
};
struct Map final : UIScreen {};
// Records whether the scope injected it, as a popup made from a template has to be.
struct Dialog final : UIPopup, IInjectable {
    using UIPopup::UIPopup;
    void Inject(Resolver&) override { wasInjected = true; }
    bool wasInjected = false;
};
struct Hint final : UIPopup {
    using UIPopup::UIPopup;
};
// Counts its refreshes, which come with the showing of its screen.
struct Lives final : UIWidget {
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

struct Scope final : DependencyScope {
    void Configure(ScopeBuilder& builder) override {
        // Picks up the installers on this object, so they have to be added before Build is called.
        ScopeExtensions::RegisterMonoInstallers(*this, builder);
    }
};

template <class T>
void Register(Templates::Builder builder) {
    // The type's name is the key, and the builder makes a new object under the parent it is given.
    Templates::Current().Register(TypeName<T>(), std::move(builder));
}

template <class T>
Object& BuildScreen(Object& parent) {
    // Named after the type too, which is the name that the tests look for, such as "Hud".
    Object& root = Layer(parent, TypeName<T>());
    root.Add<Canvas>();
    root.Add<WidgetsContainer>();
    AddFadeAnimations(root);
    return root.Add<T>().GetObject();
}

Object& BuildDialog(Object& parent) {
    const PopupParts popup = PopupFrame(parent, "Dialog");
    AddPopupAnimations(popup);
    // Puts the dialog on layer 2000. Hint has no such unit and ends up on layer 1000.
    popup.root.Add<SortableUIUnit>(2000);
    return popup.root
        .Add<Dialog>(UIPopupSettings{.closeButton = PrimaryButton<UIButton>(popup.card, "Ok", "OK")})
        .GetObject();
}

class UIManagerTest : public FrameFixture {
protected:
    UIManagerTest() {
        Register<Hud>(BuildScreen<Hud>);
        Register<Map>(BuildScreen<Map>);
        Register<Dialog>(BuildDialog);
        Register<Lives>(
            [](Object& parent) -> Object& { return parent.AddChild("Lives").Add<Lives>().GetObject(); });
        Register<Hint>([](Object& parent) -> Object& {
            return PopupFrame(parent, "Hint")
                .root.Add<Hint>(UIPopupSettings{.autoHideOnTapAnywhere = true, .enableAutoHide = true})
                .GetObject();
        });
        DI::Bind<IAssetsManager>(std::make_shared<AssetsManager>());
        // The assets manager must be bound and ready before the scope is built.
        Await(DI::Get<IAssetsManager>()->InitializeAsync());

        scope.Add<UIRootInstaller>();
        scope.Add<UIInstaller>();
        scope.Add<Scope>().Build();
        // Belongs to the container, so it must not be used once the scope is destroyed.
        ui = &scope.Get<Scope>().Container().Resolve<IUIManager>();
    }

    Object& scope = Object::Create("Scope");
    IUIManager* ui;
};

TEST_F(UIManagerTest, OneScreenIsCurrentAndEachIsMadeOnce) {
    std::vector<std::string> events;
    Subscriptions listening;
    listening += ui->OnScreenShown.Subscribe(
        [&](UIScreen& screen) { events.push_back("+" + screen.GetObject().Name()); });
    listening += ui->OnScreenHidden.Subscribe(
        [&](UIScreen& screen) { events.push_back("-" + screen.GetObject().Name()); });

    const Handle<Hud> hud = Await(ui->ShowScreenAsync<Hud>(7, CancellationToken()));
    EXPECT_EQ(hud->level, 7);
    Await(ui->ShowScreenAsync<Map>());
    EXPECT_FALSE(Shown("Hud"));
    // Map is current by now, so neither hiding nor destroying Hud has an effect: no event comes,
    // and the next show returns the same object.
    Await(ui->HideScreenAsync<Hud>());
    ui->DestroyScreen<Hud>();
    EXPECT_EQ(Await(ui->ShowScreenAsync<Hud>()), hud);
    EXPECT_TRUE(Shown("Hud"));

    // Hud is current this time, so it is reported as hidden and then really goes.
    ui->DestroyScreen<Hud>();
    StepFrames();
    EXPECT_FALSE(hud || ui->CurrentScreen() || ui->TryGetScreen<Hud>());
    // The old screen is reported hidden before the new one is reported shown.
    EXPECT_THAT(events, ElementsAre("+Hud", "-Hud", "+Map", "-Map", "+Hud", "-Hud"));

    scope.Destroy();
    StepFrames(2);
    // The root goes with the scope that made it.
    EXPECT_FALSE(Stage::Root().FindChild("UIRoot"));
}

TEST_F(UIManagerTest, PopupsLieInTheirSortOrderAndOverlappingFirstShowsLeaveOne) {
    auto first = ui->ShowPopupAsync<Dialog>();
    // Starts while the first show is still making the dialog. It fails, and must not leave a
    // second dialog behind.
    auto second = ui->ShowPopupAsync<Dialog>();
    const Handle<Dialog> dialog = Await(std::move(first));
    EXPECT_THROW(Await(std::move(second)), std::logic_error);
    EXPECT_EQ(Stage::Root().FindAllInChildren<Dialog>(Inactive::Include).size(), 1u);
    EXPECT_TRUE(dialog->wasInjected);

    Await(ui->ShowPopupAsync<Hint>());
    // Asking for a layer creates it. The layers arise in the order 2000, 1000, -5 and still have
    // to lie sorted by number.
    ui->GetParent(-5);
    std::vector<std::string> layers;
    for (Object* layer : ui->GetParent(2000).Parent()->Children()) layers.push_back(layer->Name());
    EXPECT_THAT(layers, ElementsAre("SORT_ORDER_-5", "SORT_ORDER_1000", "SORT_ORDER_2000"));
    EXPECT_EQ(ui->OpenedPopupsCount(), 2);

    // One tap closes both: the button closes the dialog, and Hint hides on a tap anywhere.
    TapShown("Ok");
    EXPECT_EQ(ui->OpenedPopupsCount(), 0);
    // The count falls as soon as closing begins, so the end of the hide animation is awaited
    // before checking what is shown.
    Await(dialog->WaitForCloseAsync());
    EXPECT_FALSE(Shown("Dialog") || Shown("Hint"));
}

TEST_F(UIManagerTest, WhatAnEarlierShowOrHideBeganLeavesALaterShowAlone) {
    const Handle<Dialog> dialog = Await(ui->ShowPopupAsync<Dialog>());
    int hides = 0;
    dialog->Keep(dialog->GetObject().Add<UIElementEvents>().OnHideCompleted.Subscribe([&] { ++hides; }));
    dialog->Close();
    // Three frames leave the hide animation under way when the next show begins.
    StepFrames(3);
    Await(ui->ShowPopupAsync<Dialog>());
    Advance(1s);
    EXPECT_TRUE(Shown("Dialog"));
    EXPECT_TRUE(dialog->GetObject().Get<CanvasGroup>().IsInteractable());
    // The interrupted hide must not report its end, or a listener would take the reopened dialog
    // for closed.
    EXPECT_EQ(hides, 0);

    const Handle<Hint> hint = Await(ui->ShowPopupAsync<Hint>());
    // Hint hides itself about three seconds after it is shown. A timer left over from this first
    // show would fire about one second into the second, long before the 2.9 seconds checked below.
    Advance(2s);
    hint->Close();
    Await(ui->ShowPopupAsync<Hint>());
    Advance(2.9s);
    EXPECT_TRUE(hint->IsActive());
    Advance(0.2s);
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(UIManagerTest, WidgetsJoinAScreenOnceItIsMade) {
    // Without a callback the screen has to exist already.
    EXPECT_THROW(Await(ui->AddWidgetToScreen<Lives>(typeid(Map))), std::logic_error);
    Handle<Lives> lives;
    // With a callback the request waits until the screen is made, here by the next line.
    ui->AddWidgetToScreen<Lives>(typeid(Map), [&](Lives& added) { lives = added; }, {});
    Await(ui->ShowScreenAsync<Map>());
    EXPECT_EQ(lives->refreshes, 1);
    Await(ui->ShowScreenAsync<Map>());
    // Showing the current screen again refreshes its widgets too.
    EXPECT_EQ(lives->refreshes, 2);
    // A screen holds one widget of a type, so a second one is refused.
    EXPECT_THROW(Await(ui->AddWidgetToScreen<Lives>(typeid(Map))), std::logic_error);
    EXPECT_EQ(ui->GetWidgetFromScreen<Lives>(typeid(Map)), lives.Get());

    ui->RemoveWidgetFromScreen<Lives>(typeid(Map));
    EXPECT_FALSE(ui->GetWidgetFromScreen<Lives>(typeid(Map)) || ui->GetWidgetFromPopup<Lives>(typeid(Hint)));
    // The two lookups fail differently: Map exists but has lost its widget, while Hint was never
    // made.
    EXPECT_TRUE(log.Contains("Screen with type Map doesn't contain widget Lives"));
    EXPECT_TRUE(log.Contains("Popup with type Hint not found. Please create it first."));
}

TEST_F(UIManagerTest, ConvertsPositionsAndFadesTheRoot) {
    Object::Create("Camera").Add<Camera>();
    EXPECT_EQ(ui->WorldPositionToNormalizedCenteredCanvasPosition({0, 10}), Vec2(0, 812));
    EXPECT_EQ(ui->NormalizedCenteredCanvasPositionToWorldPosition({0, 812}), Vec2(0, 5));
    // The middle of the top edge: 187.5 is half the width of 375, and 812 is the full height.
    EXPECT_EQ(ui->WorldPositionToWorldPositionOnCanvas({0, 5}), Vec2(187.5f, 812));

    Await(ui->ShowScreenAsync<Map>());
    // Takes effect at once, whereas the fade back in has to be awaited.
    ui->ForceFadeRoot();
    EXPECT_FALSE(Shown("Map"));
    Await(ui->FadeInRoot({}));
    EXPECT_TRUE(Shown("Map"));
}

TEST_F(UIManagerTest, AButtonClicksWhereverItIsLetGoAndQuickTapsDoNotShrinkIt) {
    auto& button = Pin(PrimaryButton<UIButton>(ui->GetParent(0), "Go", "Go"), Anchor::Center);
    button.SetAnimation(button.GetObject().Add<SimpleTweenScaleAnimation>());
    int clicks = 0;
    button.Keep(button.OnClick.Subscribe([&] { ++clicks; }));
    StepFrames();
    // The taps follow faster than the animation ends. If a press took the shrunken scale for the
    // normal one, the button would get smaller with each tap.
    for (int tap = 0; tap < 5; ++tap) TapShown("Go");
    // Pressed on the button and let go far outside it, which still counts as a click.
    Pointer().Drag(button.GetTransform().WorldRect().Center(), {0, 0});
    Advance(0.3s);
    EXPECT_EQ(button.GetTransform().Scale(), Vec2(1));

    button.SetInteractable(false);
    TapShown("Go");
    // Five taps and the drag make six; the tap on the disabled button adds nothing.
    EXPECT_EQ(clicks, 6);
}

}  // namespace
}  // namespace Orvane
