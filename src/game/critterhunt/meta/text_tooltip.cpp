/*
 * Showing and hiding each stop the opposite animation before playing their own, and both end the
 * wait for the automatic hide. Thus at most one timed wait is current.
 */
#include "game/critterhunt/meta/text_tooltip.h"

#include "engine/tasks/waits.h"
#include "frame/utils/cancellation_token_source_utils.h"

namespace Tindra {

using namespace Engine;
using Orvane::CancellationTokenSourceUtils::CancelAndDispose;

void TextTooltip::Show(std::string contentText) {
    _refs.text.SetText(std::move(contentText));
    _refs.hideAnimation.Stop();
    _refs.showAnimation.Play();
    // Without this, the wait of an earlier text could hide the new one too soon.
    CancelAndDispose(_autoHide);
    if (_refs.autoHideDelaySeconds > 0) Start(AutoHideAsync(_autoHide.emplace().Token()));
}

void TextTooltip::Hide() {
    _refs.showAnimation.Stop();
    _refs.hideAnimation.Play();
    CancelAndDispose(_autoHide);
}

void TextTooltip::OnEnable() {
    // Puts the show animation back to its start whenever the object is enabled.
    _refs.showAnimation.ResetAnimation();
}

Task<> TextTooltip::AutoHideAsync(CancellationToken token) {
    co_await Delay(Seconds(_refs.autoHideDelaySeconds), token);
    Hide();
}

}  // namespace Tindra
