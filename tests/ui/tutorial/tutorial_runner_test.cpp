/*
 * Checks how the tutorial service carries a script from loading to saving, and how skips, failures
 * and cancellation change that path. Probe actions leave short marks in a journal, and the tests
 * compare it as a whole, so a missing, extra or misplaced mark fails. Several scripts run both
 * with and without a skip condition, because the result must be the same while that condition is
 * false. The last tests cover completion flags and the starters that launch tutorials by
 * themselves.
 */
#include "tutorial_fixture.h"
#include "ui/tutorial/starters/tutorial_starter.h"
#include "ui/tutorial/starters/tutorial_starter_component.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr const char* cSaved = "save MainTutorial";
constexpr const char* cWatched = R"({"Type": "OnDemand"})";
// The middle action can't be undone and must be passed over on the way back. The last one takes a
// second, which leaves time to skip or cancel while it runs.
constexpr const char* cThreeActions = R"({"Type": "Undoable", "name": "a"}, {"Type": "Plain", "name": "b"},
                                         {"Type": "Undoable", "name": "c", "seconds": 1})";

using TutorialRunnerTest = TutorialFixture;

TEST_F(TutorialRunnerTest, AStepRunsInOrderAndIsUndoneInReverse) {
    for (const char* skip : {"", cWatched}) {
        Await(Run(cThreeActions, skip));
        // Undoing begins only after "=c", when the whole step is done, and the save comes after
        // it. There is no "-b".
        EXPECT_THAT(world.journal, ElementsAre("+a", "+b", "+c", "=c", "-c", "-a", cSaved));
    }
    EXPECT_TRUE(log.Contains("Running action: PlainProbe"));
    EXPECT_TRUE(log.Contains("Action completed: PlainProbe"));
}

TEST_F(TutorialRunnerTest, ASkipCancelsAndUndoesWhatCanBeUndoneAndLetsTheRestRunOn) {
    // Starts with the condition false, so that the step gets going, and turns it on while an
    // action is running. Two seconds are enough for actions of one second to end if they were not
    // cancelled.
    const auto skipped = [this](const char* actions, const char* skip) {
        world.needsSkip = false;
        auto run = Run(actions, skip);
        world.needsSkip = true;
        Advance(2s);
        // Throws if the run failed, so a failure can't pass as a skip.
        run.Result();
        return world.journal;
    };
    // No "=c": the delay was cut short, and then c and a were undone.
    EXPECT_THAT(skipped(cThreeActions, cWatched), ElementsAre("+a", "+b", "+c", "-c", "-a", cSaved));
    EXPECT_TRUE(log.Contains("Action skipped: UndoableProbe"));
    // An action that can't be undone is not cancelled either. The tutorial goes on and is saved
    // without starting b, and "=a" arrives later.
    EXPECT_THAT(
        skipped(R"({"Type": "Plain", "name": "a", "seconds": 1}, {"Type": "Plain", "name": "b"})", cWatched),
        ElementsAre("+a", cSaved, "=a"));
    // Checked only before the step, so turning it on later changes nothing and the step runs in
    // full.
    EXPECT_THAT(skipped(cThreeActions, R"({"Type": "OnDemand", "onlyAtStart": true})"),
                ElementsAre("+a", "+b", "+c", "=c", "-c", "-a", cSaved));

    // The last call above left the condition true, so the step is passed over, yet the tutorial
    // still counts as finished and is saved.
    Await(Run(cThreeActions, cWatched));
    EXPECT_THAT(world.journal, ElementsAre(cSaved)) << "the condition held from the start";
}

TEST_F(TutorialRunnerTest, AFailureWindsTheStepDownAndThenEndsTheRun) {
    for (const char* skip : {"", cWatched}) {
        EXPECT_THROW(
            Await(
                Run(R"({"Type": "DisableUIInputActionConfig"}, {"Type": "Plain", "name": "a", "fails": "run"},
                                  {"Type": "Plain", "name": "b"})",
                    skip)),
            std::runtime_error);
        // The failing action stops b from starting, but the input disabled before it is still
        // given back. Nothing is saved.
        EXPECT_THAT(world.journal, ElementsAre("disable", "+a", "enable"));
    }
    EXPECT_THROW(
        Await(Run(
            R"({"Type": "DisableUIInputActionConfig"}, {"Type": "Undoable", "name": "a", "fails": "undo"})")),
        std::runtime_error);
    // A failure while undoing doesn't keep the earlier actions from being undone; it ends the run
    // afterwards.
    EXPECT_THAT(world.journal, ElementsAre("disable", "+a", "-a", "enable"));
    EXPECT_THAT(world.progress.Flags, IsEmpty());
}

// Unlike a skip, a cancel leaves the step as it stands: no undoing and no save. It is not an error
// either, so the run counts as succeeded.
TEST_F(TutorialRunnerTest, ACancelledRunEndsQuietlyWithNothingUndoneOrSaved) {
    for (const char* skip : {"", cWatched}) {
        auto run = Run(cThreeActions, skip);
        cancellation.Cancel();
        // Longer than the second c would need, so "=c" would show up here if its delay were still
        // running.
        Advance(2s);
        EXPECT_TRUE(run.Succeeded());
        EXPECT_THAT(world.journal, ElementsAre("+a", "+b", "+c"));
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(TutorialRunnerTest, AFaultyScriptFailsBeforeAnythingRuns) {
    // Unknown words are quoted in the message. For values of the wrong shape, such as one number
    // for an offset, the message at least names the tutorial.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"Type": "Dance"})", "Unknown Type \"Dance\""},
        {R"({"Type": "Plain", "nmae": "a"})", "Unknown field \"nmae\""},
        {R"({"Type": "ShowFingerActionConfig", "SiteId": "Up"})", "Unknown SiteId \"Up\""},
        {R"({"Type": "ShowFingerActionConfig", "Offset": [1]})", "MainTutorial"},
        {"7", "MainTutorial"},
    };
    for (const auto& [action, message] : faults) {
        // A valid action comes first, and it must not run either: the whole script is read before
        // the step begins.
        auto run = Run(fmt::format(R"({{"Type": "Plain"}}, {})", action));
        EXPECT_THAT([&] { run.Result(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        EXPECT_THAT(world.journal, IsEmpty());
    }
}

TEST_F(TutorialRunnerTest, TheMainTutorialIsSavedAtItsEndAndAnyOtherAtItsStart) {
    const auto note = [this](const std::string& what) { world.journal.push_back(what); };
    // Keeps the four subscriptions alive for the whole test.
    Subscriptions listening;
    listening += tutorials->OnTutorialScriptStarted.Subscribe([&](const auto& id) { note("start " + id); });
    listening += tutorials->OnTutorialScriptCompleted.Subscribe([&](const auto& id) { note("end " + id); });
    listening += tutorials->OnTutorialStepStarted.Subscribe(
        [&](const auto& step) { note(">" + step.TutorialStepId); });
    listening += tutorials->OnTutorialStepCompleted.Subscribe(
        [&](const auto& step) { note("<" + step.TutorialStepId); });
    // Step 1 has no actions and completes at once; step 2 lasts a second, so Other can be
    // cancelled inside it.
    for (const char* id : {"MainTutorial", "Other"})
        SetScript(
            id,
            R"({"Id": "1"}, {"Id": "2", "Actions": [{"Type": "WaitForSecondsActionConfig", "Delay": 1}]})");

    Await(tutorials->StartMainTutorial({}));
    // The exchange also empties the journal, ready for the second tutorial.
    EXPECT_THAT(std::exchange(world.journal, {}),
                ElementsAre("start MainTutorial", ">1", "<1", ">2", "<2", "end MainTutorial", cSaved));
    EXPECT_TRUE(tutorials->IsMainTutorialCompleted());

    auto run = tutorials->StartTutorialAsync("Other", cancellation.Token());
    Advance(0.5s);
    cancellation.Cancel();
    Await(std::move(run));
    // The save comes before the first step, so it stays although the cancel leaves neither "<2"
    // nor an end event.
    EXPECT_THAT(world.journal, ElementsAre("start Other", "save Other", ">1", "<1", ">2"));
    // Saved but cancelled is not completed. Other counts as completed only after the main tutorial
    // has run again.
    EXPECT_FALSE(tutorials->IsTutorialCompleted("Other"));
    Await(tutorials->StartMainTutorial({}));
    EXPECT_TRUE(tutorials->IsTutorialCompleted("Other"));
}

TEST_F(TutorialRunnerTest, FlagsLiveInTheSavedRecordWithoutSavingIt) {
    // The second argument is the answer for a flag that isn't set.
    EXPECT_TRUE(tutorials->GetFlag("seen", true));
    tutorials->SetFlag("seen", false);
    // Forcing completion doesn't overwrite the false set above. A tutorial counts as completed if
    // its flag exists, whatever its value.
    tutorials->ForceCompleteTutorial("seen");
    tutorials->ForceCompleteTutorial("Other");

    EXPECT_FALSE(tutorials->GetFlag("seen", true));
    EXPECT_TRUE(tutorials->IsTutorialCompleted("seen"));
    EXPECT_EQ(world.progress.Flags, (OrderedMap<std::string, bool>{{"seen", false}, {"Other", true}}));
    // Flags change only the record in memory; no save is asked for.
    EXPECT_THAT(world.journal, IsEmpty());
}

TEST_F(TutorialRunnerTest, AStarterStartsOneTutorialAndOnlyAfterTheMainOne) {
    struct Starter final : TutorialStarter {
        explicit Starter(ITutorialService& tutorials) : TutorialStarter(tutorials) {}
        void Start() override {}
    } starter(*tutorials);
    SetScript("Other", R"({"Actions": [{"Type": "Plain", "name": "a", "seconds": 1}]})");

    // Refused because the main tutorial isn't completed yet. The two refusals below come from the
    // constant being "0" and from the main tutorial being completed already.
    EXPECT_FALSE(starter.TryStartTutorial("Other"));
    tutorials->ForceCompleteTutorial("MainTutorial");
    OverrideConstant("is_hog_tutorial_enabled", "0");
    EXPECT_FALSE(starter.TryStartTutorial("Other"));
    OverrideConstant("is_hog_tutorial_enabled", "1");
    EXPECT_FALSE(starter.TryStartTutorial("MainTutorial"));
    EXPECT_TRUE(starter.TryStartTutorial("Other"));

    Advance(0.5s);
    // Disposing of the starter stops the tutorial it started: a needed one second and had half of
    // it, so "=a" never comes.
    starter.Dispose();
    Advance(1s);
    EXPECT_THAT(world.journal, ElementsAre("save Other", "+a"));
    EXPECT_FALSE(starter.TryStartTutorial("Other"));
}

TEST_F(TutorialRunnerTest, AStarterComponentWaitsOutItsDelay) {
    struct Starter final : TutorialStarterComponent {
        Starter()
            : TutorialStarterComponent({.tutorialIdToStart = "Other", .autoRunOnStart = true, .delay = 1s}) {}
    };
    // Returns 0.9 s after creation, just short of the one second delay, so the caller decides what
    // happens at the moment of the start. Services are injected once the component is on its
    // object.
    const auto place = [this]() -> Starter& {
        auto& starter = Object::Create("Starter").Add<Starter>();
        services->InjectInto(starter.GetObject());
        Advance(0.9s);
        return starter;
    };
    SetScript("Other", "");
    tutorials->ForceCompleteTutorial("MainTutorial");

    // Destroyed before its delay is over, the first starter must never start anything. The second
    // call lets its moment pass, and the journal stays empty.
    place().GetObject().Destroy();
    place();
    EXPECT_THAT(world.journal, IsEmpty());
    // Brings the second starter to 1.2 s, past its delay.
    Advance(0.3s);
    EXPECT_THAT(world.journal, ElementsAre("save Other"));
    // With Other already done, a new starter switches itself off.
    EXPECT_FALSE(place().IsEnabled());
}

}  // namespace
}  // namespace Orvane
