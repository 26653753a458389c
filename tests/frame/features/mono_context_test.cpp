/*
 * Takes a project context, with services a and b and gameplay feature c, through its life and
 * checks the order of steps. The scripted features write to one journal, which also steers them: a
 * step named in delays takes that long and one named in failing throws. Take empties the journal,
 * so each check sees only what came after the last one.
 */
#include "frame/features/project_context.h"
#include "support/frame_fixture.h"
#include "support/scripted_feature.h"

using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct ContextTest : FrameFixture {
    Journal journal;
    ProjectContext& context = Engine::Object::Create("Project").Add<ProjectContext>(ContextInstallers{
        .services = {Scripted(journal, "a"), Scripted(journal, "b")}, .gameplay = {Scripted(journal, "c")}});
};

TEST_F(ContextTest, BuildsAllThenInitialisesInTurnAndDestroysInTheSameOrder) {
    journal.delays["init a"] = 1s;
    // The task is not awaited yet: it has created all three features and is waiting in "init a"
    // when the pause comes.
    auto initialization = context.InitializeAsync({});
    // Minimised, the game's time stands still, and so would the initialisation.
    runtime.SetPaused(true);
    // Pausing and resuming each send a "pause" step to every feature, even those not initialised
    // yet, which makes six in all.
    runtime.SetPaused(false);
    Await(std::move(initialization));
    EXPECT_THAT(journal.Take(),
                ElementsAre("create a", "create b", "create c", "init a", "pause a", "pause b", "pause c",
                            "pause a", "pause b", "pause c", "init b", "init c"));

    Await(context.DestroyAsync({}));
    EXPECT_THAT(journal.Take(),
                ElementsAre("destroy a", "destroy b", "dispose a", "dispose b", "destroy c", "dispose c"));
    // A second call destroys nothing again but still repeats the disposal, so a feature's disposal
    // must bear being called twice.
    Await(context.DestroyAsync({}));
    EXPECT_THAT(journal.Take(), ElementsAre("dispose a", "dispose b", "dispose c"));
}

TEST_F(ContextTest, AFailureStopsTheStepAndNoFeatureIsDestroyedTwice) {
    journal.failing = {"init b", "destroy a"};
    EXPECT_THROW(Await(context.InitializeAsync({})), std::runtime_error);
    EXPECT_EQ(journal.Take().back(), "init b");

    EXPECT_THROW(Await(context.DestroyAsync({})), std::runtime_error);
    EXPECT_THAT(journal.Take(), ElementsAre("destroy a"));
    // The feature whose destruction threw counts as destroyed, so this call goes on with b, yet a
    // is still disposed.
    Await(context.DestroyAsync({}));
    EXPECT_THAT(journal.Take(), ElementsAre("destroy b", "dispose a", "dispose b", "destroy c", "dispose c"));
}

TEST_F(ContextTest, AFeatureIsReadyOnlyAfterItsWorkAndDoesItOnce) {
    const auto feature = Scripted(journal, "x")->Create();
    journal.failing = {"init x"};
    EXPECT_THROW(Await(feature->InitializeAsync({})), std::runtime_error);
    EXPECT_FALSE(feature->IsReady());
    journal.failing.clear();
    Await(feature->InitializeAsync({}));
    Await(feature->InitializeAsync({}));
    EXPECT_TRUE(feature->IsReady());
    // The two are the failed attempt and the one that succeeded; the third call found the feature
    // ready.
    EXPECT_EQ(journal.Count("init x"), 2);
}

TEST_F(ContextTest, QuittingInMidInitialisationReleasesTheSceneThenTheProject) {
    context.AddSceneContext("Scene", {.services = {Scripted(journal, "s")}});
    // Scene names are matched with regard to case.
    EXPECT_EQ(context.GetSceneContext("scene"), nullptr);
    Await(context.InitializeAsync({}));
    journal.delays["init s"] = 1s;
    const auto pending = context.GetSceneContext("Scene")->InitializeAsync({});
    journal.Take();
    runtime.Shutdown();
    // Quitting skips the "destroy" steps and disposes gameplay before services, the other way
    // round from DestroyAsync.
    EXPECT_THAT(journal.Take(), ElementsAre("dispose s", "dispose c", "dispose a", "dispose b"));
}

}  // namespace
