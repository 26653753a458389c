/*
 * Checks how coroutine tasks end: by finishing, by failing, through a cancelled token, or because
 * their owner is destroyed. Most tests drive the runtime's clock in fixed frames, so delays need
 * no real waiting and can be checked to the frame. Traced and Service write to a shared string,
 * which shows both whether a wait finished and in which order the coroutines were unwound.
 */
#include "engine/tasks/task.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/scope_guard.h"
#include "engine/tasks/background.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;

class TaskTest : public testing::Test {
protected:
    Runtime runtime;
    std::string trace;
};

// A run to the end adds "inner~inner", while one ended during the wait adds only "~inner", because
// the guard runs whenever the coroutine frame is destroyed.
Task<> Traced(std::string* trace, std::string name, Task<> (*inner)(std::string*)) {
    const ScopeGuard unwound([&] { *trace += "~" + name; });
    co_await inner(trace);
    *trace += name;
}

Task<> FailAfter(Seconds delay) {
    co_await Delay(delay);
    throw std::runtime_error("broken");
}

class Service {
public:
    explicit Service(std::string& trace) : _trace(trace) {}
    TaskScope& Tasks() { return _tasks; }

    Task<int> Outer() {
        const ScopeGuard unwound([this] { _trace += "~outer"; });
        co_await Traced(&_trace, "inner", [](std::string*) { return Delay(1s); });
        co_return 7;
    }

    // The trace comes as a pointer because the member _trace is gone once reset has destroyed this
    // Service. The coroutine runs on until its next co_await, which does not return.
    Task<> EndItself(std::unique_ptr<Service>* self, std::string* trace) {
        co_await NextFrame();
        self->reset();
        *trace += "ran on";
        co_await Task<>();
        *trace += "passed a wait";
    }

private:
    std::string& _trace;
    // Declared last and so destroyed first, while the guards of unwinding tasks can still reach
    // _trace.
    TaskScope _tasks;
};

TEST_F(TaskTest, DelaysFollowTheirClocks) {
    Time::SetScale(0.5f);
    Task<> scaled = Delay(1s);
    Task<> unscaled = DelayUnscaled(1s);
    // A frame is a sixtieth of a second: the unscaled delay ends at frame 60, the one at half
    // speed at frame 120.
    StepFrames(59);
    EXPECT_FALSE(unscaled.IsDone());
    StepFrames(1);
    EXPECT_TRUE(unscaled.IsDone());
    StepFrames(59);
    EXPECT_FALSE(scaled.IsDone());
    StepFrames(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, GameTimeStandsStillWhileMinimised) {
    Task<> scaled = Delay(1s);
    Task<> unscaled = DelayUnscaled(1s);
    // Both delays have half a second left; the 60 paused frames count only for the unscaled one.
    StepFrames(30);
    runtime.SetPaused(true);
    StepFrames(60);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    runtime.SetPaused(false);
    StepFrames(30);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, AnOwnersDeathUnwindsInnermostFirstAndCancelsASurvivingAwaiter) {
    auto service = std::make_unique<Service>(trace);
    // Turns a cancellation into the result true, so the await below returns instead of throwing.
    Task<bool> awaiter = SuppressCancellation(IgnoreResult(service->Outer()));
    service.reset();
    EXPECT_EQ(trace, "~inner~outer");
    EXPECT_TRUE(Await(std::move(awaiter)));
}

TEST_F(TaskTest, AMemberTaskOutlivesItsAwaiterButAFreeOneDoesNot) {
    Service service(trace);
    static_cast<void>(IgnoreResult(service.Outer()));
    static_cast<void>(Traced(&trace, "free", [](std::string*) { return Delay(1s); }));
    Advance(1s);
    // Dropping the free task ends it at once, before its name is added. The member task is held by
    // its Service and finishes.
    EXPECT_EQ(trace, "~freeinner~inner~outer");
}

TEST_F(TaskTest, ARunningTaskEndsAtItsNextWait) {
    auto service = std::make_unique<Service>(trace);
    EXPECT_THROW(Await(service->EndItself(&service, &trace)), OperationCancelled);
    EXPECT_EQ(trace, "ran on");
}

TEST_F(TaskTest, WhatACancellationCallbackStartsOnADyingOwnerEndsWithIt) {
    CancellationToken lateToken;
    Subscription onEnd;
    {
        Service service(trace);
        // Runs while the Service is being destroyed, so the new task and the token taken here
        // belong to a scope that is already ending.
        onEnd = service.Tasks().Token().Register([&] {
            service.Tasks().Start(service.Outer());
            lateToken = service.Tasks().Token();
        });
    }
    EXPECT_TRUE(lateToken.IsCancelled());
    EXPECT_EQ(trace, "~inner~outer");
}

TEST_F(TaskTest, ALinkedTokenCancelsThroughADroppedSource) {
    const CancellationTokenSource root;
    // The inner linked source is a temporary and is gone after this statement, yet cancelling root
    // must still reach the token.
    const auto token =
        CancellationTokenSource::Linked({CancellationTokenSource::Linked({root.Token()}).Token()}).Token();
    const CompletionSource<int> never;
    Task<> delay = Delay(1h, token);
    Task<int> wait = WithCancellation(never.GetTask(), token);
    root.Cancel();
    StepFrames();
    EXPECT_TRUE(delay.IsCancelled());
    EXPECT_TRUE(wait.IsCancelled());
}

TEST_F(TaskTest, ACompletionSourceServesEveryAwaiterOnceOrCancelsThem) {
    std::optional<CompletionSource<std::string>> source(std::in_place);
    Task<std::string> first = WithCancellation(source->GetTask(), {});
    EXPECT_TRUE(source->TrySetResult("done"));
    EXPECT_FALSE(source->TrySetResult("again"));
    EXPECT_EQ(first.Result(), "done");
    EXPECT_EQ(source->GetTask().Result(), "done");

    Task<> abandoned = IgnoreResult(source.emplace().GetTask());
    source.reset();
    EXPECT_THROW(Await(std::move(abandoned)), OperationCancelled);
}

TEST_F(TaskTest, CombinesTasks) {
    Await(WhenAll(Delay(1s), Delay(2s), FromResult(3)));
    EXPECT_NEAR(Time::Now().count(), 2, 0.001);
    EXPECT_EQ(Await(WhenAny(Delay(5s), Delay(1s))), 1u);
    EXPECT_THROW(Await(WhenAll(Delay(1h), FailAfter(1s))), std::runtime_error);
}

TEST_F(TaskTest, OnlyAFailureThatNobodySawIsLogged) {
    const LogCapture log;
    TaskScope scope;
    EXPECT_THROW(Await(FailAfter(0s)), std::runtime_error);
    // Neither a cancellation nor an exception handed to an awaiter counts as a problem.
    scope.Start(Delay(1h, scope.Token()));
    scope.EndAll();
    EXPECT_THAT(log.Problems(), testing::IsEmpty());

    scope.Start(FailAfter(0s));
    StepFrames();
    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskTest, ATimerKeepsItsBeat) {
    int ticks = 0;
    const Task<> timer = Repeat(2s, 0.25s, [&] { ++ticks; });
    Advance(12s);
    // One tick at 2 s, then one every 0.25 s up to 12 s: 1 + 10 / 0.25 = 41.
    EXPECT_EQ(ticks, 41);
}

TEST_F(TaskTest, BackgroundWorkKeepsTheRuntimeBusyUntilItsResultIsBack) {
    auto work = RunInBackground([] { return std::this_thread::get_id(); });
    EXPECT_TRUE(runtime.IsBusy());
    EXPECT_THAT(runtime.BusyWith(), testing::ElementsAre(testing::HasSubstr("task_test.cpp:")));
    EXPECT_NE(Await(std::move(work)), std::this_thread::get_id());
    EXPECT_FALSE(runtime.IsBusy());
    EXPECT_THROW(Await(RunInBackground([] { throw std::runtime_error("broken"); })), std::runtime_error);
    // The result is dropped, and the work may still be running when the fixture is destroyed.
    static_cast<void>(RunInBackground([] { std::this_thread::sleep_for(5ms); }));
}

TEST_F(TaskTest, ATestsFrameWaitsForWorkUnderWayWithoutGameTime) {
    const auto work = RunInBackground([] { std::this_thread::sleep_for(20ms); });
    StepFrames();
    EXPECT_TRUE(work.IsDone());
    // Waiting for the worker took about 20 ms of real time, but the clock moved by one frame only.
    EXPECT_NEAR(Time::UnscaledNow().count(), cFrame.count(), 1e-9);

    const BusyMark stalled = runtime.HoldBusy("a stalled request");
    AdvanceWhileBusy(1s);
    EXPECT_NEAR(Time::UnscaledNow().count(), 1 + cFrame.count(), 1e-9);
}

}  // namespace
}  // namespace Engine
