/*
 * Takes the player's input away and gives it back by direct calls on the input system, so every
 * task here is returned already complete. The system has two pairs of calls, one for all input and
 * one for all clicks but those on one object, and what one pair took away is given back by the
 * same pair.
 */
#include "ui/tutorial/actions/input_actions.h"

#include "engine/log/logger.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"BlockClicksAction"};

}  // namespace

Task<> DisableUIInputAction::RunActionAsync(CancellationToken) {
    _inputSystem.DisableInput();
    return {};
}

Task<> DisableUIInputAction::WaitForCancelAsync(CancellationToken) {
    _inputSystem.EnableInput();
    return {};
}

Task<> EnableUIInputAction::RunActionAsync(CancellationToken) {
    _inputSystem.EnableInput();
    return {};
}

Task<> BlockClicksAction::RunActionAsync(CancellationToken) {
    // An empty id takes all input away. An id whose object is not found leaves input as it was.
    if (_config.exceptItem.Id.empty()) {
        _inputSystem.DisableInput();
    } else if (Object* target = FindTarget(_idService, _config.exceptItem.Id, cLog)) {
        _inputSystem.BlockAllClicksExcept(*target);
    }
    return {};
}

Task<> BlockClicksAction::WaitForCancelAsync(CancellationToken) {
    // Tests the same id as the run did, so that DisableInput is answered by EnableInput, and
    // BlockAllClicksExcept by UnblockAllClicks.
    _config.exceptItem.Id.empty() ? _inputSystem.EnableInput() : _inputSystem.UnblockAllClicks();
    return {};
}

Task<> UnblockClicksAction::RunActionAsync(CancellationToken) {
    _inputSystem.UnblockAllClicks();
    return {};
}

}  // namespace Orvane
