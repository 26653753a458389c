/*
 * Drives a SceneController through scripted scenes and checks its progress reports, the order of
 * its steps, the refusal of a second change and the recovery after a failure. The fixture is
 * itself the loading screen, bound as ISceneTransition, and writes "show" and "hide" to the same
 * journal as the scenes and features. What OnSceneLoaded reports is gathered in results. Tests
 * mostly start with BeginIn, so that only their own steps are compared.
 */
#include "frame/scenes/scene_controller.h"

#include "engine/scene/scenes.h"
#include "frame/features/project_context.h"
#include "frame/scenes/scene_transition_interface.h"
#include "support/frame_fixture.h"
#include "support/scripted_feature.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct SceneControllerTest : FrameFixture, ISceneTransition {
    SceneControllerTest() {
        auto& project = Object::Create("Project").Add<ProjectContext>(ContextInstallers{});
        for (const std::string name : {cSceneBootstrap, cSceneEmpty, cSceneMeta, cSceneCore, cSceneHog}) {
            // Only SceneMeta and SceneCore get true as the last argument, and only they show
            // "clean" and "start" steps in the journal.
            Scenes::Current().Register(
                name, ScriptedScene(journal, name, name == cSceneMeta || name == cSceneCore));
        }
        project.AddSceneContext(cSceneCore, {.services = {Scripted(journal, "core")}});
        // A scene has to be active before the first load, which reports it as the previous one.
        Scenes::Current().LoadNow(cSceneBootstrap);
        controller.Init(project);
        DI::Bind<ISceneTransition>(*this);
        subscriptions +=
            controller.OnSceneLoaded.Subscribe([this](bool success) { results.push_back(success); });
        subscriptions +=
            controller.OnRecoveryFailed.Subscribe([this] { journal.steps.push_back("message"); });
    }

    void ShowLoading() override { journal.steps.push_back("show"); }
    void HideLoading() override { journal.steps.push_back("hide"); }

    void BeginIn(const std::string& scene) {
        Await(controller.LoadSceneAsync(scene, {}));
        journal.Take();
        results.clear();
    }

    Journal journal;
    std::vector<bool> results;
    SceneController controller;
    // Declared last and so destroyed first, because the callbacks write to the journal and the
    // results above.
    Subscriptions subscriptions;
};

TEST_F(SceneControllerTest, ReportsItsProgressAndHoldsTheActivationBack) {
    std::vector<float> reports;
    subscriptions += controller.OnSceneLoadingProgress.Subscribe([&](float progress) {
        reports.push_back(progress);
        // The old scene stays active through every report below 1; the switch has happened by the
        // time 1 is reported.
        EXPECT_EQ(Scenes::Current().ActiveName(), progress < 1 ? cSceneBootstrap : cSceneMeta);
    });
    Await(controller.LoadSceneAsync(cSceneMeta, {}));

    // From .05 the reports climb by .06 in nine steps to .59, then jump to .7 and 1. The
    // comparison allows for float rounding.
    const std::vector expected{.05f, .05f, .11f, .17f, .23f, .29f, .35f,
                               .41f, .47f, .53f, .59f, .7f,  .7f,  1.f};
    EXPECT_THAT(reports, testing::Pointwise(testing::FloatNear(1e-5f), expected));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(controller.PrevSceneName(), cSceneBootstrap);
}

TEST_F(SceneControllerTest, PassesThroughEmptyExceptFromThePetScene) {
    BeginIn(cSceneCore);
    controller.SetPayloads({Payload{PayloadKeys::cLevelId, 3}});

    Await(controller.NavigateToSceneAsync(cSceneHog));
    // The empty scene is built before the feature of SceneCore is destroyed, so the feature
    // outlives the scene that used it.
    EXPECT_THAT(journal.Take(), ElementsAre("show", "clean SceneCore", "build Empty", "destroy core",
                                            "dispose core", "build Hog", "hide"));
    Await(controller.NavigateToSceneAsync(cSceneCore));
    // Leaving Hog builds no empty scene on the way, and the feature is initialised before its
    // scene is built.
    EXPECT_THAT(journal.Take(), ElementsAre("show", "create core", "init core", "build SceneCore",
                                            "start SceneCore", "hide"));
    Await(controller.ReloadSceneAsync());
    EXPECT_EQ(journal.Count("build SceneCore"), 1);

    // Handing the controller its own payloads must not clear them before they are copied; the
    // level has also outlasted three navigations.
    controller.SetPayloads(controller.GetPayloads());
    EXPECT_EQ(controller.GetPayloads().Get<int>(PayloadKeys::cLevelId), 3);
}

TEST_F(SceneControllerTest, ASecondChangeIsRefusedAndDisturbsNothing) {
    BeginIn(cSceneMeta);
    // Left running on purpose, so the calls below meet a change in progress, both at its start and
    // half a second in.
    auto first = controller.NavigateToSceneAsync(cSceneCore);
    Await(controller.NavigateToSceneAsync(cSceneHog));
    Advance(0.5s);
    Await(controller.NavigateToSceneAsync(cSceneHog));
    Await(controller.LoadSceneAsync(cSceneHog, {}));
    EXPECT_TRUE(controller.IsInTransition());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load scene Hog. Another scene is loading now"));

    Await(std::move(first));
    // Each of the three refused calls reports false at once and throws nothing; the true is the
    // first navigation's.
    EXPECT_THAT(results, ElementsAre(false, false, false, true));
    EXPECT_EQ(journal.Count("show") + journal.Count("hide"), 2);
    EXPECT_EQ(controller.PrevSceneName(), cSceneMeta);
    EXPECT_FALSE(controller.IsInTransition());
}

TEST_F(SceneControllerTest, ANavigationThatFailsAtAnyStepEndsInTheMainScene) {
    for (const std::string step : {"clean SceneCore", "destroy core", "init core", "start SceneCore"}) {
        SCOPED_TRACE(step);
        BeginIn(cSceneCore);
        journal.failing = {step};
        // The caller gets the exception although the controller has by then recovered, which gives
        // the results below: false for the reload, true for the main scene.
        EXPECT_THROW(Await(controller.ReloadSceneAsync()), std::runtime_error);
        journal.failing.clear();

        EXPECT_THAT(results, ElementsAre(false, true));
        EXPECT_EQ(Scenes::Current().ActiveName(), cSceneMeta);
        EXPECT_EQ(journal.steps.back(), "hide");
        // BeginIn emptied the journal after core was first created, so one disposal lacks its
        // "create". A failure in "clean SceneCore" gives 0 and 1, one in "init core" gives 1 and
        // 2.
        EXPECT_EQ(journal.Count("dispose core"), journal.Count("create core") + 1);
        EXPECT_FALSE(controller.IsInTransition());
    }
}

TEST_F(SceneControllerTest, TheWayBackIsTriedOnce) {
    BeginIn(cSceneMeta);
    journal.failing = {"start SceneMeta"};
    // The unknown name fails once the empty scene is up, and then the way back fails too. The
    // caller still gets the first error, not the runtime_error of the recovery.
    EXPECT_THROW(Await(controller.NavigateToSceneAsync("Nowhere")), std::invalid_argument);
    EXPECT_THAT(journal.Take(), ElementsAre("show", "clean SceneMeta", "build Empty", "build SceneMeta",
                                            "start SceneMeta", "message", "hide"));
}

TEST_F(SceneControllerTest, ACancelledOrPlainLoadStartsNoRecovery) {
    BeginIn(cSceneHog);
    const CancellationTokenSource source;
    auto navigation = controller.NavigateToSceneAsync(cSceneCore, source.Token());
    // Half a second in, the old scene has not been cleaned yet, so after the cancellation there is
    // nothing to recover from.
    Advance(0.5s);
    source.Cancel();
    EXPECT_THROW(Await(std::move(navigation)), OperationCancelled);
    EXPECT_THAT(journal.Take(), ElementsAre("show", "hide"));

    journal.failing = {"init core"};
    // A plain load that fails throws and leaves the old scene active, where a navigation would
    // have gone to the main scene.
    EXPECT_THROW(Await(controller.LoadSceneAsync(cSceneCore, {})), std::runtime_error);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_EQ(Scenes::Current().ActiveName(), cSceneHog);
    EXPECT_FALSE(controller.IsInTransition());
}

}  // namespace
