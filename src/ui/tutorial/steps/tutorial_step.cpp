/*
 * RunStep asks the skip condition once, lets RunActions go through the actions, and then walks
 * _toUndo from its end. RunActions fills that list as actions return, and sends them through
 * TrySkipAction when the condition is to be watched while they run. An action's error is held back
 * during the undoing and thrown after it.
 */
#include "ui/tutorial/steps/tutorial_step.h"

#include <ranges>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "engine/log/logger.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"TutorialStep"};

std::string NameOf(const ITutorialAction& action) {
    return TypeName(typeid(action));
}

// The parameter lives in the coroutine's frame, so the action stays alive until its run has ended,
// even if the step is gone by then.
Task<> RunOn(TutorialStep::Action /*keptAlive*/, Task<> run) {
    co_await run;
}

}  // namespace

// Whatever fails, all that was done is undone first: it may have switched the player's input off.
Task<> TutorialStep::RunStep(CancellationToken token) {
    if (_skipCondition && _skipCondition->NeedToSkip()) co_return;

    // A coroutine cannot await inside a catch block, so the error is carried out of it.
    std::exception_ptr failure;
    try {
        co_await RunActions(token);
    } catch (...) {
        failure = std::current_exception();
    }
    for (ICancelableAction* action : _toUndo | std::views::reverse) {
        if (token.IsCancelled()) break;
        try {
            co_await action->WaitForCancelAsync(token);
        } catch (...) {
            // The first error wins: if the third action throws and then the undoing of the second,
            // the latter is reported, the first is still undone, and the third's error is thrown.
            if (failure) {
                ReportFailure("the undoing of a tutorial's action", std::current_exception());
            } else {
                failure = std::current_exception();
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

Task<> TutorialStep::RunActions(CancellationToken token) {
    const bool isWatched = _skipCondition && !_skipCondition->OnlyAtStart();
    for (const Action& action : _actions) {
        cLog.Info("Running action: {0}", NameOf(*action));
        bool isSkipped = false;
        if (isWatched) {
            isSkipped = co_await TrySkipAction(action, token);
        } else {
            co_await action->RunActionAsync(token);
        }
        // Added before the skip is looked at, so that a skipped action is undone too.
        if (auto* cancelable = dynamic_cast<ICancelableAction*>(action.get())) _toUndo.push_back(cancelable);
        if (isSkipped) co_return;
        cLog.Info("Action completed: {0}", NameOf(*action));
        if (token.IsCancelled()) co_return;
    }
}

Task<bool> TutorialStep::TrySkipAction(Action action, CancellationToken token) {
    const auto runSource = CancellationTokenSource::Linked({token});
    Task<> run = action->RunActionAsync(runSource.Token());
    {
        // The run's end completes a separate task, so `run` itself can still be awaited or moved
        // below.
        const CompletionSource<> runEnded;
        run.OnDone([runEnded] { runEnded.TrySetResult(); });
        co_await WhenAny(runEnded.GetTask(),
                         WaitUntil([this] { return _skipCondition->NeedToSkip(); }, token));
    }
    if (run.IsDone()) run.Result();
    // An action that has ended while the condition holds counts as skipped as well, and the step
    // stops there.
    if (!_skipCondition->NeedToSkip()) {
        // The condition may have held for a moment only.
        co_await run;
        co_return false;
    }

    cLog.Info("Action skipped: {0}", NameOf(*action));
    if (dynamic_cast<ICancelableAction*>(action.get())) {
        // Undone before it has ended, it could still show what the undoing has just hidden.
        runSource.Cancel();
        co_await SuppressCancellation(std::move(run));
    } else {
        _skippedActions.Start(RunOn(action, std::move(run)));
    }
    co_return true;
}

}  // namespace Orvane
