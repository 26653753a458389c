/*
 * Takes the start-up cover from creation to removal. It outlives scene changes, prints the app
 * version, and once loading is reported it finishes the bar, waits a moment, fades out and
 * destroys its own object.
 */
#include "game/shared/loading/loading_screen.h"

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shared/loading/bootstrap_fake_progress.h"
#include "platform/device.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cFullBarTime = 400ms;
constexpr Seconds cFadeTime = 0.2s;

}  // namespace

void LoadingScreen::Hide() {
    Tween::Alpha(_refs.canvasGroup, 0, {cFadeTime, Ease::OutCirc}).OnComplete(*this, [this] {
        OnHideComplete();
    });
}

void LoadingScreen::OnCreate() {
    GetObject().KeepAcrossScenes();
    _refs.canvasGroup.SetAlpha(1);
}

void LoadingScreen::OnStart() {
    _refs.version.SetText(Platform::Get<Platform::IDevice>().Facts().appVersion);
}

Task<> LoadingScreen::OnLoadedAsync(CancellationToken token) {
    _refs.fakeProgress.MarkAsFinished();
    // Destroying the screen during this wait cancels it, so Hide is not reached.
    co_await Delay(cFullBarTime, token);
    Hide();
}

void LoadingScreen::OnHideComplete() {
    GetObject().Destroy();
}

}  // namespace Tindra
