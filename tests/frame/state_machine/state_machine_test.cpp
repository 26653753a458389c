/*
 * Sends a state machine through two states and checks the order in which they are left and
 * entered. The machine, its states and the transition all come from one scope and share one
 * journal. A transition is used only for the pair of states it names, where its two steps enclose
 * the exit of the old state and the entry of the new one.
 */
#include "frame/state_machine/state_machine.h"

#include "engine/scope/scope_builder.h"
#include "support/frame_fixture.h"
#include "support/scripted_feature.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Playing final : IPayloadState<int> {
    explicit Playing(Journal& journal) : journal(journal) {}
    Task<> Enter(int level, CancellationToken token) override {
        return journal.StepAsync(fmt::format("play {}", level), token);
    }
    Task<> Exit(CancellationToken token) override { return journal.StepAsync("stop", token); }
    Journal& journal;
};

struct Won final : ISimpleState {
    explicit Won(Journal& journal) : journal(journal) {}
    // The token is kept while being passed on, so that a test can look at it after Enter has
    // ended.
    Task<> Enter(CancellationToken token) override { return journal.StepAsync("win", lastToken = token); }
    Task<> Exit(CancellationToken token) override { return journal.StepAsync("leave", token); }
    Journal& journal;
    CancellationToken lastToken;
};

struct Curtain final : ITransition {
    explicit Curtain(Journal& journal) : journal(journal) {}
    // Naming Playing here limits the curtain to that one origin, so going from Won to Won does not
    // use it.
    std::optional<std::type_index> From() const override { return typeid(Playing); }
    std::type_index To() const override { return typeid(Won); }
    Task<> ExitCurrentState(CancellationToken token) override { return journal.StepAsync("down", token); }
    Task<> EnterNextState(CancellationToken token) override { return journal.StepAsync("up", token); }
    Journal& journal;
};

struct StateMachineTest : FrameFixture {
    std::unique_ptr<Resolver> BuildScope() {
        ScopeBuilder builder;
        builder.RegisterInstance(journal);
        // The scope would make a new Playing for every request, so finding the same object twice
        // proves that the machine keeps its states.
        builder.Register<Playing>().Transient();
        builder.Register<Won>();
        builder.Register<Curtain>();
        builder.Register<Factory>().As<IFactory>();
        builder.Register<StateMachine>().As<IStateMachine>();
        return builder.Build();
    }

    Journal journal;
    // The order of these members matters: the scope is built from the journal and the machine is
    // resolved from the scope. Destruction runs backwards, so the journal outlives everything that
    // writes to it.
    std::unique_ptr<Resolver> scope = BuildScope();
    IStateMachine& machine = scope->Resolve<IStateMachine>();
};

TEST_F(StateMachineTest, ATransitionBracketsOnlyItsOwnPairAndStatesAreKept) {
    machine.RegisterTransition<Curtain>();
    journal.delays["stop"] = 1s;
    Await(machine.GoTo<Playing>(1));
    const IState* playing = machine.CurrentState().Value();
    Await(machine.GoTo<Playing>(2));
    EXPECT_EQ(machine.CurrentState().Value(), playing);
    Await(machine.GoTo<Won>());
    // Going to the current state is a full change, with "leave" and then "win" again.
    Await(machine.GoTo<Won>());
    EXPECT_THAT(journal.steps,
                ElementsAre("play 1", "stop", "play 2", "down", "stop", "win", "up", "leave", "win"));
}

TEST_F(StateMachineTest, AFailedEnterLeavesItsStateCurrentAndDisposalCancelsTheToken) {
    journal.failing = {"win"};
    EXPECT_THROW(Await(machine.GoTo<Won>()), std::runtime_error);
    Won& won = scope->Resolve<Won>();
    // The failed Enter is not rolled back: Won stays current. Resolving it yields the very object
    // the machine entered, because it is not registered as transient.
    EXPECT_EQ(machine.CurrentState().Value(), &won);
    scope->Dispose();
    EXPECT_TRUE(won.lastToken.IsCancelled());
}

}  // namespace
