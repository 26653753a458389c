/*
 * Reads the guide's settings from a script and brings the guide on, either at a fixed site or at
 * an object in the scene. The two cases go to two overloads of ShowMasterAsync, one for a site and
 * one for a window position, and the service's task is handed straight back to the caller.
 */
#include "ui/tutorial/actions/master_actions.h"

#include "engine/log/logger.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"ShowTutorialMasterAction"};

}  // namespace

void ShowTutorialMasterActionConfig::Read(TutorialFields& fields) {
    using enum TutorialMasterSite;
    fields.Read("TextId", TextId);
    fields.Read(
        "SiteId", SiteId,
        {{"UpperMiddle", UpperMiddle}, {"Middle", Middle}, {"LowerMiddle", LowerMiddle}, {"Custom", Custom}});
    fields.Read("RuntimePositionId", RuntimePositionId);
    fields.Read("ShowArrow", ShowArrow);
}

Task<> ShowTutorialMasterAction::RunActionAsync(CancellationToken token) {
    if (_config.SiteId != TutorialMasterSite::Custom)
        return _masterService.ShowMasterAsync(_config.TextId, _config.SiteId, token, _config.ShowArrow);
    const Object* target = FindTarget(_idService, _config.RuntimePositionId, cLog);
    // Without the marking object no guide is brought on, and the action completes at once.
    if (!target) return {};
    // The position is worked out once, so the service is not told when the object moves later.
    return _masterService.ShowMasterAsync(_config.TextId, TargetWindowPosition(*target), token,
                                          _config.ShowArrow);
}

}  // namespace Orvane
