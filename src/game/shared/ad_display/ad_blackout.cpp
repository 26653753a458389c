#include "game/shared/ad_display/ad_blackout.h"

#include "engine/core/scope_guard.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"

namespace Tindra {

using namespace Engine;

Task<bool> ShowBehindBlackoutAsync(ShowAd show, Seconds stay) {
    const Handle<UIFullscreenFade> fade = UIFullscreenFade::Instance();
    if (!fade) co_return false;
    const auto isDark = std::make_shared<bool>(false);
    fade->ShowBlackout([isDark] { *isDark = true; });
    const auto isOwnBlackout = [fade, own = fade->FadeCount()] { return fade && fade->FadeCount() == own; };
    const ScopeGuard lift([&] {
        if (isOwnBlackout() && !fade->GetObject().IsDestroying()) fade->RemoveBlackout(nullptr, false, stay);
    });
    co_await WaitUntil([=] { return *isDark || !isOwnBlackout(); });
    if (!isOwnBlackout()) co_return false;

    const CompletionSource<bool> outcome;
    show([outcome](bool result) { outcome.TrySetResult(result); });
    co_return co_await outcome.GetTask();
}

}  // namespace Tindra
